/*
 * Passes the playlist and the volume, limited to 0 to 4, to a visitor.
 */
#include "platform/music/MusicPlayer.h"

namespace nh {

void MusicPlayer::visitFields(FieldVisitor& v) {
    v("playlist", playlist);
    v("volume", volume, FieldLimits::range(0, 4));
}

} // namespace nh
