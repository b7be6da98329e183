#include "platform/render/gl/ViewCover.h"

#include "platform/render/gl/SurfacePass.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nh::gl {
namespace {

// In front of the far plane by more than the depth buffer's rounding: the sky is drawn there.
constexpr float farLimit = 0.9999f;

float cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The convex hull of a few points, counter-clockwise (monotone chain).
std::vector<glm::vec2> hull(std::vector<glm::vec2> points) {
    std::sort(points.begin(), points.end(),
              [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<glm::vec2> out(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(out[k - 2], out[k - 1], points[i]) <= 0.0f) {
            --k;
        }
        out[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(out[k - 2], out[k - 1], points[i]) <= 0.0f) {
            --k;
        }
        out[k++] = points[i];
    }
    out.resize(k > 0 ? k - 1 : 0);
    return out;
}

// Where the line on which coordinate `axis` is `at` crosses a convex outline: the range of the
// other coordinate, or nothing.
std::optional<glm::vec2> span(const std::vector<glm::vec2>& outline, int axis, float at) {
    const int other = 1 - axis;
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 p = outline[i];
        const glm::vec2 q = outline[(i + 1) % outline.size()];
        if ((p[axis] - at) * (q[axis] - at) > 0.0f) {
            continue;
        }
        const float t = p[axis] == q[axis] ? 0.0f : (at - p[axis]) / (q[axis] - p[axis]);
        const float a = p[other] + t * (q[other] - p[other]);
        const float b = p[axis] == q[axis] ? q[other] : a;
        low = std::min({low, a, b});
        high = std::max({high, a, b});
    }
    if (low > high) {
        return std::nullopt;
    }
    return glm::vec2(low, high);
}

// The part of a convex polygon in clip space on the side of a plane where dot(plane, p) >= 0.
std::vector<glm::vec4> clipped(const std::vector<glm::vec4>& polygon, glm::vec4 plane) {
    std::vector<glm::vec4> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec4 p = polygon[i];
        const glm::vec4 q = polygon[(i + 1) % polygon.size()];
        const float dp = glm::dot(plane, p), dq = glm::dot(plane, q);
        if (dp >= 0.0f) {
            out.push_back(p);
        }
        if ((dp >= 0.0f) != (dq >= 0.0f)) {
            out.push_back(p + (q - p) * (dp / (dp - dq)));
        }
    }
    return out;
}

} // namespace

std::optional<ViewCover::Outline> ViewCover::outline(const render::MeshDraw& mesh,
                                                     const render::CameraView& camera,
                                                     const glm::mat4& viewProjection) {
    using render::MeshKind;
    std::vector<glm::vec4> corners;
    bool flat = true;
    if (mesh.mesh == MeshKind::Quad) {
        corners = {
            {-0.5f, -0.5f, 0, 1}, {0.5f, -0.5f, 0, 1}, {0.5f, 0.5f, 0, 1}, {-0.5f, 0.5f, 0, 1}};
    } else if (mesh.mesh == MeshKind::Plane) {
        corners = {
            {-0.5f, 0, -0.5f, 1}, {0.5f, 0, -0.5f, 1}, {0.5f, 0, 0.5f, 1}, {-0.5f, 0, 0.5f, 1}};
    } else if (mesh.mesh == MeshKind::TerrainPatch) {
        const float floor = lowestGround(mesh, camera);
        if (std::isnan(floor)) {
            return std::nullopt;
        }
        corners = {{-0.5f, floor, -0.5f, 1},
                   {0.5f, floor, -0.5f, 1},
                   {0.5f, floor, 0.5f, 1},
                   {-0.5f, floor, 0.5f, 1}};
    } else if (mesh.mesh == MeshKind::Cube) {
        flat = false;
        for (int i = 0; i < 8; ++i) {
            corners.emplace_back((i & 1) - 0.5f, ((i >> 1) & 1) - 0.5f, ((i >> 2) & 1) - 0.5f, 1);
        }
    } else {
        return std::nullopt;
    }
    const glm::mat4 toClip = viewProjection * mesh.world;
    for (glm::vec4& corner : corners) {
        corner = toClip * corner;
    }
    // A flat outline is cut where the near and far planes cut it, as the GL cuts its
    // triangles; a box whose corner lies beyond one of them may have a hole cut in it.
    const glm::vec4 nearSide(0, 0, 1, 1), farSide(0, 0, -1, farLimit);
    if (flat) {
        corners = clipped(clipped(corners, nearSide), farSide);
    }
    std::vector<glm::vec2> points;
    for (const glm::vec4& clip : corners) {
        const bool between =
            flat || (glm::dot(clip, nearSide) >= 0.0f && glm::dot(clip, farSide) >= 0.0f);
        if (clip.w <= 0.0f || !between) {
            return std::nullopt;
        }
        points.push_back(glm::vec2(clip) / clip.w);
    }
    if (points.size() < 3) {
        return std::nullopt; // Wholly beyond the near or the far plane
    }
    // A flat, convex mesh or a box covers the hull of its corners on screen, every face drawn.
    return hull(std::move(points));
}

