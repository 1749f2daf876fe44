// "gacha/list": the gachas of the lineup fixture on sale now, as the player sees them, and the
// player's gacha items.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/gacha_answers.h"

namespace localserver {
namespace {

void GachaList(Call& call) {
    const GachaState state = ReadGachaState(*call.player, call.fixtures);
    const std::int64_t today = ServerDay(call.fixtures, call.now);
    Json::JsonArray list;
    for (const LineupGacha& gacha : ReadLineup(call.fixtures)) {
        if (gacha.OnSale(call.now)) {
            list.push_back(Object(PlayerGachaRecord(gacha, state, today)));
        }
    }
    Put(call.response, "gachaList", Json::JsonValue(std::move(list)));
    Put(call.response, "itemMap", Object(ItemMapJson(state, call.player->userNo)));
}

const RegisterHandler gachaListHandler("gacha/list", Session::Needed, &GachaList);

}  // namespace
}  // namespace localserver
