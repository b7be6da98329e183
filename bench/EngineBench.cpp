// One frame of the engine with the polling load of the real menu: 40 components polling 37
// keys each (about 1,500 polls) and 60 components writing their transform.
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ScriptComponent.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace nh {
namespace {

// Polls the 37 key codes 256 to 292 each frame; 40 instances make 40 x 37 = 1,480 polls.
class PollingProbe final : public ScriptComponent {
public:
    int hits = 0;
    void onFrame() override {
        for (KeyCode k = 256; k < 256 + 37; ++k) {
            if (keyInput(k)) {
                ++hits;
            }
        }
    }
};
NH_REGISTER_COMPONENT(PollingProbe);

// Turns its node by an amount scaled with deltaTime(), so each frame writes its transform.
class SpinProbe final : public ScriptComponent {
public:
    void onFrame() override { node().rotateSelf({0, 7 * deltaTime(), 0}); }
};
NH_REGISTER_COMPONENT(SpinProbe);

// Builds JSON for 100 nodes with one component each: N0 to N39 poll, N40 to N99 spin.
std::string benchScene() {
    std::ostringstream s;
    s << R"({"nodes": [)";
    for (int i = 0; i < 100; ++i) {
        s << (i ? "," : "") << R"({"name": "N)" << i << R"(", "components": [{"type": ")"
          << (i < 40 ? "PollingProbe" : "SpinProbe") << R"("}]})";
    }
    s << "]}";
    return s.str();
}

void BM_FrameOfPollsAndTransformWrites(benchmark::State& state) {
    HeadlessDriver driver;
    // A non-empty result from load means failure, so nothing is timed.
    if (!driver.load(benchScene()).empty()) {
        state.SkipWithError("bench scene did not load");
        return;
    }
    // One untimed step keeps first-frame work out of the measurement.
    driver.step();
    for (auto _ : state) {
        // 261 lies within the polled range, so the press concerns a key the probes read.
        driver.pressPhysical(261);
        driver.step();
    }
    state.SetLabel("40 x 37 polls + 60 transform writes");
}
BENCHMARK(BM_FrameOfPollsAndTransformWrites);

// The frame loop's look-ups of one kind (the camera, the sky, the sound sources) in a scene
// file's worth of components: ~2,800, of which a few are the kind asked for.
std::string lookUpScene() {
    std::ostringstream s;
    s << R"({"nodes": [)";
    for (int i = 0; i < 2800; ++i) {
        const char* type = i % 700 == 0 ? "Camera" : i % 100 == 0 ? "Light" : "SpinProbe";
        s << (i ? "," : "") << R"({"name": "N)" << i << R"(", "components": [{"type": ")" << type
          << R"("}]})";
    }
    s << "]}";
    return s.str();
}

void BM_LookUpByType(benchmark::State& state) {
    HeadlessDriver driver;
    if (!driver.load(lookUpScene()).empty()) {
        state.SkipWithError("bench scene did not load");
        return;
    }
    const Scene& scene = driver.scene();
    const bool kept = state.range(0) != 0;
    for (auto _ : state) {
        std::size_t found = 0;
        if (kept) {
            found = scene.componentsOf<Camera>().size() + scene.componentsOf<Light>().size();
        } else {
            for (Component* c : scene.components()) {
                found += dynamic_cast<Camera*>(c) != nullptr;
                found += dynamic_cast<Light*>(c) != nullptr;
            }
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(kept ? "kept lists" : "a dynamic_cast walk");
}
BENCHMARK(BM_LookUpByType)->Arg(0)->Arg(1);

} // namespace
} // namespace nh

BENCHMARK_MAIN();
