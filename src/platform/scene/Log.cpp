/*
 * Keeps each line in memory and echoes it on request.
 */
#include "platform/scene/Log.h"

#include <iostream>

namespace nh {

void Log::write(std::string_view line) {
    lines_.emplace_back(line);
    if (echo_) {
        std::cerr << line << '\n';
    }
}

} // namespace nh
