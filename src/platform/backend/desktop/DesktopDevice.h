#pragma once

#include "platform/backend/sdl/UriOpener.h"
#include "platform/device/Device.h"

#include <iostream>
#include <optional>
#include <string>
#include <utility>

namespace nh {

// The device effects of the desktop program. Screenshots are taken after the frame is drawn,
// so the request is only noted here.
class DesktopDevice final : public Device {
public:
    // -1 asks that the device stay awake for the rest of the run; the program keeps the
    // machine from suspending while sound plays (see KeepAwake).
    void setSleepTimeout(int seconds) override { keepsAwake_ = seconds < 0; }
    void captureScreenshot(const std::string& path, int) override { screenshot_ = path; }
    void openUri(const std::string& uri, const std::string& fallback) override {
        opener_.open(uri, fallback);
    }
    std::optional<std::string> takeNotice() override { return std::exchange(notice_, {}); }
    void quit(int exitCode) override { exitCode_ = exitCode; }
    bool tvMode() const override { return tv_; }
    void setTvMode(bool tv) { tv_ = tv; }

    bool keepsAwake() const { return keepsAwake_; }
    bool hasScreenshotRequest() const { return screenshot_.has_value(); }
    std::optional<std::string> takeScreenshotRequest() { return std::exchange(screenshot_, {}); }
    std::optional<int> exitCode() const { return exitCode_; }
    // Once a frame: an opener that failed is said on standard error and on screen.
    void reap() {
        if (auto problem = opener_.poll()) {
            std::cerr << "nighthush: " << *problem << '\n';
            notice_ = "Nothing on this computer could open the page.";
        }
    }

private:
    sdl::UriOpener opener_;
    std::optional<std::string> screenshot_;
    std::optional<std::string> notice_;
    std::optional<int> exitCode_;
    bool tv_ = false;
    bool keepsAwake_ = false;
};

} // namespace nh
