#include "platform/render/gl/OutlineSimplifier.h"

#include <algorithm>
#include <cmath>

namespace nh::gl {
namespace {

bool outsideOneSide(glm::vec4 a, glm::vec4 b) {
    return (a.x > a.w && b.x > b.w) || (a.x < -a.w && b.x < -b.w) || (a.y > a.w && b.y > b.w) ||
           (a.y < -a.w && b.y < -b.w) || (a.z > a.w && b.z > b.w) || (a.z < -a.w && b.z < -b.w);
}

float distanceToSegment(glm::vec2 point, glm::vec2 from, glm::vec2 to) {
    const glm::vec2 along = to - from;
    const float length2 = glm::dot(along, along);
    const float t =
        length2 > 0.0f ? glm::clamp(glm::dot(point - from, along) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(point - (from + t * along));
}

// Length of the part of a segment inside the view (clipped against its four sides).
float lengthInView(glm::vec2 from, glm::vec2 to, glm::vec2 viewport) {
    const glm::vec2 along = to - from;
    float enter = 0.0f;
    float leave = 1.0f;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(along[axis]) < 1e-6f) {
            if (from[axis] < 0.0f || from[axis] > viewport[axis]) {
                return 0.0f;
            }
            continue;
        }
        float low = -from[axis] / along[axis];
        float high = (viewport[axis] - from[axis]) / along[axis];
        if (low > high) {
            std::swap(low, high);
        }
        enter = std::max(enter, low);
        leave = std::min(leave, high);
    }
    return leave > enter ? (leave - enter) * glm::length(along) : 0.0f;
}

bool shadedAlike(const MeshEdges& mesh, std::uint32_t a, std::uint32_t b) {
    return a == b || glm::dot(mesh.normal(a), mesh.normal(b)) > 0.9999f;
}

// Whether a line crosses at least one row and one column boundary: one that stays within a
// row or a column of pixels is drawn without steps.
bool stepped(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 span = glm::abs(to - from);
    return std::min(span.x, span.y) >= 1.0f;
}

} // namespace

void OutlineSimplifier::append(std::span<const OutlineEdge> outline, const MeshEdges& mesh,
                               const glm::mat4& toClip, glm::vec2 viewport,
                               std::vector<OutlineLine>& lines) {
    kept_.clear();
    if (degree_.size() < mesh.pointCount()) {
        degree_.resize(mesh.pointCount(), 0);
        at_.resize(mesh.pointCount());
    }
    const glm::vec2 halfView = 0.5f * viewport;
    for (const OutlineEdge& edge : outline) {
        const glm::vec4 a = toClip * glm::vec4(mesh.position(edge.corner[0]), 1.0f);
        const glm::vec4 b = toClip * glm::vec4(mesh.position(edge.corner[1]), 1.0f);
        if (outsideOneSide(a, b)) {
            continue;
        }
        if (a.z < -a.w || b.z < -b.w) {
            // Through the near plane: drawn whole for the rasteriser to clip, measured on the
            // part in front of it.
            const float t = (a.z + a.w) / ((a.z + a.w) - (b.z + b.w));
            const glm::vec4 near = a + t * (b - a);
            const glm::vec4& front = a.z < -a.w ? b : a;
            const glm::vec2 from = (glm::vec2(near) / near.w + 1.0f) * halfView;
            const glm::vec2 to = (glm::vec2(front) / front.w + 1.0f) * halfView;
            lines.push_back({{edge.corner[0], edge.corner[1]},
                             stepped(from, to) ? lengthInView(from, to, viewport) : 0.0f,
                             0.5f * (near.w + front.w)});
            continue;
        }
        const auto index = static_cast<std::uint32_t>(kept_.size());
        kept_.push_back(
            {edge,
             {{edge.corner[0], edge.corner[0], (glm::vec2(a) / a.w + 1.0f) * halfView, a.w, true},
              {edge.corner[1], edge.corner[1], (glm::vec2(b) / b.w + 1.0f) * halfView, b.w, true}},
             false});
        for (const std::uint32_t point : edge.point) {
            if (degree_[point] < 2) {
                at_[point][degree_[point]] = index;
            }
            degree_[point] = static_cast<std::uint8_t>(std::min(degree_[point] + 1, 255));
        }
    }
    // Runs start where edges do not simply continue one another; what is left are loops.
    for (std::size_t i = 0; i < kept_.size(); ++i) {
        for (int side = 0; side < 2 && !kept_[i].walked; ++side) {
            if (degree_[kept_[i].edge.point[side]] != 2) {
                walk(i, side, mesh);
                simplify(viewport, lines);
            }
        }
    }
    for (std::size_t i = 0; i < kept_.size(); ++i) {
        if (!kept_[i].walked) {
            if (walk(i, 0, mesh)) {
                startLoopAtACorner(mesh);
            }
            simplify(viewport, lines);
        }
    }
    for (const Kept& kept : kept_) {
        degree_[kept.edge.point[0]] = 0;
        degree_[kept.edge.point[1]] = 0;
    }
}

