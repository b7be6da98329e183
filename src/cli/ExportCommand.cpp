#include "cli/ExportCommand.h"

namespace nh {

int exportSound(const ExportOptions&, std::ostream& err) {
    err << "nighthush: export is not available yet\n";
    return 1;
}

} // namespace nh
