/*
 * Each frame, gathers the screen rectangles of the controls under the Own roots and tests them
 * against the other controls being drawn in the scene. onFrame() drives this: covered() gets the
 * rectangles from ownRects(), and show() writes the answer to the components' enabled flags.
 * Detection reads the node flags and hiding writes only the enabled flags, so hiding does not
 * change what is measured. hidden_ carries the last answer into the next frame.
 */
#include "menu/GiveWay.h"

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StaysShown.h"
#include "platform/ui/TouchLayer.h"

#include <algorithm>

namespace nh {

NH_REGISTER_COMPONENT(GiveWay);

namespace {

// The screen layout of a control that takes a place on screen, or null.
const ScreenLayout* layoutOf(const Component& c) {
    if (auto* p = dynamic_cast<const Panel*>(&c)) {
        return &p->layout;
    }
    if (auto* b = dynamic_cast<const Button*>(&c)) {
        return &b->layout;
    }
    if (auto* s = dynamic_cast<const Slider*>(&c)) {
        return &s->layout;
    }
    // A label without text, or one placed in the world, takes no place on screen and falls through
    // to null.
    if (auto* t = dynamic_cast<const TextLabel*>(&c); t && t->screenSpace && !t->text.empty()) {
        return &t->layout;
    }
    return nullptr;
}

// The comparisons are strict, so rectangles that only touch do not overlap: with a from 0 to 100
// and b starting at 100, 100 < 0 + 100 fails.
bool overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// The walk starts at the node itself, so a root counts as within its own subtree.
bool within(const SceneNode& node, const std::vector<Ref<SceneNode>>& roots) {
    for (const SceneNode* at = &node; at; at = at->parent()) {
        for (const auto& root : roots) {
            if (root.get() == at) {
                return true;
            }
        }
    }
    return false;
}

// The square a body of a radius at a place takes on screen, whichever way the camera's axes
// point (view fractions count from the bottom, screen rectangles from the top).
ScreenRect bodyRect(const Camera& camera, Vec3 at, float radius, int width, int height) {
    const Vec3 side = camera.node().right() * radius, up = camera.node().up() * radius;
    // The bounds start inside out so that the first edge point replaces them. A body wholly past
    // the right edge, at 1.2 to 1.4, keeps left at 1, so its rectangle still begins outside the
    // screen.
    float left = 1, right = 0, bottom = 1, top = 0;
    for (Vec3 edge : {at - side, at + side, at - up, at + up}) {
        const Vec3 seen = camera.worldToViewFraction(edge);
        left = std::min(left, seen.x);
        right = std::max(right, seen.x);
        bottom = std::min(bottom, seen.y);
        top = std::max(top, seen.y);
    }
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    // With a height of 1000, a body from 0.5 to 0.75 of the view gets top (1 - 0.75) * 1000 = 250
    // and height 250.
    return {static_cast<int>(left * w), static_cast<int>((1 - top) * h),
            static_cast<int>((right - left) * w), static_cast<int>((top - bottom) * h)};
}

// Goes into inactive children too; a visitor that cares must test the flag itself.
void forSubtree(const SceneNode& node, const auto& visit) {
    visit(node);
    for (const auto& child : node.children()) {
        forSubtree(*child, visit);
    }
}

} // namespace

void GiveWay::visitFields(FieldVisitor& v) {
    v("Own", Own);
    v("To", To);
    v("radius", radius, FieldLimits::atLeast(0));
    v("Panel", Panel);
}

std::vector<ScreenRect> GiveWay::ownRects() const {
    const int width = screenWidth(), height = screenHeight();
    std::vector<ScreenRect> own;
    for (const auto& root : Own) {
        if (!root.get() || !root->activeInHierarchy()) {
            continue;
        }
        // Its controls on their active nodes, drawn or not (while hidden, they are not).
        forSubtree(*root, [&](const SceneNode& n) {
            for (const auto& c : n.components()) {
                const ScreenLayout* layout = layoutOf(*c);
                // Testing the enabled flag here would make a hidden control vanish from the list,
                // so that it would be shown and hidden again on alternate frames.
                if (layout && n.activeInHierarchy()) {
                    own.push_back(layoutRect(*layout, width, height));
                }
            }
        });
        const Camera* camera = Camera::main(scene());
        if (radius > 0 && camera) {
            own.push_back(bodyRect(*camera, root->worldPosition(), radius, width, height));
        }
    }
    return own;
}

bool GiveWay::covered() const {
    const std::vector<ScreenRect> own = ownRects();
    const int width = screenWidth(), height = screenHeight();
    if (own.empty()) {
        return false;
    }
    // Once the idle menu has faded away only what stays shown still covers anything.
    const bool faded = uiOpacity() <= 0;
    // Inside the class, Panel names the member, so the component type needs its namespace.
    for (const Component* c : scene().componentsOf<TextLabel, nh::Panel, Button, Slider>()) {
        const ScreenLayout* layout = layoutOf(*c);
        // Own controls are left out, since each would otherwise cover itself. A control that
        // another GiveWay has disabled does not count either.
        if (!layout || !c->isActiveAndEnabled() || within(c->node(), Own) ||
            (!To.empty() && !within(c->node(), To)) || (faded && !StaysShown::covers(c->node()))) {
            continue;
        }
        const ScreenRect r = layoutRect(*layout, width, height);
        if (std::any_of(own.begin(), own.end(),
                        [&](const ScreenRect& o) { return overlap(o, r); })) {
            return true;
        }
    }
    return false;
}

// No earlier state is remembered: showing enables each matching component in the subtrees,
// including those on inactive nodes.
void GiveWay::show(bool shown) const {
    for (const auto& root : Own) {
        if (!root.get()) {
            continue;
        }
        forSubtree(*root, [&](const SceneNode& n) {
            for (const auto& c : n.components()) {
                // layoutOf() gives null for empty and world-space labels, so labels are tested
                // again by type; otherwise text set while hidden would appear.
                if (layoutOf(*c) || dynamic_cast<const TextLabel*>(c.get()) ||
                    dynamic_cast<const MeshRenderer*>(c.get())) {
                    c->setEnabled(shown);
                }
            }
        });
    }
}

void GiveWay::onFrame() {
    const SceneNode* panel = Panel.get();
    // An unbound Panel leaves the decision to covered(); a bound but closed one hides without
    // measuring anything.
    const bool hide = (panel && !panel->activeInHierarchy()) || covered();
    // While hidden, nodes that open under it (the guide's next phase) are hidden too.
    if (hide || hidden_) {
        // For hide going false, true, true, false, false, the writes are none, hide, hide, show,
        // none: the enabled flags are left alone while nothing covers.
        show(!hide);
    }
    hidden_ = hide;
}

} // namespace nh
