/*
 * Turns the scene graph into one flat RenderFrame: small helpers translate names, vectors and
 * materials into the renderer's own types, and build gathers components kind by kind into the
 * reused frame_. The order inside build matters, because the camera feeds the sky, the particle
 * speeds and the world-space labels, and the lights must be complete before lit particles are
 * shaded. Interface items go into f.ui while staying_ grows beside it, so that fadeUi can later
 * tell by index which ones keep their colours. Darkening comes last, over the finished interface.
 * The result is a reference to frame_, so the next build overwrites it.
 */
#include "platform/backend/desktop/SceneView.h"

#include "platform/postfx/PostProcessFilter.h"
#include "platform/render/AssetNames.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Overlay.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SurfaceLight.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Scene.h"
#include "platform/sky/Sky.h"
#include "platform/sky/SkyLook.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StaysShown.h"
#include "platform/ui/TouchLayer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace nh {
namespace {

glm::vec3 toGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}
glm::vec4 toGlm(Color c) {
    return {c.r, c.g, c.b, c.a};
}
// glm's quaternion constructor takes w first, hence the order.
glm::quat toGlm(Quat q) {
    return {q.w, q.x, q.y, q.z};
}

render::PixelRect pixels(const ScreenRect& r) {
    return {static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.width),
            static_cast<float>(r.height)};
}

// Serves both material textures and sprites. Matching is exact and case-sensitive, and an unknown
// name gives None instead of an error.
render::TextureKind textureNamed(std::string_view name) {
    using T = render::TextureKind;
    if (name == "disc" || name == "softdisc")
        return T::SoftDisc;
    if (name == "streak")
        return T::Streak;
    if (name == "flake")
        return T::Flake;
    if (name == "leaf")
        return T::Leaf;
    if (name == "ring")
        return T::Ring;
    if (name == "noise")
        return T::Noise;
    if (name == "ripples")
        return T::Ripples;
    return T::None;
}

// An unknown name falls back to Lit. The "crossfade" shader of screen-space sprites is not listed
// here, as build compares that name itself.
render::ShaderKind shaderNamed(std::string_view name) {
    using S = render::ShaderKind;
    if (name == "unlit")
        return S::Unlit;
    if (name == "water")
        return S::Water;
    if (name == "gradient")
        return S::Gradient;
    if (name == "sprite")
        return S::Sprite;
    return S::Lit;
}

// Searches the shared name table in order and takes the first match; a name not in the table is
// drawn as a cube.
render::MeshKind meshNamed(std::string_view name) {
    for (const auto& [text, kind] : AssetNames::meshKinds) {
        if (name == text) {
            return kind;
        }
    }
    return render::MeshKind::Cube;
}

// Starts from the renderer's default material and overwrites what the scene's material supplies,
// so a null material gives plain defaults.
render::Material materialOf(const Material* m) {
    render::Material out;
    if (!m) {
        return out;
    }
    out.shader = shaderNamed(m->shader);
    out.color = toGlm(m->color("_Color"));
    // Unlike _Color, the two extra colours are copied only when present, so that an absent one
    // leaves the renderer's default standing.
    if (m->colors.contains("_Color1")) {
        out.color1 = toGlm(m->color("_Color1"));
    }
    if (m->colors.contains("_Color2")) {
        out.color2 = toGlm(m->color("_Color2"));
    }
    // Fills one texture slot. When the property is absent, both kind and transform keep their
    // defaults; when it is present with an unknown name, the kind becomes None but the transform
    // is still copied.
    auto texture = [&](std::string_view property, render::TextureKind& kind,
                       render::TextureTransform& transform) {
        if (auto it = m->textures.find(property); it != m->textures.end()) {
            kind = textureNamed(it->second.texture);
            transform.offset = {it->second.offset.x, it->second.offset.y};
            transform.scale = {it->second.scale.x, it->second.scale.y};
        }
    };
    texture("_MainTex", out.texture, out.mainTex);
    texture("_MainTex2", out.texture2, out.mainTex2);
    if (auto it = m->numbers.find("emission"); it != m->numbers.end()) {
        out.emission = it->second;
    }
    if (auto it = m->numbers.find("glint"); it != m->numbers.end()) {
        // Glint is held at 1 or more and has no upper limit: 0.4 becomes 1, 3 stays 3. Grain below
        // is held within 0 to 1.
        out.glint = std::max(it->second, 1.0f);
    }
    if (auto it = m->numbers.find("grain"); it != m->numbers.end()) {
        out.grain = std::clamp(it->second, 0.0f, 1.0f);
    }
    return out;
}

