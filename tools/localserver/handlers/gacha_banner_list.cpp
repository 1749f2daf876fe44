// "gacha/bannerList": the gachas of the lineup on sale now that the selection popup shows as
// banners (`isShowPickupBanner`), in the lineup's order.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/gacha_lineup.h"

namespace localserver {
namespace {

void GachaBannerList(Call& call) {
    Json::JsonArray ids;
    for (const LineupGacha& gacha : ReadLineup(call.fixtures)) {
        const Json::JsonValue* pickup = gacha.record->Find("isShowPickupBanner");
        if (gacha.OnSale(call.now) && pickup && pickup->As<bool>() && *pickup->As<bool>()) {
            ids.push_back(Text(gacha.gachaId));
        }
    }
    Put(call.response, "bannerGachaIdList", Json::JsonValue(std::move(ids)));
}

const RegisterHandler gachaBannerListHandler("gacha/bannerList", Session::Needed, &GachaBannerList);

}  // namespace
}  // namespace localserver
