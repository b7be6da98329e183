#pragma once

// Camera maths shared by the renderer and the engine, so that both convert between pixels,
// view fractions and world points the same way.
//
// World: right-handed, +Y up. A camera looks along its local -Z, with local +X to its right
// and local +Y up. Pixels are measured from the bottom-left corner of the view, y upwards.
// A view fraction is (0, 0) at the bottom-left corner and (1, 1) at the top-right; its z is
// the depth in world units in front of the camera, along its forward axis.

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace nh::render {

struct CameraView {
    glm::vec3 position{0.0f};                   // World units
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f}; // World rotation, unit quaternion
    float verticalFovDegrees = 60.0f;           // Full vertical angle, (0, 180)
    float nearPlane = 0.3f;                     // World units, > 0
    float farPlane = 1000.0f;                   // World units, > nearPlane
};

inline glm::vec3 cameraForward(const CameraView& camera) {
    return camera.rotation * glm::vec3(0.0f, 0.0f, -1.0f);
}
inline glm::vec3 cameraRight(const CameraView& camera) {
    return camera.rotation * glm::vec3(1.0f, 0.0f, 0.0f);
}
inline glm::vec3 cameraUp(const CameraView& camera) {
    return camera.rotation * glm::vec3(0.0f, 1.0f, 0.0f);
}

inline glm::mat4 viewMatrix(const CameraView& camera) {
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), camera.position) * glm::mat4_cast(camera.rotation);
    return glm::inverse(cameraToWorld);
}

// viewportPixels: width and height of the view in pixels, both > 0.
inline glm::mat4 projectionMatrix(const CameraView& camera, glm::vec2 viewportPixels) {
    return glm::perspective(glm::radians(camera.verticalFovDegrees),
                            viewportPixels.x / viewportPixels.y, camera.nearPlane, camera.farPlane);
}

// Works for points and for differences of points alike; z passes through unchanged.
inline glm::vec3 pixelToViewFraction(glm::vec3 pixel, glm::vec2 viewportPixels) {
    return {pixel.x / viewportPixels.x, pixel.y / viewportPixels.y, pixel.z};
}
inline glm::vec3 viewFractionToPixel(glm::vec3 fraction, glm::vec2 viewportPixels) {
    return {fraction.x * viewportPixels.x, fraction.y * viewportPixels.y, fraction.z};
}

// Half extents of the view at one unit of depth.
inline glm::vec2 viewSlopes(const CameraView& camera, glm::vec2 viewportPixels) {
    const float vertical = glm::tan(glm::radians(camera.verticalFovDegrees) * 0.5f);
    return {vertical * viewportPixels.x / viewportPixels.y, vertical};
}

inline glm::vec3 viewFractionToWorld(const CameraView& camera, glm::vec2 viewportPixels,
                                     glm::vec3 fraction) {
    const glm::vec2 slopes = viewSlopes(camera, viewportPixels);
    const glm::vec2 centred = glm::vec2(fraction) * 2.0f - 1.0f;
    const glm::vec3 local(centred.x * slopes.x * fraction.z, centred.y * slopes.y * fraction.z,
                          -fraction.z);
    return camera.position + camera.rotation * local;
}

// z of the result is the depth in front of the camera (negative behind it).
inline glm::vec3 worldToViewFraction(const CameraView& camera, glm::vec2 viewportPixels,
                                     glm::vec3 world) {
    const glm::vec3 local = glm::inverse(camera.rotation) * (world - camera.position);
    const float depth = -local.z;
    const glm::vec2 slopes = viewSlopes(camera, viewportPixels);
    const glm::vec2 centred(local.x / (depth * slopes.x), local.y / (depth * slopes.y));
    return {centred.x * 0.5f + 0.5f, centred.y * 0.5f + 0.5f, depth};
}

inline glm::vec3 pixelToWorld(const CameraView& camera, glm::vec2 viewportPixels, glm::vec3 pixel) {
    return viewFractionToWorld(camera, viewportPixels, pixelToViewFraction(pixel, viewportPixels));
}
inline glm::vec3 worldToPixel(const CameraView& camera, glm::vec2 viewportPixels, glm::vec3 world) {
    return viewFractionToPixel(worldToViewFraction(camera, viewportPixels, world), viewportPixels);
}

} // namespace nh::render
