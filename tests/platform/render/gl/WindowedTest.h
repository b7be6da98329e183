#pragma once

#include "platform/backend/sdl/Window.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace nh::gl {

// A suite that draws with the GL: one window, and so one context, for all its tests, made only
// where there is a display to make it on; without one each test is skipped.
template <int width, int height> class WindowedTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (std::getenv("DISPLAY") != nullptr) {
            window = std::make_unique<sdl::Window>(sdl::WindowSettings{"NightHush", width, height});
        }
    }
    static void TearDownTestSuite() { window.reset(); }
    void SetUp() override {
        if (!window) {
            GTEST_SKIP() << "no DISPLAY: run under xvfb-run";
        }
    }

    static inline std::unique_ptr<sdl::Window> window;
};

} // namespace nh::gl
