/*
 * Runs a scene headless, frame by frame, from a list of timed input actions, or only loads it to
 * see whether it is valid. In each frame simulate has ScriptPlayer write the due actions into the
 * driver's next input, then steps the driver, then writes a dump if one was asked for. apply has
 * to come before step, because it fills the input of the frame about to run. Dumps go to one
 * stream and messages to the other, and a failed load or action ends the run with exit code 1.
 */
#include "cli/Simulator.h"

#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/scene/SceneDump.h"
#include "platform/scene/SceneLoader.h"

#include <set>

namespace nh {
namespace {

// Turns the script's actions for one frame into that frame's input; keeps held keys between
// frames so that a held key is reported in its first frame only.
class ScriptPlayer {
public:
    ScriptPlayer(const SimulateOptions& options, HeadlessDriver& driver, std::ostream& err)
        : options_(options), driver_(driver), err_(err) {}

    // Apply the actions of a frame; false (with a message) when one cannot be carried out.
    bool apply(std::uint64_t frame, bool& dump) {
        FrameInput& input = driver_.nextInput();
        // Keys tapped in the previous frame are let go before this frame's actions are read. With
        // taps of one key in frames 5 and 6, frame 6 first removes it from held_, so its press
        // counts as new; otherwise the second tap would go unreported. This relies on apply being
        // called once for each frame, in order.
        for (KeyCode code : releaseAtStart_) {
            held_.erase(code);
        }
        releaseAtStart_.clear();
        // The whole list is scanned every frame, so it need not be sorted by frame. Actions of the
        // same frame take effect in list order.
        for (const auto& a : options_.input.actions) {
            if (a.frame != frame) {
                continue;
            }
            switch (a.kind) {
            case InputAction::Kind::Down:
                press(a.key);
                break;
            case InputAction::Kind::Up:
                // Nothing is written to the input here; the release only lets the next press of
                // this key count as new.
                held_.erase(a.key);
                break;
            case InputAction::Kind::Tap:
                // Tapping a key that is already held reports no new press, yet still releases it
                // at the next frame.
                press(a.key);
                releaseAtStart_.insert(a.key);
                break;
            case InputAction::Kind::Touch:
                // A touch bypasses held_, so it is reported each time the script has one.
                input.keys.pressButton(a.key);
                break;
            case InputAction::Kind::PointerDown:
                input.pointer.position = {a.x, a.y};
                // down marks the change from released to held, so this test must come before held
                // is set below. In the other order down would never be set.
                if (!input.pointer.held[static_cast<std::size_t>(a.button)]) {
                    input.pointer.down[static_cast<std::size_t>(a.button)] = true;
                }
                input.pointer.held[static_cast<std::size_t>(a.button)] = true;
                break;
            case InputAction::Kind::PointerUp:
                input.pointer.held[static_cast<std::size_t>(a.button)] = false;
                break;
            case InputAction::Kind::PointerMove:
                input.pointer.position = {a.x, a.y};
                break;
            case InputAction::Kind::Call:
                if (!call(a)) {
                    return false;
                }
                break;
            case InputAction::Kind::Destroy:
                // find has already written the message when it returns null, so the failure only
                // needs passing on.
                if (SceneNode* node = find(a)) {
                    driver_.scene().destroy(*node);
                } else {
                    return false;
                }
                break;
            case InputAction::Kind::Dump:
                dump = true;
                break;
            }
        }
        return true;
    }

private:
    void press(KeyCode code) {
        // insert reports true only when the key was not in the set, which limits a held key to one
        // report.
        if (held_.insert(code).second) {
            driver_.nextInput().keys.pressPhysical(code);
        }
    }

    std::string where(const InputAction& a) const {
        return options_.inputName + ":" + std::to_string(a.line) + ": ";
    }

    SceneNode* find(const InputAction& a) {
        // The engine is asked first whether it has a scene at all; having none is treated like a
        // path that matches nothing. Templates are refused too, so a script can only act on
        // ordinary nodes.
        SceneNode* node = driver_.engine().scene() ? driver_.scene().findNode(a.path) : nullptr;
        if (!node || node->isTemplate()) {
            err_ << where(a) << "no node at \"" << a.path << "\" in frame " << a.frame << '\n';
            return nullptr;
        }
        return node;
    }

    bool call(const InputAction& a) {
        SceneNode* node = find(a);
        if (!node) {
            return false;
        }
        // Components are tried in order and the first one that accepts the call ends the search. A
        // refusal, such as FadeObjectInOut::invoke returning false for a name or argument it does
        // not take, moves on to the next.
        for (const auto& c : node->components()) {
            bool handled = false;
            Scene::guard([&] { handled = c->invoke(a.method, a.args); });
            if (handled) {
                return true;
            }
        }
        // invoke answers only yes or no, so the message gives both the operation and the argument
        // count, either of which may be the mismatch.
        err_ << where(a) << "no component on \"" << a.path << "\" has an operation \"" << a.method
             << "\" taking " << a.args.size() << " argument(s)\n";
        return false;
    }

    // These are references, so the options, driver and stream must outlive the player.
    const SimulateOptions& options_;
    HeadlessDriver& driver_;
    std::ostream& err_;
    std::set<KeyCode> held_;
    std::set<KeyCode> releaseAtStart_;
};

} // namespace

int simulate(const SimulateOptions& options, std::ostream& out, std::ostream& err) {
    HeadlessDriver driver({options.dt, options.seed, options.clock});
    driver.device().tv = options.tv;
    if (options.scenesDir) {
        driver.library().addDirectory(*options.scenesDir);
    }
    // A bare "scene.json" has an empty parent path, so "." stands for the current folder;
    // "a/scene.json" gives "a".
    driver.library().addDirectory(options.sceneFile.parent_path().empty()
                                      ? std::filesystem::path(".")
                                      : options.sceneFile.parent_path());
    auto errors = driver.loadFile(options.sceneFile.string());
    if (!errors.empty()) {
        for (const auto& e : errors) {
            err << e << '\n';
        }
        return 1;
    }
    ScriptPlayer player(options, driver, err);
    // Frames count from 0, so with 3 frames the script's actions for frame 3 or later are not
    // applied. A count of 0 skips the loop, but the dump at the end is still written.
    for (int f = 0; f < options.frames; ++f) {
        bool dump = false;
        if (!player.apply(static_cast<std::uint64_t>(f), dump)) {
            return 1;
        }
        driver.step();
        // The dump follows the step, so it shows the result of this frame's input.
        if (dump) {
            writeSceneDump(out, driver.engine(), driver.device());
        }
        // Tested after the dump so that the quitting frame can still be dumped. The break leaves
        // only the loop: the final dump still follows and the exit code is 0.
        if (driver.device().quitRequested) {
            break; // the program would end here
        }
    }
    if (options.dumpAtEnd) {
        writeSceneDump(out, driver.engine(), driver.device());
    }
    out.flush();
    return 0;
}

int validate(const std::filesystem::path& sceneFile, std::ostream& out, std::ostream& err) {
    std::string problem;
    auto source = SceneLibrary::readFile(sceneFile, &problem);
    if (!source) {
        err << problem << '\n';
        return 1;
    }
    HeadlessDriver driver;
    // Loading is the whole test: no frame is stepped, and a missing scene in the result is what
    // counts as failure.
    SceneLoadResult result = SceneLoader(driver.engine()).load(*source);
    if (!result.scene) {
        for (const auto& e : result.errors) {
            err << e << '\n';
        }
        return 1;
    }
    out << "ok\n";
    return 0;
}

} // namespace nh
