#pragma once

#include "platform/render/Renderer.h"
#include "platform/scene/ScriptComponent.h"

#include <vector>

namespace nh {

// Fades every renderer in its node's subtree in or out, on request or once after a start
// delay. A fade never makes a renderer more opaque than the base colour it had when the first
// fade of the component's life began; a fade-out ends with the renderers disabled. Each
// completed fade writes "fade sequence end : True" (out) or "... False" (in) to the log.
class FadeObjectInOut final : public ScriptComponent {
public:
    float fadeDelay = 0;
    float fadeTime = 0.5f;
    bool fadeInOnStart = false;
    bool fadeOutOnStart = false;

    // Each ends any running fade or pending start fade, then starts the new fade at once.
    void FadeIn() { FadeIn(fadeTime); }
    void FadeIn(float seconds);
    void FadeOut() { FadeOut(fadeTime); }
    void FadeOut(float seconds);
    // The largest alpha of the renderers in the subtree that are active, and at least 0.
    float MaxAlpha();

    // The sign of fadingOutTime gives the direction (negative: out), its size the seconds of a
    // full fade between alpha 0 and 1.
    Routine FadeSequence(float fadingOutTime);

    void onStart() override;
    bool invoke(std::string_view method, std::span<const std::string> args) override;
    void visitFields(FieldVisitor& v) override;

private:
    Routine StartFades();
    std::vector<Ref<Renderer>> renderersInSubtree() const;

    bool logInitialFadeSequence = false; // the start fade-in begins from alpha 0
    std::vector<Color> colors;           // base colours, one per renderer
    bool colorsTaken_ = false;           // `colors` has been taken by a first sequence
};

} // namespace nh
