#pragma once
#include <string_view>

// Settings that that no page sets at run time, fixed at build time
// and never changed at run time. Every address is a placeholder on a domain
// reserved for examples (RFC 2606); the ad unit is of the network's form but
// all zeros, so it names no real unit.
namespace book::settings {

// The AdMob ad unit: "ca-app-pub-", 16 digits, a slash and 10 digits (38 characters).
inline constexpr std::string_view kAdNetwork = "admob";
inline constexpr std::string_view kAdUnitId = "ca-app-pub-0000000000000000/0000000000";

// The engine build the book is certified on: four-digit year, point, build number.
inline constexpr std::string_view kCertifiedEngineBuild = "2027.2";
// The engine's download page, for the developer (simulator-only notice).
inline constexpr std::string_view kEngineDownloadPage = "https://engine.example.com/download";

// The menu's five links.
inline constexpr std::string_view kStoreAddress = "https://play.example.com";
inline constexpr std::string_view kSabrikLink = "https://play.example.com/store/apps/details?id=com.example.sabrik";
inline constexpr std::string_view kMardelLink = "https://play.example.com/store/apps/details?id=com.example.mardel";
inline constexpr std::string_view kKastelLink = "https://play.example.com/store/apps/details?id=com.example.kastel";
inline constexpr std::string_view kDeveloperLink = "https://play.example.com/store/apps/developer?id=Example+Maker";
inline constexpr std::string_view kWebSiteLink = "https://www.example.org/";

static_assert(kAdUnitId.size() == 38, "an AdMob ad unit identifier has 38 characters");
static_assert(kAdUnitId.substr(0, 11) == "ca-app-pub-" && kAdUnitId[27] == '/',
              "ad unit: the network's prefix, 16 digits, a slash, 10 digits");
static_assert(kCertifiedEngineBuild.size() > 5 && kCertifiedEngineBuild[4] == '.',
              "engine build: four-digit year, point, build number");

}  // namespace book::settings
