#pragma once

#include <string>
#include <vector>

namespace nh::test {

struct ProgramResult {
    int exitCode = -1;
    std::string out;
    std::string err;
    std::vector<std::string> outLines() const;
};

// Runs the built nighthush with arguments (no shell involved) and collects its output.
ProgramResult runProgram(const std::vector<std::string>& args, const std::string& workDir = {});

// A file in a fresh temporary directory holding `text`; returns its path.
std::string writeTempFile(const std::string& name, const std::string& text);

} // namespace nh::test
