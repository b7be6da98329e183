#pragma once

namespace nh {

// The application's own page in the store, opened by the rating and advert-removal links.
inline constexpr const char* storePageUri = "market://details?id=com.K.Orlan.NightHush";

} // namespace nh
