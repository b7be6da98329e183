#include "cli/HelpText.h"

#include "input/KeyMap.h"

#include <iomanip>
#include <sstream>

namespace nh {

std::string keyMapHelp() {
    std::ostringstream out;
    out << "Keys:\n";
    std::string_view previous;
    for (const auto& e : KeyMap::entries()) {
        out << "  " << std::left << std::setw(16) << (e.key == previous ? "" : e.key) << e.action
            << '\n';
        previous = e.key;
    }
    out << "  On-screen buttons act like their keys, except that only a real keyboard or remote\n"
           "  quits (Escape), takes a screenshot (Tab), places a copy (C) or steps the TV\n"
           "  carousel (Left, Right).\n";
    return out.str();
}

} // namespace nh
