#pragma once

#include "platform/render/RenderFrame.h"

#include <vector>

namespace nh {

class Scene;
class SceneNode;
class Overlay;

// Describes what the scene shows this frame for the renderer: camera, sky, lights, meshes,
// sprites, particles, filters and the on-screen controls, read from the data components of
// every node active in the hierarchy.
class SceneView {
public:
    // uiOpacity fades the on-screen controls and texts (0 hidden, 1 as authored), except those
    // marked StaysShown and the overlay's notes;
    // brightness darkens the whole picture, interface included (1 as the scene shows it).
    const render::RenderFrame& build(Scene& scene, const Overlay& overlay, int width, int height,
                                     float time, float uiOpacity = 1, float brightness = 1);
    // How fast the particles of the last frame built cross the screen: the fastest system's
    // mean, in pixels per second.
    float particleSpeed() const { return particleSpeed_; }

private:
    // After each interface item the scene adds: whether it stays when the menu fades.
    void markStaying(const SceneNode& node);

    render::RenderFrame frame_; // reused: its vectors keep their capacity between frames
    std::vector<bool> staying_; // one per scene item of frame_.ui, in order
    float particleSpeed_ = 0;
};

} // namespace nh
