#pragma once

#include <bitset>
#include <cstdint>

namespace nh {

using KeyCode = std::int32_t;

// The keys that went down during one frame: from any source (physical keys, remote keys and
// on-screen buttons) and from physical and remote keys only. Fixed before the first frame hook
// and unchanged until the next frame.
class KeyState {
public:
    static constexpr KeyCode codeLimit = 512;

    bool pressed(KeyCode code) const { return inRange(code) && any_[code]; }
    bool physicalPressed(KeyCode code) const { return inRange(code) && physical_[code]; }

    // A physical or remote key went down: both queries see it.
    void pressPhysical(KeyCode code) {
        if (inRange(code)) {
            physical_.set(code);
            any_.set(code);
        }
    }
    // An on-screen button emitted a code: only the any-source query sees it.
    void pressButton(KeyCode code) {
        if (inRange(code)) {
            any_.set(code);
        }
    }
    void clear() {
        any_.reset();
        physical_.reset();
    }
    bool empty() const { return any_.none(); }

private:
    static bool inRange(KeyCode code) { return code >= 0 && code < codeLimit; }
    std::bitset<codeLimit> any_;
    std::bitset<codeLimit> physical_;
};

// The key-press query components poll: true in exactly the frame in which the key went down.
class KeyQuery {
public:
    explicit KeyQuery(const KeyState& state, bool physicalOnly)
        : state_(&state), physicalOnly_(physicalOnly) {}
    bool pressed(KeyCode code) const { // Went down during this frame
        return physicalOnly_ ? state_->physicalPressed(code) : state_->pressed(code);
    }

private:
    const KeyState* state_;
    bool physicalOnly_;
};

} // namespace nh