// Applied right to left: scale, then rotation, then translation. With scale 2, a quarter turn
// about z and a position of (5, 0, 0), the point (1, 0, 0) goes to (2, 0, 0), then (0, 2, 0), then
// (5, 2, 0). Another order would let the scale or the rotation move the node's origin.
glm::mat4 worldMatrix(const SceneNode& n) {
    return glm::translate(glm::mat4(1.0f), toGlm(n.worldPosition())) *
           glm::mat4_cast(toGlm(n.worldRotation())) *
           glm::scale(glm::mat4(1.0f), toGlm(n.worldScale()));
}

// Chooses the look from the particle system's texture name, separately from textureNamed; several
// names share a look, and an unknown one becomes a dust mote.
render::ParticleLook lookNamed(std::string_view texture) {
    using L = render::ParticleLook;
    if (texture == "streak" || texture == "rain")
        return L::RainStreak;
    if (texture == "flake" || texture == "snow")
        return L::Snow;
    if (texture == "hail")
        return L::Hail;
    if (texture == "leaf")
        return L::Leaf;
    if (texture == "spark")
        return L::Spark;
    if (texture == "bubble" || texture == "ring")
        return L::Bubble;
    if (texture == "ripple" || texture == "splash")
        return L::Ripple;
    if (texture == "firefly")
        return L::Firefly;
    return L::DustMote;
}

// Fades what the menu shows; items marked as staying (`staying[i]`) keep their colours.
void fadeUi(render::RenderFrame& f, const std::vector<bool>& staying, float opacity) {
    for (std::size_t i = 0; i < f.ui.size(); ++i) {
        // An item without a flag counts as not staying and fades, so a short list is never read
        // past its end.
        if (i < staying.size() && staying[i]) {
            continue;
        }
        auto& item = f.ui[i];
        std::visit(
            [opacity](auto& ui) {
                using T = std::decay_t<decltype(ui)>;
                // Buttons and sliders carry several colours that must fade together; the last
                // branch takes any other item type by its single color. Alpha is multiplied, not
                // replaced, so a panel authored at 0.6 shows at 0.3 when opacity is 0.5.
                if constexpr (std::is_same_v<T, render::UiButton>) {
                    ui.color.a *= opacity;
                    ui.labelColor.a *= opacity;
                } else if constexpr (std::is_same_v<T, render::UiSlider>) {
                    ui.trackColor.a *= opacity;
                    ui.fillColor.a *= opacity;
                    ui.knobColor.a *= opacity;
                    ui.labelColor.a *= opacity;
                } else {
                    ui.color.a *= opacity;
                }
            },
            item);
    }
}

} // namespace

// Must be called once right after an item goes into f.ui: fadeUi pairs the two lists by index, and
// a missed or extra call would shift the flags of all later items.
void SceneView::markStaying(const SceneNode& node) {
    staying_.push_back(StaysShown::covers(node));
}

