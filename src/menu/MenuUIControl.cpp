/*
 * Turns key presses into open and closed menu nodes in two passes over the same keys: runToggles()
 * flips what a key owns, then runClosingWrites() closes what that key excludes. It keeps no state
 * of its own; the nodes' active flags are the state, so changes made to them elsewhere are taken
 * into account at the next press.
 */
#include "menu/MenuUIControl.h"

#include "platform/scene/ComponentRegistry.h"

#include <initializer_list>

namespace nh {

NH_REGISTER_COMPONENT(MenuUIControl);

namespace {

// Takes pointers so that the list does not copy the references. It sets the flag rather than
// toggling it, so a node that is already closed stays closed.
void closeAll(std::initializer_list<const Ref<SceneNode>*> nodes) {
    for (const Ref<SceneNode>* node : nodes) {
        (*node)->setActive(false);
    }
}

} // namespace

void MenuUIControl::visitFields(FieldVisitor& v) {
    v("Home", Home);
    v("Previous", Previous);
    v("Simulations", Simulations);
    v("Background", Background);
    v("WeatherOptions", WeatherOptions);
    v("NatureOptions", NatureOptions);
    v("Other", Other);
    v("Settings", Settings);
    v("Meditate", Meditate);
    v("Mixer", Mixer);
    v("MeditateButton", MeditateButton);
    v("MixerButton", MixerButton);
    v("SleepActivate", SleepActivate);
    v("Credits", Credits);
    v("MusicPlayerScript", MusicPlayerScript);
}

void MenuUIControl::onFrame() {
    // Every toggle runs before every closing write, so two panel keys in one frame close each
    // other's panel.
    runToggles();
    runClosingWrites();
}

void MenuUIControl::runToggles() const {
    if (keyInput(homeKey)) {
        // Home on the sleep screen closes it (below) and brings the menu back, whatever it was:
        // someone who wakes wants to choose something, not to lose the menu as well.
        const SceneNode* sleep = SleepActivate.get();
        // Must be read in this pass, because the closing pass of the same frame closes
        // SleepActivate.
        const bool wake = sleep && sleep->activeInHierarchy();
        // Each node flips from its own state, so nodes that differ before the press still differ
        // after it; only waking brings all four to the same state.
        for (const Ref<SceneNode>* node : {&Home, &Previous, &Simulations, &Background}) {
            if (wake) {
                (*node)->setActive(true);
            } else {
                (*node)->toggleActive();
            }
        }
    }
    if (keyInput(weatherKey)) {
        WeatherOptions->toggleActive();
    }
    if (keyInput(settingsKey)) {
        Settings->toggleActive();
    }
    if (keyInput(natureKey)) {
        NatureOptions->toggleActive();
    }
    if (keyInput(otherKey)) {
        Other->toggleActive();
    }
    if (keyInput(meditateKey)) {
        Meditate->toggleActive();
        MusicPlayerScript->toggleEnabled();
    }
    if (keyInput(mixerKey)) {
        Mixer->toggleActive();
    }
}

// Each list leaves out the panel of its own key, since naming it would undo the toggle just made.
// A further panel has to be added to the list of each other panel key and of Home if it is to
// close with the rest.
void MenuUIControl::runClosingWrites() const {
    if (keyInput(weatherKey)) {
        closeAll({&Settings, &NatureOptions, &Other, &Meditate, &Mixer});
    }
    if (keyInput(settingsKey)) {
        closeAll({&WeatherOptions, &NatureOptions, &Other, &Meditate, &Mixer});
    }
    if (keyInput(natureKey)) {
        closeAll({&WeatherOptions, &Settings, &Other, &Meditate, &Mixer});
    }
    if (keyInput(otherKey)) {
        closeAll({&WeatherOptions, &Settings, &NatureOptions, &Meditate, &Mixer});
    }
    if (keyInput(meditateKey)) {
        closeAll({&WeatherOptions, &NatureOptions, &Other, &Settings, &Mixer});
    }
    if (keyInput(mixerKey)) {
        closeAll({&WeatherOptions, &NatureOptions, &Other, &Settings, &Meditate});
    }
    if (keyInput(homeKey)) {
        // The four nodes that Home toggles are not listed, so their new state stands. The Meditate
        // and Mixer panels are not closed here either; CloseWithMode is the component for closing
        // a panel whose mode has ended.
        closeAll({&Settings, &WeatherOptions, &NatureOptions, &Other, &MeditateButton, &MixerButton,
                  &SleepActivate, &Credits});
    }
}

} // namespace nh
