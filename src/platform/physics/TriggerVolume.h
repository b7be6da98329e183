#pragma once

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <vector>

namespace nh {

class PhysicsBody;

// A box, centred on its node and scaled with it (aligned with the world axes), that reports
// bodies entering it. Each frame it tests every active body against itself; a body that
// overlaps now and did not in its previous test has entered, and every enabled, active
// component on the volume's node hears onTriggerEnter(body). Bodies on its own node are not
// counted. A volume that becomes active again starts afresh: bodies already inside enter again.
class TriggerVolume final : public Component {
public:
    Vec3 size{1, 1, 1};

    bool overlaps(const PhysicsBody& body) const;

    void onActivate() override { inside_.clear(); }
    void onFrame() override;
    void visitFields(FieldVisitor& v) override;

private:
    std::vector<ObjectId> inside_; // the bodies that overlapped at the last test
};

} // namespace nh