const render::RenderFrame& SceneView::build(Scene& scene, const Overlay& overlay, int width,
                                            int height, float time, float uiOpacity,
                                            float brightness) {
    render::RenderFrame& f = frame_;
    f.meshes.clear();
    f.sprites.clear();
    f.particles.clear();
    f.ui.clear();
    staying_.clear();
    f.lighting.lights.clear();
    // These are gathered during the pass, by maximum, by "or" or by the last writer, so values
    // left from the previous frame would leak into this one if not reset.
    f.screenTint = glm::vec4(0.0f);
    f.blackAndWhite = false;
    f.crossFade = 0.0f;
    f.time = time;
    particleSpeed_ = 0;

    Camera* camera = Camera::main(scene);
    // f.camera is not reset: without a main camera the frame keeps the view it already holds, and
    // labels placed in the world are left out.
    if (camera) {
        f.camera = camera->view();
    }
    SkyLook::describe(Sky::current(scene), render::cameraForward(f.camera), f.sky, f.lighting);
    const glm::vec2 viewport(static_cast<float>(width), static_cast<float>(height));
    // Pixels covered by one unit seen from one unit away. At a height of 1080 and a 60 degree
    // field of view this is 1080 / (2 × tan 30°), about 935.
    const float focalPixels =
        static_cast<float>(height) / (2 * std::tan(glm::radians(f.camera.verticalFovDegrees) / 2));
    const glm::vec3 forward = render::cameraForward(f.camera);

    // One list a kind, each in the scene's order; the interface's kinds share one, as they are
    // drawn in that order.
    for (MeshRenderer* mesh : scene.componentsOf<MeshRenderer>()) {
        if (!mesh->isActiveAndEnabled()) {
            continue;
        }
        const SceneNode& node = mesh->node();
        render::MeshDraw draw;
        draw.mesh = meshNamed(mesh->mesh);
        draw.world = worldMatrix(node);
        draw.material = materialOf(mesh->drawnMaterial());
        f.meshes.push_back(draw);
    }
    for (SpriteRenderer* sprite : scene.componentsOf<SpriteRenderer>()) {
        if (!sprite->isActiveAndEnabled()) {
            continue;
        }
        const SceneNode& node = sprite->node();
        Color tint = sprite->color;
        // The sprite's own colour and its material's _Color multiply channel by channel; without a
        // material the sprite's colour stands alone.
        if (const Material* m = sprite->drawnMaterial()) {
            Color mc = m->color("_Color");
            tint = {tint.r * mc.r, tint.g * mc.g, tint.b * mc.b, tint.a * mc.a};
        }
        const Material* drawn = sprite->drawnMaterial();
        // Screen-space sprites become whole-frame effects and never a SpriteDraw. The cross-fade
        // is tested first, as otherwise it would be taken for a tint; of several, the strongest
        // weight counts.
        if (sprite->screenSpace && drawn && drawn->shader == "crossfade") {
            f.crossFade = std::max(f.crossFade, tint.a); // the old picture's weight
        } else if (sprite->screenSpace) {
            // The last active one in scene order wins; tints are not blended together.
            f.screenTint = toGlm(tint);
        } else {
            render::SpriteDraw draw;
            draw.position = toGlm(node.worldPosition());
            Vec3 s = node.worldScale();
            draw.size = {s.x, s.y};
            draw.rotation = toGlm(node.worldRotation());
            draw.color = toGlm(tint);
            draw.texture = textureNamed(sprite->sprite);
            f.sprites.push_back(draw);
        }
    }
    // Has to come before the particles, whose lit systems are shaded from f.lighting as it stands
    // at that point.
    for (Light* light : scene.componentsOf<Light>()) {
        if (!light->isActiveAndEnabled()) {
            continue;
        }
        const SceneNode& node = light->node();
        render::LightSource l;
        l.kind = light->kind == LightKind::Directional ? render::LightKind::Directional
                                                       : render::LightKind::Point;
        l.position = toGlm(node.worldPosition());
        l.direction = glm::normalize(toGlm(node.forward()));
        l.color = toGlm(light->color);
        l.intensity = std::max(0.0f, light->intensity);
        l.range = light->range;
        l.halo = light->halo;
        f.lighting.lights.push_back(l);
    }
    for (ParticleSystem* system : scene.componentsOf<ParticleSystem>()) {
        if (!system->isActiveAndEnabled()) {
            continue;
        }
        // Besides saving an empty batch, this keeps the mean speed below from dividing by zero.
        if (system->particles().empty()) {
            continue;
        }
        render::ParticleBatch batch;
        batch.look = lookNamed(system->texture);
        batch.particles.reserve(system->particles().size());
        float screenSpeed = 0;
        for (const auto& p : system->particles()) {
            const float depth = glm::dot(toGlm(p.position) - f.camera.position, forward);
            // Speed on screen shrinks with distance: with 935 focal pixels, 2 units a second at
            // depth 4 counts as about 468 pixels a second. The floor of 0.5 keeps particles very
            // near or behind the camera from giving huge or negative speeds. The full length of
            // the velocity is used, motion towards the camera included.
            screenSpeed += glm::length(toGlm(p.velocity)) * focalPixels / std::max(depth, 0.5f);
            // Fade in and out over the first and last fifth of a life.
            float life = p.lifetime > 0 ? p.age / p.lifetime : 0;
            // At a tenth of its life a particle has 0.1 × 5 = 0.5 of its alpha, and from 0.2 to
            // 0.8 all of it. Past its lifetime the value turns negative, which the max below holds
            // at 0; a lifetime of 0 also gives 0.
            float fade = std::min(1.0f, std::min(life, 1.0f - life) * 5.0f);
            render::Particle q;
            q.position = toGlm(p.position);
            q.size = p.size;
            q.color = toGlm(p.color);
            if (system->lit) {
                // Particles have no surface, so they are shaded as if facing straight up. The
                // shaded colour is capped at 1 and alpha is left to the fade.
                const glm::vec3 shade =
                    render::SurfaceLight::shade(f.lighting, q.position, glm::vec3(0, 1, 0));
                q.color = glm::vec4(glm::min(glm::vec3(q.color) * shade, 1.0f), q.color.a);
            }
            q.color.a *= std::max(0.0f, fade);
            q.velocity = toGlm(p.velocity);
            q.life = std::clamp(life, 0.0f, 1.0f);
            if (batch.look == render::ParticleLook::RainStreak ||
                batch.look == render::ParticleLook::Leaf) {
                // Leans the picture along its fall, judged in the world's x and y: straight down
                // (0, -5) gives 0, and (5, -5) gives 45 degrees, in radians.
                q.rotation = std::atan2(p.velocity.x, -p.velocity.y);
            }
            batch.particles.push_back(q);
        }
        // A mean for each system, then the largest of them, so a slow system with many particles
        // does not hide a fast one.
        particleSpeed_ =
            std::max(particleSpeed_, screenSpeed / static_cast<float>(batch.particles.size()));
        f.particles.push_back(std::move(batch));
    }
    for (const PostProcessFilter* filter : scene.componentsOf<PostProcessFilter>()) {
        f.blackAndWhite = f.blackAndWhite || filter->isActiveAndEnabled();
    }
    for (Component* c : scene.componentsOf<TextLabel, Panel, Button, Slider>()) {
        if (!c->isActiveAndEnabled()) {
            continue;
        }
        const SceneNode& node = c->node();
        if (auto* text = dynamic_cast<TextLabel*>(c)) {
            render::UiText t;
            t.text = text->text;
            t.color = toGlm(text->color);
            t.align = render::TextAlign::Centre;
            if (text->screenSpace) {
                t.rect = pixels(layoutRect(text->layout, width, height));
                // Scaled with the window but never below 8: size 16 at a scale of 0.4 would give 6
                // and is raised to 8.
                t.fontSize = std::max(8, static_cast<int>(static_cast<float>(text->fontSize) *
                                                          uiScale(width, height)));
            } else if (camera) {
                glm::vec3 at =
                    render::worldToPixel(f.camera, viewport, toGlm(node.worldPosition()));
                if (at.z <= 0) {
                    continue; // behind the camera
                }
                t.fontSize = text->fontSize;
                // A box 400 wide centred on the point, its y turned over because at.y counts from
                // the bottom while rectangles count from the top. With height 1080, at.y 700 and
                // size 20 the top is 1080 - 700 - 12 = 368 and the box 28 high. Such labels do not
                // follow uiScale.
                t.rect = {at.x - 200, static_cast<float>(height) - at.y - t.fontSize * 0.6f, 400,
                          t.fontSize * 1.4f};
            } else {
                // Leaves before both emplace_back and markStaying, as the case behind the camera
                // does, so the two lists stay in step.
                continue;
            }
            f.ui.emplace_back(t);
            markStaying(node);
        } else if (auto* panel = dynamic_cast<Panel*>(c)) {
            render::UiPanel p;
            p.rect = pixels(layoutRect(panel->layout, width, height));
            p.color = toGlm(panel->color);
            p.cornerRadius = panel->cornerRadius * uiScale(width, height);
            p.outlineWidth = panel->outlineWidth * uiScale(width, height);
            p.softness = std::max(1.0f, panel->softness * uiScale(width, height));
            f.ui.emplace_back(p);
            markStaying(node);
        } else if (auto* button = dynamic_cast<Button*>(c)) {
            render::UiButton b;
            b.rect = pixels(layoutRect(button->layout, width, height));
            b.label = button->label;
            b.fontSize = std::max(
                8, static_cast<int>(static_cast<float>(button->fontSize) * uiScale(width, height)));
            b.color = toGlm(button->color);
            b.labelColor = toGlm(button->textColor);
            f.ui.emplace_back(b);
            markStaying(node);
        } else if (auto* slider = dynamic_cast<Slider*>(c)) {
            render::UiSlider s;
            s.rect = pixels(layoutRect(slider->layout, width, height));
            s.value = slider->value;
            s.minValue = slider->minValue;
            s.maxValue = slider->maxValue;
            s.label = slider->label;
            s.fontSize = std::max(8, static_cast<int>(16 * uiScale(width, height)));
            f.ui.emplace_back(s);
            markStaying(node);
        }
    }
    // The overlay holds notes and readouts that end on their own: they stay while shown.
    for (const auto& label : overlay.labels()) {
        render::UiText t;
        t.rect = pixels(label.rect);
        t.text = label.text;
        t.fontSize = label.fontSize;
        t.color = toGlm(label.color);
        f.ui.emplace_back(t);
        staying_.push_back(true);
    }
    // Taken from the opacity alone: overlay notes may still be showing, and faded items remain in
    // f.ui with an alpha of 0.
    f.restful = uiOpacity <= 0;
    if (uiOpacity < 1) {
        fadeUi(f, staying_, std::max(0.0f, uiOpacity));
    }
    if (brightness < 1) {
        // Added after the fade, so that hiding the menu does not thin it, and last, so that it
        // lies over the interface too. A brightness of 0.7 gives black at alpha 0.3; below 0 it
        // counts as 0, fully black.
        render::UiPanel dark;
        dark.rect = {0, 0, static_cast<float>(width), static_cast<float>(height)};
        dark.color = {0, 0, 0, 1 - std::max(0.0f, brightness)};
        dark.cornerRadius = 0;
        f.ui.emplace_back(dark);
    }
    return f;
}

} // namespace nh
