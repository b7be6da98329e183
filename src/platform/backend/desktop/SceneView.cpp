#include "platform/backend/desktop/SceneView.h"

#include "platform/postfx/PostProcessFilter.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Overlay.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Scene.h"
#include "platform/sky/Sky.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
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
glm::quat toGlm(Quat q) {
    return {q.w, q.x, q.y, q.z};
}

render::PixelRect pixels(const ScreenRect& r) {
    return {static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.width),
            static_cast<float>(r.height)};
}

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

render::MeshKind meshNamed(std::string_view name) {
    using M = render::MeshKind;
    static constexpr std::pair<std::string_view, M> names[] = {
        {"plane", M::Plane}, {"sphere", M::Sphere},   {"cylinder", M::Cylinder},
        {"cone", M::Cone},   {"quad", M::Quad},       {"terrain", M::TerrainPatch},
        {"pine", M::Pine},   {"crown", M::Crown},     {"rock", M::Rock},
        {"grass", M::Grass}, {"leaf", M::Leaf},       {"frond", M::Frond},
        {"vine", M::Vine},   {"lilypad", M::LilyPad}, {"mound", M::Mound},
        {"ridge", M::Ridge}, {"cloud", M::Cloud},     {"bird", M::Bird},
        {"wing", M::Wing},   {"whale", M::Whale},     {"frog", M::Frog},
        {"prism", M::Prism}, {"torus", M::Torus},     {"propeller", M::Propeller},
        {"flame", M::Flame}, {"tiles", M::Tiles},     {"porthole", M::Porthole}};
    for (const auto& [text, kind] : names) {
        if (name == text) {
            return kind;
        }
    }
    return M::Cube;
}

render::Material materialOf(const Material* m) {
    render::Material out;
    if (!m) {
        return out;
    }
    out.shader = shaderNamed(m->shader);
    out.color = toGlm(m->color("_Color"));
    if (m->colors.contains("_Color1")) {
        out.color1 = toGlm(m->color("_Color1"));
    }
    if (m->colors.contains("_Color2")) {
        out.color2 = toGlm(m->color("_Color2"));
    }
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
    return out;
}

glm::mat4 worldMatrix(const SceneNode& n) {
    return glm::translate(glm::mat4(1.0f), toGlm(n.worldPosition())) *
           glm::mat4_cast(toGlm(n.worldRotation())) *
           glm::scale(glm::mat4(1.0f), toGlm(n.worldScale()));
}

float uiScale(int height) {
    return static_cast<float>(height) / uiReferenceHeight;
}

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
    if (texture == "firefly")
        return L::Firefly;
    return L::DustMote;
}

