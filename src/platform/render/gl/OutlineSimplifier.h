#pragma once

#include "platform/render/gl/MeshEdges.h"

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace nh::gl {

// A line to draw over a mesh's outline.
struct OutlineLine {
    std::uint32_t corner[2]; // Vertex indices of its ends
    float pixels;            // Length within the view; 0 when it runs along a row or column
    float depth;             // Of its middle, in world units along the view
};

// Turns a mesh's outline edges into the few lines worth drawing: a software rasteriser pays
// for every line it is given (about half a microsecond before a pixel is drawn), so edges
// outside the view go, runs of edges that lie along one line on screen become one line, and
// what is left shorter than a pixel or two goes too. A line along a row or a column of pixels
// has no steps to soften; it is kept, with no length, for the budget to pass over.
class OutlineSimplifier {
public:
    static constexpr float tolerance = 0.5f; // Pixels a merged line may pass from a corner
    static constexpr float shortest = 1.5f;  // Pixels; a shorter line has no steps to soften

    // toClip: from the mesh's coordinates to clip space; viewport in pixels.
    void append(std::span<const OutlineEdge> outline, const MeshEdges& mesh,
                const glm::mat4& toClip, glm::vec2 viewport, std::vector<OutlineLine>& lines);

private:
    struct Node {
        // Where two edges of a run meet, each has its own corner there (flat-shaded faces
        // have corners of their own): a line ending here is lit as the edge coming in, one
        // starting here as the edge going out.
        std::uint32_t in;
        std::uint32_t out;
        glm::vec2 pixel;
        float depth;
        bool smooth; // in and out are shaded alike, so a line may pass through
    };
    struct Kept {
        OutlineEdge edge;
        Node ends[2];
        bool walked;
    };

    // Fills chain_ with the run of edges from `first`'s `from` end; true if it closed a loop.
    bool walk(std::size_t first, int from, const MeshEdges& mesh);
    void startLoopAtACorner(const MeshEdges& mesh);
    void simplify(glm::vec2 viewport, std::vector<OutlineLine>& lines) const;

    std::vector<Kept> kept_;
    std::vector<std::uint8_t> degree_;             // By point: kept edges meeting there
    std::vector<std::array<std::uint32_t, 2>> at_; // By point: the first two of them
    std::vector<Node> chain_;
};

} // namespace nh::gl