bool OutlineSimplifier::walk(std::size_t first, int from, const MeshEdges& mesh) {
    chain_.clear();
    std::size_t current = first;
    int side = from;
    chain_.push_back(kept_[current].ends[side]);
    while (true) {
        Kept& kept = kept_[current];
        kept.walked = true;
        chain_.push_back(kept.ends[1 - side]);
        const std::uint32_t point = kept.edge.point[1 - side];
        if (degree_[point] != 2) {
            return false;
        }
        const std::size_t next = at_[point][0] == current ? at_[point][1] : at_[point][0];
        if (kept_[next].walked) {
            return next == first; // Round a loop
        }
        side = kept_[next].edge.point[0] == point ? 0 : 1;
        Node& joint = chain_.back();
        joint.out = kept_[next].ends[side].out;
        joint.smooth = shadedAlike(mesh, joint.in, joint.out);
        current = next;
    }
}

void OutlineSimplifier::startLoopAtACorner(const MeshEdges& mesh) {
    // A loop walked from the middle of a straight side would split that side in two. The
    // point farthest from where the walk began is a corner of the loop.
    chain_.front().in = chain_.back().in;
    chain_.front().smooth = shadedAlike(mesh, chain_.front().in, chain_.front().out);
    chain_.pop_back(); // The start again
    std::size_t corner = 0;
    float farthest = 0.0f;
    for (std::size_t i = 1; i < chain_.size(); ++i) {
        const glm::vec2 away = chain_[i].pixel - chain_[0].pixel;
        if (glm::dot(away, away) > farthest) {
            farthest = glm::dot(away, away);
            corner = i;
        }
    }
    std::rotate(chain_.begin(), chain_.begin() + static_cast<std::ptrdiff_t>(corner), chain_.end());
    chain_.push_back(chain_.front());
}

void OutlineSimplifier::simplify(glm::vec2 viewport, std::vector<OutlineLine>& lines) const {
    const auto emit = [&](const Node& from, const Node& to) {
        const glm::vec2 span = to.pixel - from.pixel;
        if (glm::dot(span, span) >= shortest * shortest) {
            lines.push_back({{from.out, to.in},
                             stepped(from.pixel, to.pixel)
                                 ? lengthInView(from.pixel, to.pixel, viewport)
                                 : 0.0f,
                             0.5f * (from.depth + to.depth)});
        }
    };
    // Greedy: each line reaches as far along the run as it can while passing every corner it
    // skips within the tolerance, and through none where the shading changes (between two flat
    // faces), so that it is lit as the surface beside it all along.
    std::size_t start = 0;
    for (std::size_t end = 2; end < chain_.size(); ++end) {
        for (std::size_t skipped = start + 1; skipped < end; ++skipped) {
            if (!chain_[skipped].smooth ||
                distanceToSegment(chain_[skipped].pixel, chain_[start].pixel, chain_[end].pixel) >
                    tolerance) {
                emit(chain_[start], chain_[end - 1]);
                start = end - 1;
                break;
            }
        }
    }
    emit(chain_[start], chain_.back());
}

} // namespace nh::gl
