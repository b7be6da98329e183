// libFuzzer target for the scene loader and the first frames of what it accepts: configure a
// clang build with -DNH_FUZZ=ON and run the test fuzz.scene_loader (scripts/test.sh --sanitize
// does), or build/fuzz/tests/scene_loader_fuzz -dict=tests/fuzz/scene_loader.dict CORPUS.
#include "platform/backend/headless/HeadlessDriver.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A fresh engine per input, so that every finding replays on its own.
    nh::HeadlessDriver driver;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (driver.load(text, "fuzz.json").empty()) {
        driver.run(3); // whatever the loader accepts must also run: no hang, no overflow
    }
    return 0;
}
