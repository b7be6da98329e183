/*
 * Polls the rating key per frame and hands the device both store addresses, app address first.
 */
#include "app/RateLink.h"

#include "platform/device/Device.h"
#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(RateLink);

void RateLink::onFrame() {
    if (keyInput(rateKey)) {
        device().openUri(address, storeWebPageUri);
    }
}

} // namespace nh
