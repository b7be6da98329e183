#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nh {

// The diagnostic log: every line is kept for the simulator's dumps and tests, and echoed to
// standard error when asked.
class Log {
public:
    void write(std::string_view line);
    const std::vector<std::string>& lines() const { return lines_; }
    void setEcho(bool echo) { echo_ = echo; }

private:
    std::vector<std::string> lines_;
    bool echo_ = false;
};

} // namespace nh
