#pragma once

#include "app/StorePage.h"
#include "input/Key.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Opens the application's store page, the place for removing the adverts, on F14.
class RemoveAds final : public ScriptComponent {
public:
    static constexpr KeyCode removeAdsKey = Key::F14;
    static constexpr const char* address = storePageUri;

    void onFrame() override;
};

} // namespace nh
