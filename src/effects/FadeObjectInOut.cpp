/*
 * Fades renderers with coroutines that advance one step per frame. onStart launches StartFades,
 * which waits and then uses the same FadeIn and FadeOut that invoke offers by name; both stop the
 * running routines and start a new FadeSequence. Sequences share the base colours taken by the
 * first one. A new fade normally starts from the current largest alpha, so one that interrupts
 * another carries on from there.
 */
#include "effects/FadeObjectInOut.h"

#include "effects/ColorMath.h"
#include "platform/scene/ComponentRegistry.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace nh {
namespace {

bool parseSeconds(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be a number: "2s" stops before the end and is refused, and so is an
    // empty string.
    return ec == std::errc() && ptr == end;
}

} // namespace

NH_REGISTER_COMPONENT(FadeObjectInOut);

void FadeObjectInOut::visitFields(FieldVisitor& v) {
    v("fadeDelay", fadeDelay);
    v("fadeTime", fadeTime);
    v("fadeInOnStart", fadeInOnStart);
    v("fadeOutOnStart", fadeOutOnStart);
    v("logInitialFadeSequence", logInitialFadeSequence);
    v("colors", colors);
}

bool FadeObjectInOut::invoke(std::string_view method, std::span<const std::string> args) {
    float seconds = 0;
    const bool withSeconds = args.size() == 1 && parseSeconds(args[0], seconds);
    // Arguments are checked before the name, so a single argument that is not a number is refused
    // for every method.
    if (args.size() > 1 || (args.size() == 1 && !withSeconds)) {
        return false;
    }
    if (method == "FadeIn") {
        withSeconds ? FadeIn(seconds) : FadeIn();
    } else if (method == "FadeOut") {
        withSeconds ? FadeOut(seconds) : FadeOut();
    } else if (method == "MaxAlpha" && args.empty()) {
        MaxAlpha();
    } else {
        return false;
    }
    return true;
}

void FadeObjectInOut::onStart() {
    startRoutine(StartFades());
}

Routine FadeObjectInOut::StartFades() {
    co_await seconds(fadeDelay);
    // FadeIn ends this routine too, but only at its next wait: the lines after it still run,
    // so with both flags the fade-out replaces the fade-in after the fade-in's first step.
    if (fadeInOnStart) {
        logInitialFadeSequence = true;
        FadeIn(fadeTime);
    }
    if (fadeOutOnStart) {
        FadeOut(fadeTime);
    }
}

void FadeObjectInOut::FadeIn(float seconds) {
    stopAllRoutines();
    startRoutine(FadeSequence(seconds));
}

// The negated time carries the direction, so seconds must not be negative: -2 would arrive as 2
// and fade in.
void FadeObjectInOut::FadeOut(float seconds) {
    stopAllRoutines();
    startRoutine(FadeSequence(-seconds));
}

std::vector<Ref<Renderer>> FadeObjectInOut::renderersInSubtree() const {
    std::vector<Renderer*> found;
    node().findAllInSubtree(found, true);
    return {found.begin(), found.end()};
}

float FadeObjectInOut::MaxAlpha() {
    float largest = 0;
    for (const auto& renderer : renderersInSubtree()) {
        largest = std::max(largest, renderer->material().color("_Color").a);
    }
    return largest;
}

Routine FadeObjectInOut::FadeSequence(float fadingOutTime) {
    const bool fadingOut = std::signbit(fadingOutTime); // FadeOut(0) passes -0: a fade-out
    const float fadingOutSpeed = 1 / fadingOutTime;
    const std::vector<Ref<Renderer>> rendererObjects = renderersInSubtree();
    // Taken once only: a later fade may begin while the alphas are lowered, and would then store
    // those as the base.
    if (!colorsTaken_) {
        colors.clear();
        for (const auto& renderer : rendererObjects) {
            colors.push_back(renderer->material().color("_Color"));
        }
        colorsTaken_ = true;
    }
    // An earlier fade-out leaves the renderers disabled, and a fade-in would then change alphas
    // that nobody sees.
    for (const auto& renderer : rendererObjects) {
        renderer->setEnabled(true);
    }
    float alphaValue = MaxAlpha();
    if (logInitialFadeSequence && !fadingOut) {
        alphaValue = 0;
        logInitialFadeSequence = false;
    }
    // The value has to pass its bound before the loop ends, and the clamp below turns the
    // overshoot into the exact end. FadeOut(0.5) has speed -2, so a 0.1 s frame takes off 0.2:
    // from 0.1 it reaches -0.1, written as 0.
    while ((fadingOut && alphaValue >= 0) || (!fadingOut && alphaValue <= 1)) {
        // A zero time is an immediate fade: one step to its end, whatever the frame's length
        // (an endless loop otherwise, or NaN alphas from 0 × infinity).
        alphaValue = fadingOutTime == 0 ? (fadingOut ? -1.0f : 2.0f)
                                        : alphaValue + deltaTime() * fadingOutSpeed;
        for (std::size_t i = 0; i < rendererObjects.size(); ++i) {
            if (i >= colors.size()) {
                settingError(); // more renderers than the stored base colours
            }
            // Colours and renderers are matched by position, so the subtree should list the same
            // renderers in the same order as at the first fade.
            Color c = colors[i];
            // A renderer with base alpha 0.4 stays at 0.4 once alphaValue is above that.
            c.a = effects::clamp01(std::min(c.a, alphaValue));
            rendererObjects[i]->material().setColor("_Color", c);
        }
        co_await nextFrame();
    }
    // Reached only by a fade that runs to its end. One that is stopped midway leaves its renderers
    // enabled and logs nothing.
    if (fadingOut) {
        for (const auto& renderer : rendererObjects) {
            renderer->setEnabled(false);
        }
    }
    log(fadingOut ? "fade sequence end : True" : "fade sequence end : False");
}

} // namespace nh
