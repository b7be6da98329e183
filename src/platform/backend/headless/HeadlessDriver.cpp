/*
 * Drives an Engine one frame at a time with computed frame times and input set by the caller. The
 * constructor picks the clock, builds the engine on the device, clock and library held here, and
 * seeds its random source; step() then hands over the pending input.
 */
#include "platform/backend/headless/HeadlessDriver.h"

namespace nh {

HeadlessDriver::HeadlessDriver(Options options) : options_(options) {
    if (options.clock) {
        clock_ = std::make_unique<FixedClock>(*options.clock);
    } else {
        clock_ = std::make_unique<SystemClock>();
    }
    engine_ = std::make_unique<Engine>(device_, *clock_, library_);
    engine_->random().reseed(options.seed);
}

HeadlessDriver::~HeadlessDriver() {
    // Runs before any member is destroyed, so the scene goes while the device, clock and library
    // still exist.
    engine_->unloadScene();
}

std::vector<std::string> HeadlessDriver::load(const std::string& text,
                                              const std::string& fileName) {
    std::vector<std::string> errors;
    engine_->loadScene({fileName, text}, &errors);
    return errors;
}

std::vector<std::string> HeadlessDriver::loadFile(const std::string& path) {
    std::string problem;
    auto source = SceneLibrary::readFile(path, &problem);
    if (!source) {
        // The engine has not been called yet, so a file that cannot be read leaves the current
        // scene in place.
        return {problem};
    }
    std::vector<std::string> errors;
    engine_->loadScene(*source, &errors);
    return errors;
}

void HeadlessDriver::step() {
    // Frame times are multiples of dt rather than a running sum, so long runs stay exact.
    double t = static_cast<double>(framesRun_) * options_.dt;
    engine_->frame(input_, t, static_cast<float>(options_.dt));
    ++framesRun_;
    input_.keys.clear();
    input_.pointer.down = {};
}

void HeadlessDriver::runUntil(double t) {
    // The small margin keeps rounding from dropping a frame due exactly at t. With dt at 1/60,
    // runUntil(1.0) from the start runs frames 0 to 60, 61 in all.
    while (nextFrameTime() <= t + 1e-9) {
        step();
    }
}

} // namespace nh
