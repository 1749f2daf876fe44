/*
 * Reads a stage map's fixture, counts its stars, builds its info record and pays its star and
 * clear rewards. What keeps a reward from being paid twice is the caller's `toldStars` and
 * `isNewClear`: PayStageMapRewards does not look at its own paid mark, so the caller must store
 * the new star total and the clear along with the payment. The paid mark is there for
 * StageMapInfoRecord, which shows it as `isGot`.
 */
#include "tools/localserver/handlers/stage_map_rewards.h"

#include "tools/localserver/handlers/stage_map_modes.h"
#include "tools/localserver/player.h"
#include "tools/localserver/present_grant.h"

namespace localserver {
namespace {

constexpr const char* kClearPaidKey = "stageMapClearPaid";

// A missing map or list gives an empty array, so the answer has the key either way.
Json::JsonValue Copied(const Json::JsonObject* map, const char* key) {
    return Json::JsonValue(map != nullptr && ArrayAt(*map, key) ? *ArrayAt(*map, key)
                                                                : Json::JsonArray{});
}

// An item without a type, or with a quantity of zero or less, pays nothing. Coins, gems and hearts
// are credited to the player directly; other types go through GrantPresent.
void Pay(Call& call, const Json::JsonObject& item) {
    const std::string itemType = TextAt(item, "itemType").value_or("none");
    const std::int64_t qty = IntegerAt(item, "qty").value_or(0);
    if (itemType == "none" || qty <= 0) {
        return;
    }
    if (itemType == "coin" || itemType == "gem" || itemType == "heart") {
        call.player->Credit(itemType, qty);
    } else {
        GrantPresent(*call.player, item, "G_present_reason_stagemap", call.now);
    }
}

}  // namespace

// The result points into the fixtures and is null when no entry has the id, so callers check it
// before reading a field.
const Json::JsonObject* StageMapFixture(const Fixtures& fixtures, std::string_view stagemapId) {
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(fixtures.puzzle, "stageMaps"))) {
        const Json::JsonObject* map = value.As<Json::JsonObject>();
        if (map != nullptr && TextAt(*map, "stagemapId") == stagemapId) {
            return map;
        }
    }
    return nullptr;
}

// `now` sums the stars on the player's records, while `max` counts the star challenges in the
// fixture, on locked stages too. Two stages with 3 and 2 star challenges, of which the player
// reached 2 and 0, give 2 of 5.
MapStars CountMapStars(const std::vector<StageRecord>& records) {
    MapStars stars;
    for (const StageRecord& record : records) {
        stars.now += record.stars;
        for (const Json::JsonValue& value : ItemsOf(ArrayAt(*record.stage, "challengeList"))) {
            const Json::JsonObject* challenge = value.As<Json::JsonObject>();
            stars.max +=
                challenge != nullptr && TextAt(*challenge, "challengeType") == "star" ? 1 : 0;
        }
    }
    return stars;
}

// A map without a target gives 0, which a star count of 0 already meets.
std::int64_t HardOpenStarCount(const Fixtures& fixtures, std::string_view stagemapId) {
    const Json::JsonObject* map = StageMapFixture(fixtures, stagemapId);
    return map != nullptr ? IntegerAt(*map, "hardOpenStarCount").value_or(0) : 0;
}

std::string StageMapNameMsgId(const Fixtures& fixtures, std::string_view stagemapId) {
    const Json::JsonObject* map = StageMapFixture(fixtures, stagemapId);
    return map != nullptr ? TextAt(*map, "stageMapNameMsgId").value_or("") : "";
}