float ViewCover::lowestGround(const render::MeshDraw& mesh, const render::CameraView& camera) {
    // Rolling hills lie between -peak and +peak (in the mesh's own units) over the patch. From
    // a camera above the highest, every ray that reaches the floor below the lowest within
    // the patch has crossed the ground first: the floor's outline is covered. It must clear
    // the hills by twice the near plane, so that no crossing is cut away near the lens.
    const float peak = std::abs(mesh.terrain.heightAmplitude);
    if (std::abs(glm::determinant(mesh.world)) < 1e-12f) {
        return std::nanf("");
    }
    const glm::vec3 eye = glm::vec3(glm::inverse(mesh.world) * glm::vec4(camera.position, 1.0f));
    const glm::vec3 top = glm::vec3(mesh.world * glm::vec4(0, peak, 0, 1));
    const glm::vec3 up =
        glm::normalize(glm::transpose(glm::inverse(glm::mat3(mesh.world))) * glm::vec3(0, 1, 0));
    const bool over = std::abs(eye.x) < 0.5f && std::abs(eye.z) < 0.5f && eye.y > peak &&
                      glm::dot(camera.position - top, up) > 2.0f * camera.nearPlane;
    return over ? -peak : std::nanf("");
}

bool ViewCover::cut(const Outline& outline, glm::vec2& lower, glm::vec2& upper, int axis,
                    glm::vec2 margin) {
    // The outline holds a band across the box where it holds both of the band's ends; with
    // the margin, every pixel of the band lies inside it, clear of rounding.
    const int along = 1 - axis;
    const auto first = span(outline, along, lower[along] - margin[along]);
    const auto second = span(outline, along, upper[along] + margin[along]);
    if (!first || !second) {
        return false;
    }
    const float from = std::max(first->x, second->x) + margin[axis];
    const float to = std::min(first->y, second->y) - margin[axis];
    bool cut = false;
    if (from <= lower[axis] && to > lower[axis]) {
        lower[axis] = to;
        cut = true;
    }
    if (to >= upper[axis] && from < upper[axis]) {
        upper[axis] = from;
        cut = true;
    }
    return cut;
}

ViewCover::Box ViewCover::openPart(const render::RenderFrame& frame,
                                   const glm::mat4& viewProjection, glm::ivec2 viewport) {
    std::vector<Outline> outlines;
    for (const render::MeshDraw& mesh : frame.meshes) {
        if (SurfacePass::isBlended(mesh.material)) {
            continue;
        }
        if (auto found = outline(mesh, frame.camera, viewProjection); found && found->size() >= 3) {
            outlines.push_back(std::move(*found));
        }
    }
    const glm::vec2 size(glm::max(viewport, glm::ivec2(1)));
    // A quarter of a pixel: far more than a rasteriser's rounding, and little enough that
    // the sides of a window seen at eye level still reach across what the wall leaves.
    const glm::vec2 margin = 0.5f / size;
    glm::vec2 lower(-1.0f), upper(1.0f);
    // A band cut by one mesh may let another reach across what is left (the sides of a
    // window once the wall above and below it are cut); a few rounds find them.
    for (int round = 0; round < 4; ++round) {
        bool changed = false;
        for (const Outline& outline : outlines) {
            for (int axis = 1; axis >= 0; --axis) {
                changed = cut(outline, lower, upper, axis, margin) || changed;
                if (lower[axis] >= upper[axis]) {
                    return {};
                }
            }
        }
        if (!changed) {
            break;
        }
    }
    // Every pixel whose centre lies inside the box, from the lower left.
    const glm::vec2 from = glm::floor((lower + 1.0f) * 0.5f * size);
    const glm::vec2 to = glm::ceil((upper + 1.0f) * 0.5f * size);
    const glm::ivec2 low = glm::clamp(glm::ivec2(from), glm::ivec2(0), viewport);
    const glm::ivec2 high = glm::clamp(glm::ivec2(to), glm::ivec2(0), viewport);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace nh::gl
