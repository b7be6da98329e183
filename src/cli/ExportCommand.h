#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace nh {

struct ExportOptions {
    std::string scene;
    std::string duration;
    std::string output;
    std::optional<double> quality = std::nullopt; // 0..10, for Ogg Vorbis and Opus
};

// `nighthush export`: 0 with the file written whole and a closing line on `err` naming its
// length and size; 2 for a request that cannot be met (unknown scene, bad duration or file
// type), 1 for a failure while writing, 128 + the signal's number when a signal cancels it. On
// anything but success, an existing file of that name is left as it was and no partial file
// remains.
int exportSound(const ExportOptions& options, std::ostream& err);

} // namespace nh