Json::JsonObject StageMapInfoRecord(const Fixtures& fixtures, const Player& player,
                                    std::string_view stagemapId, MapStars stars) {
    const Json::JsonObject* map = StageMapFixture(fixtures, stagemapId);
    const Json::JsonObject* paid = ObjectAt(player.belongings, kClearPaidKey);
    // The mark is one per map and only its presence counts, so all clear rewards of the map show
    // the same `isGot`.
    const bool isClearRewardPaid = paid != nullptr && paid->Find(stagemapId) != nullptr;
    Json::JsonArray clearRewards;
    for (const Json::JsonValue& item :
         ItemsOf(map != nullptr ? ArrayAt(*map, "clearRewardList") : nullptr)) {
        Json::JsonObject reward;
        Put(reward, "isGot", Flag(isClearRewardPaid));
        Put(reward, "itemData", item);
        clearRewards.push_back(Object(std::move(reward)));
    }
    Json::JsonObject info;
    Put(info, "stageMapId", Text(std::string(stagemapId)));
    Put(info, "stageMapNameMsgId", Text(StageMapNameMsgId(fixtures, stagemapId)));
    Put(info, "partNameMsgId",
        Text(map != nullptr ? TextAt(*map, "partNameMsgId").value_or("") : ""));
    Put(info, "stageMapClearRewardList", Json::JsonValue(std::move(clearRewards)));
    Put(info, "bonusCharaDataList", Copied(map, "bonusCharaDataList"));
    Put(info, "nowStarCount", Integer(stars.now));
    Put(info, "maxStarCount", Integer(stars.max));
    Put(info, "starRewardList", Copied(map, "starRewardList"));
    Put(info, "bonusSceneCardList", Copied(map, "bonusSceneCardList"));
    const StageMapModes modes = ModesOf(fixtures, player, stagemapId);
    // The hard map itself has no hard mode to open.
    const bool isShowHardTab = modes.HasHardMode() && modes.normalStagemapId == stagemapId;
    Put(info, "isShowHardTab", Flag(isShowHardTab));
    // These three keys are present only when the tab is shown. The numerator is the plain star
    // count, not capped at the denominator.
    if (isShowHardTab) {
        Put(info, "isHardOpenCondition1Cleared", Flag(modes.isNormalCleared));
        Put(info, "hardOpenCondition2Numerator", Integer(modes.stars));
        Put(info, "hardOpenCondition2Denominator", Integer(modes.neededStars));
    }
    return info;
}

// Pays what became due since the last call and returns the paid entries as the news to show. It
// writes to the player's belongings directly, under a key of its own, so a caller holding a copy
// of another entry can still put that back afterwards.
Json::JsonObject PayStageMapRewards(Call& call, std::string_view stagemapId, MapStars stars,
                                    std::int64_t toldStars, bool isNewClear) {
    const Json::JsonObject* map = StageMapFixture(call.fixtures, stagemapId);
    Json::JsonArray starRewards;
    for (const Json::JsonValue& value :
         ItemsOf(map != nullptr ? ArrayAt(*map, "starRewardList") : nullptr)) {
        const Json::JsonObject* reward = value.As<Json::JsonObject>();
        const Json::JsonObject* item = reward ? ObjectAt(*reward, "itemData") : nullptr;
        const std::int64_t count = reward ? IntegerAt(*reward, "starCount").value_or(0) : 0;
        // A star reward is due when its count lies above the told total and not above the present
        // one. With 5 told and 12 now, of rewards at 5, 10 and 15 only the one at 10 is paid; the
        // one at 5 was due in an earlier call.
        if (item != nullptr && count > toldStars && count <= stars.now) {
            Pay(call, *item);
            starRewards.push_back(value);
        }
    }
    Json::JsonArray clearRewards;
    for (const Json::JsonValue& value :
         ItemsOf(isNewClear && map != nullptr ? ArrayAt(*map, "clearRewardList") : nullptr)) {
        if (const Json::JsonObject* item = value.As<Json::JsonObject>()) {
            Pay(call, *item);
            clearRewards.push_back(value);
        }
    }
    // The mark is set on a new clear even if the map lists no clear rewards. StageMapInfo builds
    // its info record after this call, so a clear paid just now already shows as got there.
    if (isNewClear) {
        Json::JsonObject paid = ObjectAt(call.player->belongings, kClearPaidKey)
                                    ? *ObjectAt(call.player->belongings, kClearPaidKey)
                                    : Json::JsonObject{};
        Put(paid, std::string(stagemapId), Flag(true));
        Put(call.player->belongings, kClearPaidKey, Object(std::move(paid)));
    }
    Json::JsonObject clearInfo;
    Put(clearInfo, "starRewardList", Json::JsonValue(std::move(starRewards)));
    Put(clearInfo, "stageMapClearRewardList", Json::JsonValue(std::move(clearRewards)));
    return clearInfo;
}

}  // namespace localserver
