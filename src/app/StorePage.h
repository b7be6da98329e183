#pragma once

namespace nh {

// The application's own page in the store, opened by the rating and advert-removal links.
inline constexpr const char* storePageUri = "market://details?id=com.K.Orlan.NightHush";
// The same page of the same store on the web, opened where nothing handles the store's scheme
// (a desktop without the store's application).
inline constexpr const char* storeWebPageUri =
    "https://play.google.com/store/apps/details?id=com.K.Orlan.NightHush";

} // namespace nh
