/*
 * Keeps the pages exclusive by comparing their active flags with showing_, the index left from the
 * previous frame. onStart() takes the first active page, or keeps index 0 when none is, and
 * onFrame() then settles every page to match showing_.
 */
#include "menu/PageGroup.h"

#include "platform/scene/ComponentRegistry.h"

#include <string_view>

namespace nh {

NH_REGISTER_COMPONENT(PageGroup);

void PageGroup::visitFields(FieldVisitor& v) {
    static constexpr std::array<std::string_view, pageCount> names{"Page1", "Page2", "Page3",
                                                                   "Page4"};
    for (std::size_t i = 0; i < pageCount; ++i) {
        v(names[i], pages[i]);
    }
}

void PageGroup::onStart() {
    for (std::size_t i = 0; i < pageCount; ++i) {
        if (pages[i]->activeSelf()) {
            showing_ = i;
            break;
        }
    }
}

void PageGroup::onFrame() {
    std::size_t next = showing_;
    // If several pages were opened at once, the highest index wins.
    for (std::size_t i = 0; i < pageCount; ++i) {
        if (i != showing_ && pages[i]->activeSelf()) {
            next = i; // a page opened since the last frame
        }
    }
    showing_ = next;
    for (std::size_t i = 0; i < pageCount; ++i) {
        pages[i]->setActive(i == showing_);
    }
}

} // namespace nh
