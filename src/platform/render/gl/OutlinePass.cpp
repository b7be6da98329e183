#include "platform/render/gl/OutlinePass.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>

namespace nh::gl {

OutlinePass::OutlinePass() {
    glGenBuffers(1, &buffer_);
}

OutlinePass::~OutlinePass() {
    glDeleteBuffers(1, &buffer_);
}

void OutlinePass::draw(const render::RenderFrame& frame, std::span<const std::size_t> opaque,
                       const glm::mat4& viewProjection, glm::vec2 viewport, SurfacePass& surfaces,
                       ProceduralAssets& assets) {
    // Worked out afresh each frame: a swaying tree turns its outline, and testing the faces
    // of every mesh against the eye costs less than keeping track of what moved.
    lines_.clear();
    runs_.clear();
    for (const std::size_t index : opaque) {
        const render::MeshDraw& mesh = frame.meshes[index];
        const glm::vec3 eye =
            glm::vec3(glm::affineInverse(mesh.world) * glm::vec4(frame.camera.position, 1.0f));
        const MeshEdges& edges = assets.mesh(mesh.mesh, mesh.terrain).edges();
        outline_.clear();
        edges.appendOutline(eye, outline_);
        const std::size_t first = lines_.size();
        simplifier_.append(outline_, edges, viewProjection * mesh.world, viewport, lines_);
        if (lines_.size() > first) {
            runs_.push_back({index, first, lines_.size() - first});
        }
    }
    choose(frame.lighting.fogDensity);
    if (runs_.empty()) {
        return;
    }
    // Bound to a target no vertex array holds, so that no mesh's triangles are unbound; new
    // storage each frame, so that the upload never waits for the last frame's drawing.
    glBindBuffer(GL_COPY_WRITE_BUFFER, buffer_);
    glBufferData(GL_COPY_WRITE_BUFFER,
                 static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_COPY_WRITE_BUFFER, 0);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glLineWidth(1.0f);
    for (const Run& run : runs_) {
        surfaces.drawLines(frame.meshes[run.mesh], buffer_, run.first,
                           static_cast<GLsizei>(run.count));
    }
    glDisable(GL_LINE_SMOOTH);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void OutlinePass::choose(float fogDensity) {
    chosen_.assign(lines_.size(), 0);
    spent_ = 0.0f;
    for (const OutlineLine& line : lines_) {
        spent_ += line.pixels > 0.0f ? line.pixels + perLinePixels : 0.0f;
    }
    if (spent_ <= budgetPixels) {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            chosen_[i] = lines_[i].pixels > 0.0f ? 1 : 0;
        }
    } else {
        chooseClearest(fogDensity);
    }
    indices_.clear();
    std::size_t runsKept = 0;
    for (const Run& run : runs_) {
        const std::size_t first = indices_.size();
        for (std::size_t i = run.first; i < run.first + run.count; ++i) {
            if (chosen_[i] != 0) {
                indices_.push_back(lines_[i].corner[0]);
                indices_.push_back(lines_[i].corner[1]);
            }
        }
        if (indices_.size() > first) {
            runs_[runsKept++] = {run.mesh, first, indices_.size() - first};
        }
    }
    runs_.resize(runsKept);
}

void OutlinePass::chooseClearest(float fogDensity) {
    // What a line shows for what it costs: its pixels, as clear as the fog leaves them, per
    // pixel drawn.
    priority_.resize(lines_.size());
    order_.resize(lines_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const float fog = fogDensity * lines_[i].depth;
        priority_[i] = lines_[i].pixels * std::exp(-fog * fog) / (lines_[i].pixels + perLinePixels);
        order_[i] = static_cast<std::uint32_t>(i);
    }
    std::sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
        return priority_[a] > priority_[b] || (priority_[a] == priority_[b] && a < b);
    });
    spent_ = 0.0f;
    for (const std::uint32_t line : order_) {
        const float cost = lines_[line].pixels + perLinePixels;
        if (lines_[line].pixels <= 0.0f || spent_ + cost > budgetPixels) {
            continue; // A shorter line further down may still fit
        }
        spent_ += cost;
        chosen_[line] = 1;
    }
}

} // namespace nh::gl
