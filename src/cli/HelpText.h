#pragma once

#include <string>

namespace nh {

// The key map in plain words, for --help.
std::string keyMapHelp();

} // namespace nh
