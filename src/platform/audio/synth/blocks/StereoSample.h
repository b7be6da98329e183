#pragma once

namespace nh::audio {

// Left and right side by side, for filters that run both channels at once.
using StereoSample = float __attribute__((vector_size(8)));

} // namespace nh::audio
