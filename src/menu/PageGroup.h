#pragma once

#include "platform/scene/ScriptComponent.h"

#include <array>

namespace nh {

// Makes the scene list's pages, which their page keys toggle one by one, page: when a page has
// been opened, the others close; when the page showing has been toggled off, it opens again,
// so that one page always shows, in the same place. It acts on the frame after the keys, when
// the page toggles of that frame have all been made, whatever the order of the frame hooks.
class PageGroup final : public ScriptComponent {
public:
    static constexpr std::size_t pageCount = 4;

    std::array<Ref<SceneNode>, pageCount> pages; // Page1 … Page4

    void visitFields(FieldVisitor& v) override;
    void onStart() override;
    void onFrame() override;

private:
    std::size_t showing_ = 0; // the page that showed last
};

} // namespace nh
