#pragma once

// One frame as the renderer draws it: plain data, filled afresh each frame from the scene.
// Conventions (world axes, pixels, view fractions) are those of RenderCamera.h; colours are
// sRGB with straight alpha.

#include "platform/render/RenderCamera.h"
#include "platform/render/RenderMaterial.h"
#include "platform/render/RenderUi.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace nh::render {

struct SkyState {
    bool visible = true; // false: clear to clearColor instead
    glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec3 sunDirection{0.3f, 0.6f, -0.7f};   // Unit, towards the sun; y is sin(altitude)
    glm::vec3 moonDirection{-0.3f, -0.6f, 0.7f}; // Unit, towards the moon
    float moonIllumination = 1.0f;               // 0 new moon .. 1 full moon
    float cloudCover = 0.0f; // 0 clear .. 1 overcast: greys the sky, hides the stars
    float storm = 0.0f;      // 0 calm .. 1 storm: desaturates and darkens by ~40%
    glm::vec4 weatherTint{1.0f, 1.0f, 1.0f, 0.0f}; // rgb mixed over the sky by its alpha
    float flash = 0.0f; // 0..1 lightning: a soft sheet in the clouds, at most 1.8x the sky
    glm::vec3 flashDirection{0.0f, 0.3f, -1.0f}; // Towards the middle of the sheet
};

enum class LightKind : std::uint8_t { Directional, Point };

struct LightSource {
    LightKind kind = LightKind::Point;
    glm::vec3 position{0.0f};               // Point lights: world position
    glm::vec3 direction{0.0f, -1.0f, 0.0f}; // Directional lights: unit, the way the light travels
    glm::vec4 color{1.0f};                  // sRGB; alpha unused
    float intensity = 1.0f;                 // >= 0; 0 is off
    float range = 10.0f;                    // Point lights: world units to zero light
    bool halo = true;                       // Point lights: glow round it in the dark
};

struct Lighting {
    glm::vec4 ambient{0.35f, 0.38f, 0.45f, 1.0f};       // sRGB fill from the sky, above
    glm::vec4 groundAmbient{0.35f, 0.38f, 0.45f, 1.0f}; // sRGB fill bounced from below
    std::vector<LightSource> lights; // First 4 directional and 8 point lights count
    glm::vec4 fogColor{0.6f, 0.65f, 0.7f,
                       1.0f}; // sRGB; without a sky (with one, fog is its colour)
    float fogDensity = 0.0f;  // Per world unit (exponential-squared); 0 none
};

enum class MeshKind : std::uint8_t {
    Plane,        // 1 x 1 in x/z, facing +Y, 10 x 10 cells
    Cube,         // 1 x 1 x 1, centred
    Sphere,       // Diameter 1, centred
    Cylinder,     // Diameter 1, height 1, centred, capped
    Cone,         // Base diameter 1 at y = -0.5, apex at y = +0.5
    Quad,         // 1 x 1 in x/y, facing +Z (screens, sprites, billboards)
    TerrainPatch, // 1 x 1 in x/z with rolling heights, see TerrainShape
    // Modelled subjects, about a unit in size; standing ones with their base at y = 0. The
    // models' own headers (platform/render/models) give each one's extent.
    Pine,
    Crown,
    Rock,
    Grass,
    WindGrass,
    Leaf,
    Frond,
    Vine,
    LilyPad,
    Mound,
    Ridge,
    Cloud,
    Bird,
    Wing,
    Whale,
    Frog,
    Prism,
    Torus,
    Propeller,
    Flame,
    Tiles,
    Porthole,
    WhaleBelly,
    JetWing,
    Heart,
    Fish,
    FanGuard,
    FanBlades,
    SteeringWheel,
};

struct TerrainShape {
    int resolution = 32;           // Cells per side, 2..128
    float heightAmplitude = 0.05f; // Peak height in mesh units (before the world matrix)
    std::uint32_t seed = 1;        // Same seed, same hills
};

struct MeshDraw {
    MeshKind mesh = MeshKind::Cube;
    glm::mat4 world{1.0f}; // Local to world, scale included
    Material material;
    TerrainShape terrain; // Read for TerrainPatch only
};

// A textured quad in the world, always blended.
struct SpriteDraw {
    glm::vec3 position{0.0f};                   // World centre
    glm::vec2 size{1.0f};                       // World units
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f}; // Ignored when faceCamera
    bool faceCamera = true;                     // Billboard: turned to the camera each frame
    glm::vec4 color{1.0f};                      // Tint, sRGB with alpha
    TextureKind texture = TextureKind::SoftDisc;
};

enum class ParticleLook : std::uint8_t {
    RainStreak,
    Snow,
    Hail,
    Leaf,
    Spark,
    Bubble,
    Firefly,
    DustMote,
    Ripple, // A ring lying flat on the ground or water, widening as it fades
};

struct Particle {
    glm::vec3 position{0.0f}; // World
    float size = 0.1f;        // World units across
    glm::vec4 color{1.0f};    // sRGB with alpha
    float rotation = 0.0f;    // Radians, on screen (slanted rain, tumbling leaves)
    glm::vec3 velocity{0.0f}; // World units per second: rain is drawn smeared along it
    float life = 0.0f;        // 0..1 of its lifetime gone: ripples widen with it
};

// Drawn as point sprites, rain as streaks along its motion, ripples as flat rings; sparks
// and fireflies add light, the rest blend over.
struct ParticleBatch {
    ParticleLook look = ParticleLook::DustMote;
    std::vector<Particle> particles;
};

struct RenderFrame {
    CameraView camera;
    SkyState sky;
    Lighting lighting;
    std::vector<MeshDraw> meshes; // Opaque ones first, blended ones back to front
    std::vector<SpriteDraw> sprites;
    std::vector<ParticleBatch> particles;
    glm::vec4 screenTint{0.0f}; // Laid over the scene by its alpha (sepia), under the UI
    bool blackAndWhite = false; // Full-screen grey pass over the scene, under the UI
    // 0..1: weight of the picture held from before a scene change, blended over the scene.
    // Rising from below keeps the last picture drawn; as it falls the new scene fades in.
    float crossFade = 0.0f;
    std::vector<UiItem> ui; // Screen space, in order, over everything
    float time = 0.0f;      // Seconds; drives twinkling stars
    // The menu has faded away: the picture is watched from across the room, not read up close,
    // so the scene may be drawn at a lower resolution and scaled up.
    bool restful = false;
};

} // namespace nh::render
