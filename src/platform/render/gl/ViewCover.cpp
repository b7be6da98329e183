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

} // namespace

std::optional<ViewCover::Outline> ViewCover::outline(const render::MeshDraw& mesh,
                                                     const glm::mat4& viewProjection) {
    std::vector<glm::vec3> corners;
    using render::MeshKind;
    if (mesh.mesh == MeshKind::Quad) {
        corners = {
            {-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}};
    } else if (mesh.mesh == MeshKind::Plane) {
        corners = {
            {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}, {-0.5f, 0.0f, 0.5f}};
    } else if (mesh.mesh == MeshKind::Cube) {
        for (int i = 0; i < 8; ++i) {
            corners.emplace_back((i & 1) - 0.5f, ((i >> 1) & 1) - 0.5f, ((i >> 2) & 1) - 0.5f);
        }
    } else {
        return std::nullopt;
    }
    const glm::mat4 toClip = viewProjection * mesh.world;
    std::vector<glm::vec2> points;
    for (const glm::vec3 corner : corners) {
        const glm::vec4 clip = toClip * glm::vec4(corner, 1.0f);
        // Every corner between the near and the far plane: a clipped corner may cut a hole.
        if (clip.w <= 0.0f || clip.z < -clip.w || clip.z > farLimit * clip.w) {
            return std::nullopt;
        }
        points.push_back(glm::vec2(clip) / clip.w);
    }
    // A flat, convex mesh or a box covers the hull of its corners on screen, every face drawn.
    return hull(std::move(points));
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
        if (auto found = outline(mesh, viewProjection); found && found->size() >= 3) {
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