float smoothstep(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The sky's look and the light it gives, from the sun's height and the weather.
void skyAndAmbient(const Sky* sky, render::RenderFrame& f) {
    if (!sky) {
        f.sky.visible = false;
        f.lighting.ambient = {0.25f, 0.27f, 0.32f, 1};
        return;
    }
    f.sky.visible = true;
    Vec3 sun = sky->sunDirection(), moon = sky->moonDirection();
    f.sky.sunDirection = glm::normalize(glm::vec3(sun.x, sun.y, sun.z));
    f.sky.moonDirection = glm::normalize(glm::vec3(moon.x, moon.y, moon.z));
    WeatherKind w = sky->currentWeather();
    f.sky.storm = sky->stormDarkness();
    f.sky.cloudCover = w == WeatherKind::Storm ? 0.9f : (w == WeatherKind::Fog ? 0.7f : 0.1f);
    f.sky.weatherTint = w == WeatherKind::Dust  ? glm::vec4(0.8f, 0.65f, 0.45f, 0.35f)
                        : w == WeatherKind::Fog ? glm::vec4(0.7f, 0.72f, 0.75f, 0.4f)
                                                : glm::vec4(1, 1, 1, 0);
    float day = smoothstep(-8, 10, sky->sunAltitude());
    glm::vec3 night(0.10f, 0.13f, 0.20f), noon(0.42f, 0.45f, 0.50f);
    glm::vec3 ambient = glm::mix(night, noon, day) * (1.0f - 0.35f * f.sky.storm);
    f.lighting.ambient = glm::vec4(ambient, 1);
    f.lighting.fogColor =
        glm::mix(glm::vec4(0.05f, 0.08f, 0.13f, 1), glm::vec4(0.62f, 0.7f, 0.78f, 1), day);
    f.lighting.fogDensity =
        w == WeatherKind::Fog ? 0.02f : (w == WeatherKind::Storm ? 0.008f : 0.002f);
    // The sun by day and a cool moon by night light the scene from the sky.
    render::LightSource sunLight;
    sunLight.kind = render::LightKind::Directional;
    sunLight.direction = -f.sky.sunDirection;
    sunLight.color = {1.0f, 0.93f, 0.82f, 1};
    sunLight.intensity = 1.1f * day * (1.0f - 0.5f * f.sky.storm);
    render::LightSource moonLight;
    moonLight.kind = render::LightKind::Directional;
    moonLight.direction = -f.sky.moonDirection;
    moonLight.color = {0.5f, 0.61f, 0.75f, 1};
    moonLight.intensity = 0.35f * (1 - day);
    f.lighting.lights.push_back(sunLight);
    f.lighting.lights.push_back(moonLight);
}

void fadeUi(render::RenderFrame& f, float opacity) {
    for (auto& item : f.ui) {
        std::visit(
            [opacity](auto& ui) {
                using T = std::decay_t<decltype(ui)>;
                if constexpr (std::is_same_v<T, render::UiButton>) {
                    ui.color.a *= opacity;
                    ui.labelColor.a *= opacity;
                } else if constexpr (std::is_same_v<T, render::UiSlider>) {
                    ui.trackColor.a *= opacity;
                    ui.fillColor.a *= opacity;
                } else {
                    ui.color.a *= opacity;
                }
            },
            item);
    }
}

} // namespace

