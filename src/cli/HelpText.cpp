#include "cli/HelpText.h"

#include "input/KeyMap.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace nh {
namespace {

constexpr std::size_t lineWidth = 79;
constexpr std::size_t indentWidth = 2;

// One row per key: a key that several components poll lists all their actions in its row.
struct KeyRow {
    std::string key;
    std::string actions;
};

std::vector<KeyRow> keyRows() {
    std::vector<KeyRow> rows;
    for (const auto& e : KeyMap::entries()) {
        if (!rows.empty() && rows.back().key == e.key) {
            rows.back().actions += "; ";
            rows.back().actions += e.action;
        } else {
            rows.push_back({std::string(e.key), std::string(e.action)});
        }
    }
    // Handled by the window itself, before any component sees the key.
    rows.push_back({"PageDown", "in the mixer, recall the next saved mix"});
    rows.push_back({"Alt+Enter", "fullscreen on or off"});
    return rows;
}

// Words of text from column `start`, wrapped to the line width. Continuation lines keep that
// column, which is also how help2man tells them apart from a new row.
void writeWrapped(std::ostream& out, std::string_view text, std::size_t start) {
    std::istringstream words{std::string(text)};
    std::size_t column = start;
    bool firstOnLine = true;
    for (std::string word; words >> word;) {
        if (!firstOnLine && column + 1 + word.size() > lineWidth) {
            out << '\n' << std::string(start, ' ');
            column = start;
            firstOnLine = true;
        }
        if (!firstOnLine) {
            out << ' ';
            ++column;
        }
        out << word;
        column += word.size();
        firstOnLine = false;
    }
    out << '\n';
}

constexpr std::string_view notes[] = {
    "Keypad keys are those of the number pad; Menu is the context-menu key. A game "
    "controller's D-pad acts as the arrow keys, its Start button as Menu and its A, B, X and Y "
    "buttons as JoystickButton0 to JoystickButton3.",
    "Without a number pad: the top-row digits 0 to 9 act as Keypad0 to Keypad9, + (or =) and - "
    "as KeypadMultiply and KeypadDivide (volume up and down), and Space as KeypadPeriod (pause). "
    "Letters follow the keyboard layout: the key labelled K is K. The media keys pause and "
    "resume, step the volume, and go to the next or previous scene.",
    "The volume, pause, window, mixer levels, saved mixes and last scene are kept in "
    "$XDG_CONFIG_HOME/nighthush (~/.config/nighthush).",
    "On-screen buttons act like their keys, except that only a real keyboard or remote quits "
    "(Escape), takes a screenshot (Tab), places a copy (C) or steps the TV carousel "
    "(LeftArrow, RightArrow).",
};

} // namespace

std::string keyMapHelp() {
    const auto rows = keyRows();
    std::size_t keyWidth = 0;
    for (const auto& row : rows) {
        keyWidth = std::max(keyWidth, row.key.size());
    }
    const std::size_t actionColumn = indentWidth + keyWidth + 2; // Two spaces end the key
    std::ostringstream out;
    out << "Keys:\n";
    for (const auto& row : rows) {
        out << std::string(indentWidth, ' ') << row.key
            << std::string(actionColumn - indentWidth - row.key.size(), ' ');
        writeWrapped(out, row.actions, actionColumn);
    }
    // Notes start at the margin, so that help2man makes them paragraphs rather than rows.
    for (const auto note : notes) {
        out << '\n';
        writeWrapped(out, note, 0);
    }
    return out.str();
}

} // namespace nh
