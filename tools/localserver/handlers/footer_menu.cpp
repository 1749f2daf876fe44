/*
 * Copies the footer fixture and sets its `informationList` from the published notices, which are
 * filtered by IsBanner, sorted by BannerOrder and then copied in, so the fixture itself stays
 * unchanged.
 */
#include "tools/localserver/handlers/footer_menu.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/localserver/handlers/information_notices.h"

namespace localserver {
namespace {

// A notice without an order reads as 0, which IsBanner rejects.
std::int64_t BannerOrder(const Json::JsonObject& notice) {
    return IntegerAt(notice, "bannerOrderNum").value_or(0);
}

bool IsBanner(const Json::JsonObject& notice) {
    return BannerOrder(notice) > 0 && !TextAt(notice, "bannerImgId").value_or("").empty();
}

}  // namespace

Json::JsonValue FooterMenuRecord(const Call& call) {
    const Json::JsonObject* fixture = ObjectAt(call.fixtures.areaMap, "footerMenu");
    // Without the fixture the footer still goes out, holding only the list.
    Json::JsonObject footer = fixture != nullptr ? *fixture : Json::JsonObject{};
    std::vector<const Json::JsonObject*> banners = PublishedNotices(call);
    std::erase_if(banners, [](const Json::JsonObject* notice) { return !IsBanner(*notice); });
    // Stable, so notices of equal order keep their published sequence: orders 2, 1, 2 become 1,
    // first 2, second 2.
    std::stable_sort(banners.begin(), banners.end(),
                     [](const Json::JsonObject* a, const Json::JsonObject* b) {
                         return BannerOrder(*a) < BannerOrder(*b);
                     });
    Json::JsonArray list;
    for (const Json::JsonObject* notice : banners) {
        list.push_back(Object(*notice));
    }
    Put(footer, "informationList", Json::JsonValue(std::move(list)));
    return Object(std::move(footer));
}

}  // namespace localserver
