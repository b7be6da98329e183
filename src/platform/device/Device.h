#pragma once

#include <optional>
#include <string>
#include <vector>

namespace nh {

// The effects the application has on the device. The desktop program performs them; tests and
// the simulator record them.
class Device {
public:
    virtual ~Device() = default;
    // Seconds before the screen dims on its own; -1 means never.
    virtual void setSleepTimeout(int seconds) = 0;
    // Capture the screen to a PNG file at a scale factor of the screen's resolution. Nothing
    // is reported back, whatever happens.
    virtual void captureScreenshot(const std::string& relativePath, int scale) = 0;
    // Hand a URI to the system's opener; where nothing handles it, `fallback` (when given) is
    // opened in its place.
    virtual void openUri(const std::string& uri, const std::string& fallback) = 0;
    // A sentence for the user about an effect that failed (a page that could not be opened),
    // once; nothing when all went well.
    virtual std::optional<std::string> takeNotice() { return std::nullopt; }
    // End the program after this frame with an exit code.
    virtual void quit(int exitCode) = 0;
    // Whether the program runs as on a living-room screen, driven by a remote or a controller.
    virtual bool tvMode() const { return false; }
};

class RecordingDevice final : public Device {
public:
    void setSleepTimeout(int seconds) override { sleepTimeout = seconds; }
    void captureScreenshot(const std::string& path, int) override { screenshots.push_back(path); }
    void openUri(const std::string& uri, const std::string&) override { openedUris.push_back(uri); }
    std::optional<std::string> takeNotice() override {
        if (notices.empty()) {
            return std::nullopt;
        }
        std::string first = notices.front();
        notices.erase(notices.begin());
        return first;
    }
    void quit(int exitCode) override {
        quitRequested = true;
        this->exitCode = exitCode;
    }
    bool tvMode() const override { return tv; }

    int sleepTimeout = 0; // 0: never set
    std::vector<std::string> screenshots;
    std::vector<std::string> openedUris;
    bool quitRequested = false;
    int exitCode = 0;
    bool tv = false;
    std::vector<std::string> notices; // handed out by takeNotice, first first
};

} // namespace nh
