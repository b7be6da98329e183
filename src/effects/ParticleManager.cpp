/*
 * Keeps a list of the node's children and a current index, and changes the active flags and the
 * label along with that index. The start hook must run first, since it rebuilds the list and
 * resets the index. After that the two step methods, called directly or by name through invoke,
 * hide the current entry, show its neighbour and write the neighbour's name.
 */
#include "effects/ParticleManager.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(ParticleManager);

void ParticleManager::visitFields(FieldVisitor& v) {
    v("pLength", pLength);
    v("pCurrent", pCurrent);
    v("pText", pText);
    v("pTest", pTest);
    v("particles", particles);
    v("disableObject", disableObject);
    v("goToDisable", goToDisable);
}

bool ParticleManager::invoke(std::string_view method, std::span<const std::string> args) {
    // Neither method takes arguments, so a call that passes any is refused; false means nothing
    // ran.
    if (!args.empty()) {
        return false;
    }
    if (method == "GoForward") {
        GoForward();
    } else if (method == "GoBackward") {
        GoBackward();
    } else {
        return false;
    }
    return true;
}

SceneNode& ParticleManager::entry(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= particles.size()) {
        settingError();
    }
    return *particles[static_cast<std::size_t>(i)];
}

void ParticleManager::onStart() {
    pLength = static_cast<int>(node().childCount());
    particles.assign(static_cast<std::size_t>(pLength), Ref<SceneNode>{});
    pTest = 0;
    for (const auto& child : node().children()) {
        particles[static_cast<std::size_t>(pTest)] = child.get();
        pTest = pTest + 1;
    }
    pLength = static_cast<int>(particles.size());
    pCurrent = 0;
    // With no children the list is empty, and entry(0) reports a setting error.
    entry(0).setActive(true);
    showName();
    if (disableObject) {
        goToDisable->setActive(false);
    }
}

void ParticleManager::GoForward() {
    // Hiding comes first: with a single entry the same node is shown again below, and the reverse
    // order would leave it hidden.
    entry(pCurrent).setActive(false);
    if (pCurrent + 1 < pLength) {
        entry(pCurrent + 1).setActive(true);
        pCurrent = pCurrent + 1;
    } else {
        pCurrent = 0;
        entry(0).setActive(true);
    }
    showName();
}

void ParticleManager::GoBackward() {
    entry(pCurrent).setActive(false);
    // With 3 entries, stepping back from index 0 lands on 2.
    if (pCurrent < 1) {
        pCurrent = pLength - 1;
        entry(pCurrent).setActive(true);
    } else {
        entry(pCurrent - 1).setActive(true);
        pCurrent = pCurrent - 1;
    }
    showName();
}

} // namespace nh
