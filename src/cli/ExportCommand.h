#pragma once

#include <ostream>
#include <string>

namespace nh {

struct ExportOptions {
    std::string scene;
    std::string duration;
    std::string output;
};

// `nighthush export`: 0 with the file written whole, or 1 with one line on `err` and no file.
int exportSound(const ExportOptions& options, std::ostream& err);

} // namespace nh
