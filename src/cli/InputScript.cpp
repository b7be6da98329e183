/*
 * Reads the script line by line and turns each line that has words into one action. The helpers
 * inside the loop return an empty string for success or a finished message, and the branches
 * collect it in `problem`. One test at the end of the loop then either returns the message or
 * stores the action. The first bad line therefore ends the parse, and the actions read before it
 * are dropped.
 */
#include "cli/InputScript.h"

#include "input/KeyMap.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <type_traits>

namespace nh {
namespace {

// Splits at white space with no quoting, so a path or argument cannot contain a space.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w) {
        out.push_back(w);
    }
    return out;
}

// A whole or finite number, written in full: NaN and infinity are no pointer position.
template <class T> bool number(const std::string& s, T& out) {
    // from_chars stops at the first character that does not fit, so the end test below is what
    // refuses "12x". It takes no leading "+", and no "-" for an unsigned type, so a frame of "-1"
    // fails.
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(out)) {
            return false;
        }
    }
    return ec == std::errc{} && ptr == s.data() + s.size();
}

} // namespace

std::variant<InputScript, std::string> InputScript::parse(const std::string& text,
                                                          const std::string& fileName) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so messages give the line's real
        // place in the file.
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) {
            // Cuts from the first '#' even inside a word: "5 tap K#x" is read as "5 tap K".
            line.erase(hash);
        }
        auto w = words(line);
        if (w.empty()) {
            continue;
        }
        auto fail = [&](const std::string& why) {
            return fileName + ":" + std::to_string(lineNo) + ": " + why;
        };
        InputAction a;
        a.line = lineNo;
        if (!number(w[0], a.frame)) {
            return fail("\"" + w[0] + "\" is not a frame number");
        }
        if (w.size() < 2) {
            return fail("an action must follow the frame number");
        }
        const std::string& action = w[1];
        // n counts the words after the frame and the action, hence the 2: "10 tap K" has three
        // words and passes need(1). Extra words fail as well as missing ones.
        auto need = [&](std::size_t n, const char* usage) -> std::string {
            return w.size() == n + 2 ? std::string() : fail(std::string("usage: FRAME ") + usage);
        };
        auto key = [&](const std::string& name) -> std::string {
            auto code = KeyMap::codeOf(name);
            if (!code) {
                return fail("unknown key \"" + name + "\"");
            }
            a.key = *code;
            return {};
        };
        std::string problem;
        if (action == "down" || action == "up" || action == "tap" || action == "touch") {
            // The last case needs no test, since the condition above admits only these four words.
            a.kind = action == "down"  ? InputAction::Kind::Down
                     : action == "up"  ? InputAction::Kind::Up
                     : action == "tap" ? InputAction::Kind::Tap
                                       : InputAction::Kind::Touch;
            problem = need(1, (action + " KEY").c_str());
            // The word count must pass first; w[2] might not exist otherwise. The branches below
            // keep the same order.
            if (problem.empty()) {
                problem = key(w[2]);
            }
        } else if (action == "pointer-down") {
            a.kind = InputAction::Kind::PointerDown;
            problem = need(3, "pointer-down BUTTON X Y");
            // Each number is parsed before its range is tested, and || stops at the first failure.
            if (problem.empty() && (!number(w[2], a.button) || a.button < 0 || a.button > 2 ||
                                    !number(w[3], a.x) || !number(w[4], a.y))) {
                problem = fail("pointer-down takes a button 0, 1 or 2 and two numbers");
            }
        } else if (action == "pointer-up") {
            a.kind = InputAction::Kind::PointerUp;
            problem = need(1, "pointer-up BUTTON");
            if (problem.empty() && (!number(w[2], a.button) || a.button < 0 || a.button > 2)) {
                problem = fail("pointer-up takes a button 0, 1 or 2");
            }
        } else if (action == "pointer-move") {
            a.kind = InputAction::Kind::PointerMove;
            problem = need(2, "pointer-move X Y");
            if (problem.empty() && (!number(w[2], a.x) || !number(w[3], a.y))) {
                problem = fail("pointer-move takes two numbers");
            }
        } else if (action == "call") {
            a.kind = InputAction::Kind::Call;
            // Tested by hand because the argument count varies, while need() wants an exact one.
            // Words from the fifth on become args, which may stay empty.
            if (w.size() < 4) {
                problem = fail("usage: FRAME call PATH METHOD [ARG]");
            } else {
                a.path = w[2];
                a.method = w[3];
                a.args.assign(w.begin() + 4, w.end());
            }
        } else if (action == "destroy") {
            a.kind = InputAction::Kind::Destroy;
            problem = need(1, "destroy PATH");
            if (problem.empty()) {
                a.path = w[2];
            }
        } else if (action == "dump") {
            a.kind = InputAction::Kind::Dump;
            problem = need(0, "dump");
        } else {
            problem = fail("unknown action \"" + action + "\"");
        }
        if (!problem.empty()) {
            return problem;
        }
        // Frame numbers are not compared with earlier ones, so a script whose frames go backwards
        // is accepted and keeps its file order.
        script.actions.push_back(std::move(a));
    }
    // Text with no actions gives an empty script, not an error.
    return script;
}

} // namespace nh
