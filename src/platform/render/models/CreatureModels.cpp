#include "platform/render/models/CreatureModels.h"

#include "platform/render/models/ModelBuilder.h"

#include <array>
#include <glm/gtc/matrix_transform.hpp>

namespace nh::models {

MeshData CreatureModels::bird() {
    ModelBuilder b;
    b.blob({0, 0, 0}, {0.2f, 0.19f, 0.4f}, 1, 0.04f, 1);
    b.blob({0, 0.14f, 0.36f}, {0.15f, 0.15f, 0.16f}, 1, 0.03f, 2);
    const std::array<glm::vec2, 2> beak{{{0.05f, 0.0f}, {0.0f, 0.16f}}};
    b.place(glm::rotate(glm::translate(glm::mat4(1.0f), {0, 0.12f, 0.49f}), glm::radians(90.0f),
                        {1, 0, 0}));
    b.lathe(beak, 5);
    b.place(glm::mat4(1.0f));
    const glm::vec3 root(0, 0.04f, -0.32f);
    b.sheet(root, {-0.16f, 0.1f, -0.78f}, {0, 0.09f, -0.7f});
    b.sheet(root, {0, 0.09f, -0.7f}, {0.16f, 0.1f, -0.78f});
    return b.finishSmooth();
}

MeshData CreatureModels::wing() {
    ModelBuilder b;
    const glm::vec3 front(0, 0, 0.16f), back(0, 0, -0.16f);
    const glm::vec3 elbow(0.42f, 0.05f, 0.06f), elbowBack(0.42f, 0.04f, -0.24f);
    const glm::vec3 tip(0.8f, 0.02f, -0.3f);
    b.sheet(back, elbowBack, elbow);
    b.sheet(back, elbow, front);
    b.sheet(elbowBack, tip, elbow);
    return b.finish();
}

MeshData CreatureModels::whale() {
    ModelBuilder b;
    // Tail stock to snout along the lathe's axis, then laid along x.
    const std::array<glm::vec2, 9> profile{{{0.0f, 0.0f},
                                            {0.025f, 0.04f},
                                            {0.045f, 0.15f},
                                            {0.08f, 0.32f},
                                            {0.115f, 0.52f},
                                            {0.125f, 0.7f},
                                            {0.11f, 0.86f},
                                            {0.07f, 0.96f},
                                            {0.0f, 1.0f}}};
    glm::mat4 body = glm::translate(glm::mat4(1.0f), {-0.5f, 0, 0});
    body = glm::rotate(body, glm::radians(-90.0f), {0, 0, 1});
    body = glm::scale(body, {0.85f, 1.0f, 1.0f}); // Deeper than wide after the turn
    b.place(body);
    b.lathe(profile, 10, 0.03f, 7);
    b.place(glm::mat4(1.0f));
    // Flukes spread either side of the tail, raised in mid-stroke: level ones would be edge-on,
    // and so invisible, in the side view the whale is mostly seen in.
    const glm::vec3 stock(-0.48f, 0, 0);
    for (float side : {-1.0f, 1.0f}) {
        b.sheet(stock, {-0.57f, 0.08f, 0.2f * side}, {-0.63f, 0.1f, 0.05f * side});
        b.sheet(stock, {-0.5f, 0.035f, 0.12f * side}, {-0.57f, 0.08f, 0.2f * side});
        // Long pectoral fins, swept back and down.
        const glm::vec3 root(0.2f, -0.06f, 0.09f * side), tip(-0.04f, -0.15f, 0.36f * side);
        b.sheet(root, {0.12f, -0.07f, 0.11f * side}, tip);
        b.sheet(root, tip, {0.02f, -0.14f, 0.36f * side});
    }
    // A small dorsal fin.
    b.triangle({-0.22f, 0.07f, 0}, {-0.12f, 0.1f, 0}, {-0.2f, 0.13f, 0});
    return b.finishSmooth();
}

MeshData CreatureModels::frog() {
    ModelBuilder b;
    b.blob({0, 0.22f, -0.05f}, {0.34f, 0.22f, 0.4f}, 1, 0.05f, 1, 0.0f);
    b.blob({0, 0.28f, 0.26f}, {0.28f, 0.16f, 0.2f}, 1, 0.04f, 2);
    for (float side : {-1.0f, 1.0f}) {
        b.blob({0.15f * side, 0.42f, 0.3f}, {0.085f, 0.08f, 0.085f}, 0, 0.0f, 3);
        b.blob({0.33f * side, 0.11f, -0.14f}, {0.13f, 0.11f, 0.3f}, 1, 0.05f, 4, 0.0f);
        b.blob({0.21f * side, 0.06f, 0.36f}, {0.07f, 0.06f, 0.12f}, 0, 0.0f, 5, 0.0f);
    }
    return b.finishSmooth();
}

} // namespace nh::models
