#pragma once

#include <string_view>
#include <vector>

namespace nh::embedded {

struct File {
    std::string_view name;
    std::string_view data;
};

// Files built into the program (the default scenes); defined by generated code.
const std::vector<File>& files();

} // namespace nh::embedded
