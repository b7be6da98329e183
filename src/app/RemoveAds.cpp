/*
 * Polls the advert-removal key per frame and hands the device both store addresses, app address
 * first.
 */
#include "app/RemoveAds.h"

#include "platform/device/Device.h"
#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(RemoveAds);

void RemoveAds::onFrame() {
    if (keyInput(removeAdsKey)) {
        device().openUri(address, storeWebPageUri);
    }
}

} // namespace nh
