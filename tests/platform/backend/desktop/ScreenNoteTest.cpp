#include "platform/backend/desktop/ScreenNote.h"

#include "platform/render/Overlay.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

std::vector<std::string> shown(const ScreenNote& note, double now) {
    Overlay overlay(1280, 720);
    note.draw(overlay, now);
    std::vector<std::string> texts;
    for (const auto& label : overlay.labels()) {
        texts.push_back(label.text);
    }
    return texts;
}

// A note that no longer holds is taken down, but never one that has replaced it since.
TEST(ScreenNote, WithdrawingHidesOnlyTheNoteStillShowing) {
    ScreenNote note;
    note.show("The sound is paused", 0, 10);
    note.show("Screenshot saved", 1);
    note.withdraw("The sound is paused");
    EXPECT_EQ(shown(note, 2), std::vector<std::string>{"Screenshot saved"});
    note.withdraw("Screenshot saved");
    EXPECT_TRUE(shown(note, 2).empty());
}

} // namespace
} // namespace nh
