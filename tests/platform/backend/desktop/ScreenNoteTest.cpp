#include "platform/backend/desktop/ScreenNote.h"

#include "platform/render/Overlay.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

std::vector<std::string> shown(const ScreenNote& note, double now) {
    Overlay overlay(1280, 720);
    note.draw(overlay, now, {});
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

// The note is said over the picture, never over a control: its own line is the band below the
// top strip, which the mixer and the scene list leave free; where a control lies there it goes
// to the free strip further down (below a taller mixer's sliders). Where nothing is free it
// keeps its own place.
TEST(ScreenNote, ComesDownPastTheControlsItWouldCover) {
    ScreenNote note;
    note.show("Mix saved for this run only: Birds + Crickets", 0);
    const ScreenRect savedMixes{240, 63, 800, 90}, sliders{240, 160, 800, 380},
        hint{330, 584, 620, 56};
    struct Case {
        std::vector<ScreenRect> taken;
        int top, bottom; // where the note's line must lie
    };
    for (const Case& c :
         {Case{{}, 60, 104}, Case{{{260, 104, 760, 90}, {260, 201, 760, 350}, hint}, 56, 104},
          Case{{savedMixes, sliders, hint}, 540, 584}, Case{{{1000, 0, 280, 720}}, 60, 130},
          Case{{{0, 0, 1280, 720}}, 60, 130}}) {
        Overlay overlay(1280, 720);
        note.draw(overlay, 1, c.taken);
        ASSERT_EQ(overlay.labels().size(), 1u);
        const Overlay::Label& line = overlay.labels()[0];
        EXPECT_GE(line.rect.top, c.top);
        EXPECT_LE(line.rect.top + line.fontSize * 3 / 2, c.bottom);
    }
}

} // namespace
} // namespace nh
