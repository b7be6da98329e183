#pragma once

#include "app/StorePage.h"
#include "input/Key.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Opens the application's store page, the place for rating the application, on F13.
class RateLink final : public ScriptComponent {
public:
    static constexpr KeyCode rateKey = Key::F13;
    static constexpr const char* address = storePageUri;

    void onFrame() override;
};

} // namespace nh
