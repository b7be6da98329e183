/*
 * Lists the overlay's nodes first, then the two hand-over nodes.
 */
#include "tv/TVOverlayHandOff.h"

namespace nh {

void TVOverlayHandOff::visitFields(FieldVisitor& v) {
    overlay.visitFields(v);
    v("Activate", Activate);
    v("Deactivate", Deactivate);
}

} // namespace nh
