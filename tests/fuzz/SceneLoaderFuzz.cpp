// libFuzzer target for the scene loader: build with clang and -DNH_FUZZ=ON, then run
// build/tests/fuzz/scene_loader_fuzz tests/fixtures/fuzz-corpus
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/scene/SceneLoader.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static nh::HeadlessDriver driver;
    std::string text(reinterpret_cast<const char*>(data), size);
    nh::SceneLoadResult result = nh::SceneLoader(driver.engine()).load({"fuzz.json", text});
    if (result.scene) {
        result.scene->activateAll();
        result.scene->teardown();
    }
    return 0;
}