const render::RenderFrame& SceneView::build(Scene& scene, const Overlay& overlay, int width,
                                            int height, float time, float uiOpacity) {
    render::RenderFrame& f = frame_;
    f.meshes.clear();
    f.sprites.clear();
    f.particles.clear();
    f.ui.clear();
    f.lighting.lights.clear();
    f.screenTint = glm::vec4(0.0f);
    f.blackAndWhite = false;
    f.time = time;

    Camera* camera = Camera::main(scene);
    if (camera) {
        f.camera = camera->view();
    }
    skyAndAmbient(Sky::current(scene), f);
    const glm::vec2 viewport(static_cast<float>(width), static_cast<float>(height));

    for (Component* c : scene.components()) {
        if (!c->isActiveAndEnabled()) {
            continue;
        }
        const SceneNode& node = c->node();
        if (auto* mesh = dynamic_cast<MeshRenderer*>(c)) {
            render::MeshDraw draw;
            draw.mesh = meshNamed(mesh->mesh);
            draw.world = worldMatrix(node);
            draw.material = materialOf(mesh->drawnMaterial());
            f.meshes.push_back(draw);
        } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(c)) {
            Color tint = sprite->color;
            if (const Material* m = sprite->drawnMaterial()) {
                Color mc = m->color("_Color");
                tint = {tint.r * mc.r, tint.g * mc.g, tint.b * mc.b, tint.a * mc.a};
            }
            if (sprite->screenSpace) {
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
        } else if (auto* light = dynamic_cast<Light*>(c)) {
            render::LightSource l;
            l.kind = light->kind == LightKind::Directional ? render::LightKind::Directional
                                                           : render::LightKind::Point;
            l.position = toGlm(node.worldPosition());
            l.direction = glm::normalize(toGlm(node.forward()));
            l.color = toGlm(light->color);
            l.intensity = std::max(0.0f, light->intensity);
            l.range = light->range;
            f.lighting.lights.push_back(l);
        } else if (auto* system = dynamic_cast<ParticleSystem*>(c)) {
            if (system->particles().empty()) {
                continue;
            }
            render::ParticleBatch batch;
            batch.look = lookNamed(system->texture);
            batch.particles.reserve(system->particles().size());
            for (const auto& p : system->particles()) {
                // Fade in and out over the first and last fifth of a life.
                float life = p.lifetime > 0 ? p.age / p.lifetime : 0;
                float fade = std::min(1.0f, std::min(life, 1.0f - life) * 5.0f);
                render::Particle q;
                q.position = toGlm(p.position);
                q.size = p.size;
                q.color = toGlm(p.color);
                q.color.a *= std::max(0.0f, fade);
                if (batch.look == render::ParticleLook::RainStreak ||
                    batch.look == render::ParticleLook::Leaf) {
                    q.rotation = std::atan2(p.velocity.x, -p.velocity.y);
                }
                batch.particles.push_back(q);
            }
            f.particles.push_back(std::move(batch));
        } else if (auto* text = dynamic_cast<TextLabel*>(c)) {
            render::UiText t;
            t.text = text->text;
            t.color = toGlm(text->color);
            t.align = render::TextAlign::Centre;
            if (text->screenSpace) {
                t.rect = pixels(layoutRect(text->layout, width, height));
                t.fontSize = std::max(
                    8, static_cast<int>(static_cast<float>(text->fontSize) * uiScale(height)));
            } else if (camera) {
                glm::vec3 at =
                    render::worldToPixel(f.camera, viewport, toGlm(node.worldPosition()));
                if (at.z <= 0) {
                    continue; // behind the camera
                }
                t.fontSize = text->fontSize;
                t.rect = {at.x - 200, static_cast<float>(height) - at.y - t.fontSize * 0.6f, 400,
                          t.fontSize * 1.4f};
            } else {
                continue;
            }
            f.ui.emplace_back(t);
        } else if (dynamic_cast<PostProcessFilter*>(c)) {
            f.blackAndWhite = true;
        } else if (auto* panel = dynamic_cast<Panel*>(c)) {
            render::UiPanel p;
            p.rect = pixels(layoutRect(panel->layout, width, height));
            p.color = toGlm(panel->color);
            p.cornerRadius = panel->cornerRadius * uiScale(height);
            p.outlineWidth = panel->outlineWidth * uiScale(height);
            p.softness = std::max(1.0f, panel->softness * uiScale(height));
            f.ui.emplace_back(p);
        } else if (auto* button = dynamic_cast<Button*>(c)) {
            render::UiButton b;
            b.rect = pixels(layoutRect(button->layout, width, height));
            b.label = button->label;
            b.fontSize = std::max(
                8, static_cast<int>(static_cast<float>(button->fontSize) * uiScale(height)));
            b.color = toGlm(button->color);
            b.labelColor = toGlm(button->textColor);
            f.ui.emplace_back(b);
        } else if (auto* slider = dynamic_cast<Slider*>(c)) {
            render::UiSlider s;
            s.rect = pixels(layoutRect(slider->layout, width, height));
            s.value = slider->value;
            s.minValue = slider->minValue;
            s.maxValue = slider->maxValue;
            s.label = slider->label;
            s.fontSize = std::max(8, static_cast<int>(16 * uiScale(height)));
            f.ui.emplace_back(s);
        }
    }
    for (const auto& label : overlay.labels()) {
        render::UiText t;
        t.rect = pixels(label.rect);
        t.text = label.text;
        t.fontSize = label.fontSize;
        t.color = toGlm(label.color);
        f.ui.emplace_back(t);
    }
    if (uiOpacity < 1) {
        fadeUi(f, std::max(0.0f, uiOpacity));
    }
    return f;
}

} // namespace nh
