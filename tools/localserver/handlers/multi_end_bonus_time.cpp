// "multi/endBonusTime": pays what the bonus game earned, once per room play. The coins and
// points may be at most the bonus time's worth at the tuning's rates, and the chests only
// those the start of the bonus issued; an end without a bonus game pays nothing and is
// accepted. A second end pays nothing.
#include <algorithm>
#include <map>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/multi_bonus.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

// The belongings key under which the player's points add up over all room plays.
constexpr const char* kPointKey = "multiPoint";

// The chests broken, by id and how many; none when the list is not one of ids.
std::optional<std::map<std::string, std::int32_t>> Broken(const Json::JsonObject& body) {
    std::map<std::string, std::int32_t> broken;
    const Json::JsonValue* list = body.Find("chestList");
    // A missing or null list means that no chest was broken, which is a valid end. A list of
    // another type, or one holding something other than text, gives no value and the end is
    // refused.
    if (list == nullptr || list->IsNull()) {
        return broken;
    }
    const Json::JsonArray* ids = list->As<Json::JsonArray>();
    if (ids == nullptr) {
        return std::nullopt;
    }
    for (const Json::JsonValue& id : *ids) {
        const std::string* text = id.As<std::string>();
        if (text == nullptr) {
            return std::nullopt;
        }
        // The client names a chest once for each one broken, so the ids "a", "b", "a" become a: 2
        // and b: 1.
        ++broken[*text];
    }
    return broken;
}

// Compares by id and count: with two of "a" issued, one or two broken pass, while three, or an id
// that was never issued, fail. An empty map passes.
bool Issued(const MultiplayerLedger::Play& play,
            const std::map<std::string, std::int32_t>& broken) {
    return std::all_of(broken.begin(), broken.end(), [&](const auto& chest) {
        const auto issued =
            std::find_if(play.chests.begin(), play.chests.end(),
                         [&](const IssuedChest& c) { return c.chestId == chest.first; });
        return issued != play.chests.end() && chest.second <= issued->qty;
    });
}

void MultiEndBonusTime(Call& call) {
    // The play is looked up by the player's own number, and the pointer refers to the ledger's
    // entry, so setting paid below is remembered for the next call.
    MultiplayerLedger::Play* play =
        call.multiplayer != nullptr ? call.multiplayer->PlayOf(call.player->userNo) : nullptr;
    if (play == nullptr) {
        call.Fail("multiPlayClosed");
        return;
    }
    const Json::JsonObject& bonus = MultiBonusTuning(call.fixtures.multiplayerRoom);
    // Without a started bonus the time is zero, which makes both limits below zero, so that only
    // an end claiming no coins and no points gets through.
    const std::int64_t seconds = play->bonusStarted ? play->bonusSeconds : 0;
    // A missing amount becomes -1 and is refused below; it is not taken as zero.
    const std::int64_t coin = IntegerAt(call.body, "coin").value_or(-1);
    const std::int64_t point = IntegerAt(call.body, "point").value_or(-1);
    const auto broken = Broken(call.body);
    // The limits grow with the issued time: at 30 seconds and a coinPerSecondMax of 5, 150 coins
    // pass and 151 are refused. A rate missing from the tuning allows nothing. The whole claim is
    // checked before anything is credited, so a refusal leaves the player and the play unchanged.
    if (coin < 0 || point < 0 || !broken ||
        coin > seconds * IntegerAt(bonus, "coinPerSecondMax").value_or(0) ||
        point > seconds * IntegerAt(bonus, "pointPerSecondMax").value_or(0) ||
        !Issued(*play, *broken)) {
        call.note = "bonus refused";
        call.Fail("multiResultRefused");
        return;
    }
    Player& player = *call.player;
    // Read before the payment sets the flag, because the answer below still needs to know whether
    // this very call paid.
    const bool pays = !play->paid;
    Json::JsonArray items;
    if (pays) {
        player.Credit("coin", coin);
        Put(player.belongings, kPointKey,
            Integer(IntegerAt(player.belongings, kPointKey).value_or(0) + point));
        const Json::JsonObject* kinds = ObjectAt(bonus, "chests");
        for (const auto& [id, count] : *broken) {
            const Json::JsonObject* kind = kinds != nullptr ? ObjectAt(*kinds, id) : nullptr;
            // A chest whose id the tuning does not describe gives no item and no credit, but the
            // others are still paid.
            if (kind == nullptr) {
                continue;
            }
            const std::string type = TextAt(*kind, "itemType").value_or("");
            // The tuning's quantity is for one chest: 3 per chest with two broken credits 6 in a
            // single item row.
            const std::int64_t qty = IntegerAt(*kind, "qty").value_or(0) * count;
            player.Credit(type, qty);
            Json::JsonObject item;
            Put(item, "chestId", Text(id));
            Put(item, "rarity", Integer(IntegerAt(*kind, "rarity").value_or(0)));
            Put(item, "itemType", Text(type));
            Put(item, "itemId", Text(TextAt(*kind, "itemId").value_or("")));
            Put(item, "qty", Integer(qty));
            items.push_back(Object(std::move(item)));
        }
        // Set even when nothing was earned. It also closes the play for multi/startBonusTime,
        // which refuses a paid play.
        play->paid = true;
    }
    // The room's own results are answered on every accepted end. A repeated one differs in its
    // zero coins and points and its empty item list.
    const RoomPlay& room = play->room;
    Put(call.response, "totalScore", Integer(room.totalScore));
    Put(call.response, "score", Integer(room.score));
    Put(call.response, "bigFuboBurst", Integer(room.bigFuboBurst));
    Put(call.response, "bigFuboHit", Integer(room.bigFuboHit));
    Put(call.response, "supportCount", Integer(room.supportCount));
    Put(call.response, "coin", Integer(pays ? coin : 0));
    Put(call.response, "point", Integer(pays ? point : 0));
    Put(call.response, "chestItemList", Json::JsonValue(std::move(items)));
    Put(call.response, "commonChestItemList", Json::JsonValue(Json::JsonArray{}));
    if (!pays) {
        call.note = "already paid";
    }
}

const RegisterHandler multiEndBonusTimeHandler("multi/endBonusTime", Session::Needed,
                                               &MultiEndBonusTime);

}  // namespace
}  // namespace localserver
