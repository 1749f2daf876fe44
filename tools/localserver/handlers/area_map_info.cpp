// "areaMap/info": the home screen of content/server/area_map.json, computed from the player's
// own record. A building stands open once the server's record holds every stage of its key map
// cleared (a building without a key map from the start); the maps and play icons of an open
// building are shown. What is new (`new_open`, `isNewOpen`) is reported once: the answer
// remembers it in the player's belongings, so that neither a second call nor a restart shows it
// again. So are the pop-up notices, the rankings' rewards and promotions, and the clear of every
// stage.
#include <algorithm>
#include <string>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/area_map_fubos.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/handlers/footer_menu.h"
#include "tools/localserver/handlers/information_notices.h"
#include "tools/localserver/handlers/introduction_data.h"
#include "tools/localserver/handlers/profile_records.h"
#include "tools/localserver/handlers/puzzle_play.h"
#include "tools/localserver/handlers/ranking_classes.h"
#include "tools/localserver/handlers/ranking_period_rewards.h"
#include "tools/localserver/handlers/user_voices.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/login_bonus_store.h"

namespace localserver {
namespace {

constexpr const char* kShownKey = "areaMapShown";
constexpr const char* kAllClearedToldKey = "allStagesClearedTold";

struct StageCounts {
    std::int64_t cleared = 0;
    std::int64_t stages = 0;
};

StageCounts CountStages(const Call& call, std::string_view stagemapId) {
    const Json::JsonArray* stages = ArrayAt(call.fixtures.puzzle, "stages");
    const Json::JsonObject* cleared = PuzzleStagesCleared(*call.player);
    StageCounts counts;
    for (const Json::JsonValue& value : ItemsOf(stages)) {
        const Json::JsonObject* stage = value.As<Json::JsonObject>();
        if (stage == nullptr || TextAt(*stage, "stagemapId") != stagemapId) {
            continue;
        }
        ++counts.stages;
        const std::string stageId = TextAt(*stage, "stageId").value_or("");
        if (cleared != nullptr && cleared->Find(stageId) != nullptr) {
            ++counts.cleared;
        }
    }
    return counts;
}

// Whether every stage of the server's stage master is cleared; told once, the first arrival
// after the last clear.
bool TellAllStagesCleared(Player& player, const Call& call) {
    const Json::JsonObject* cleared = PuzzleStagesCleared(player);
    const Json::JsonArray& stages = ItemsOf(ArrayAt(call.fixtures.puzzle, "stages"));
    const bool all =
        !stages.empty() && std::all_of(stages.begin(), stages.end(), [&](const Json::JsonValue& v) {
            const Json::JsonObject* stage = v.As<Json::JsonObject>();
            return stage != nullptr && cleared != nullptr &&
                   cleared->Find(TextAt(*stage, "stageId").value_or("")) != nullptr;
        });
    const Json::JsonValue* told = player.belongings.Find(kAllClearedToldKey);
    if (!all || (told != nullptr && told->As<bool>() != nullptr && *told->As<bool>())) {
        return false;
    }
    Put(player.belongings, kAllClearedToldKey, Flag(true));
    return true;
}

// A map with no stages on the server is never cleared.
bool IsMapCleared(const Call& call, std::string_view stagemapId) {
    const StageCounts counts = CountStages(call, stagemapId);
    return counts.stages > 0 && counts.cleared == counts.stages;
}

Json::JsonObject Progress(const Call& call, std::string_view stagemapId) {
    const StageCounts counts = CountStages(call, stagemapId);
    Json::JsonObject progress;
    Put(progress, "stageClearCount", Integer(counts.cleared));
    Put(progress, "stageCount", Integer(counts.stages));
    Put(progress, "stageChanllengeClearCount", Integer(0));
    Put(progress, "stageChanllengeCount", Integer(0));
    return progress;
}

// The fixture's entries of `listKey` as objects.
std::vector<const Json::JsonObject*> Entries(const Call& call, std::string_view listKey) {
    std::vector<const Json::JsonObject*> entries;
    const Json::JsonArray* list = ArrayAt(call.fixtures.areaMap, listKey);
    if (list == nullptr) {
        return entries;
    }
    for (const Json::JsonValue& value : *list) {
        if (const Json::JsonObject* entry = value.As<Json::JsonObject>()) {
            entries.push_back(entry);
        }
    }
    return entries;
}

// Whether the id was shown before under `kind`; marks it shown from now on.
bool ShownBefore(Json::JsonObject& shown, std::string_view kind, const std::string& id) {
    Json::JsonObject ids = ObjectAt(shown, kind) ? *ObjectAt(shown, kind) : Json::JsonObject{};
    const bool before = ids.Find(id) != nullptr;
    if (!before) {
        Put(ids, id, Flag(true));
        Put(shown, kind, Object(std::move(ids)));
    }
    return before;
}

void Copy(Json::JsonObject& to, const Json::JsonObject& from,
          std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (const Json::JsonValue* value = from.Find(key)) {
            Put(to, key, *value);
        }
    }
}

void AreaMapInfo(Call& call) {
    if (call.player->introductionProgress < IntroductionProgress::download_finished) {
        // The home screen opens only once the first download is done.
        call.Fail("badRequest");
        return;
    }
    Player& player = *call.player;
    Json::JsonObject shown = ObjectAt(player.belongings, kShownKey)
                                 ? *ObjectAt(player.belongings, kShownKey)
                                 : Json::JsonObject{};

    Json::JsonObject openBuildings;
    Json::JsonArray buildingList;
    for (const Json::JsonObject* fixture : Entries(call, "buildings")) {
        const std::string id = TextAt(*fixture, "areaMapBuildingId").value_or("");
        const std::string key = TextAt(*fixture, "openKeyStageMapId").value_or("");
        const bool open = key.empty() || IsMapCleared(call, key);
        const char* status = "not_open";
        if (open) {
            Put(openBuildings, id, Flag(true));
            status = ShownBefore(shown, "buildings", id) ? "open" : "new_open";
        }
        Json::JsonObject building;
        Copy(building, *fixture,
             {"areaMapBuildingId", "areaMapBuildingName", "openKeyStageMapName", "playOpenSeWait",
              "orderNum"});
        Put(building, "areaMapBuildingStatus", Text(status));
        buildingList.push_back(Object(std::move(building)));
    }

    Json::JsonArray stageMapIconList;
    std::string newStageMapId;
    std::int64_t newestOrder = 0;
    for (const Json::JsonObject* fixture : Entries(call, "stageMaps")) {
        if (openBuildings.Find(TextAt(*fixture, "buildingId").value_or("")) == nullptr) {
            continue;
        }
        const std::string id = TextAt(*fixture, "stageMapId").value_or("");
        const std::string hardId = TextAt(*fixture, "hardStageMapId").value_or("");
        Json::JsonObject icon;
        Copy(icon, *fixture,
             {"stageMapId", "hardStageMapId", "stageMapType", "stageMapNameMsgId",
              "stageMapNameColor", "buildingNameMsgId", "orderNum"});
        Put(icon, "isComplete", Flag(IsMapCleared(call, id)));
        Put(icon, "isNewOpen", Flag(!ShownBefore(shown, "stageMaps", id)));
        Put(icon, "areaMapStageMapInfo", Object(Progress(call, id)));
        if (!hardId.empty()) {
            Put(icon, "hardStageMapInfo", Object(Progress(call, hardId)));
        }
        stageMapIconList.push_back(Object(std::move(icon)));
        const std::int64_t order = IntegerAt(*fixture, "orderNum").value_or(0);
        if (newStageMapId.empty() || order > newestOrder) {
            newStageMapId = id;
            newestOrder = order;
        }
    }

    Json::JsonArray playIconList;
    for (const Json::JsonObject* fixture : Entries(call, "playIcons")) {
        if (openBuildings.Find(TextAt(*fixture, "buildingId").value_or("")) == nullptr) {
            continue;
        }
        const std::string id = TextAt(*fixture, "playIconId").value_or("");
        Json::JsonObject icon;
        Copy(icon, *fixture,
             {"playIconId", "nameMsgId", "action", "actionParameter", "isShowList", "orderNum"});
        Put(icon, "isNewOpen", Flag(!ShownBefore(shown, "playIcons", id)));
        playIconList.push_back(Object(std::move(icon)));
    }
    Put(player.belongings, kShownKey, Object(std::move(shown)));

    const Json::JsonObject introduction = IntroductionData(call);
    Put(call.response, "buildingList", Json::JsonValue(std::move(buildingList)));
    Put(call.response, "stageMapIconList", Json::JsonValue(std::move(stageMapIconList)));
    Put(call.response, "playIconList", Json::JsonValue(std::move(playIconList)));
    Put(call.response, "fuboList", Json::JsonValue(ShowAreaMapFubos(call, openBuildings)));
    Put(call.response, "newStageMapId", Text(newStageMapId));
    Put(call.response, "lastPlayedStageMapId",
        Text(TextAt(player.belongings, "lastPlayedStageMapId").value_or("")));
    // The frame's card is the default deck's; a default deck without one shows the
    // introduction's card.
    const CardStore store = ReadCardStore(player, call.fixtures);
    const StoredDeck* deck = store.PlayableDeck(store.defaultDeckNo);
    Put(call.response, "currentCharaCardId",
        Text(deck != nullptr ? deck->charaCardId
                             : TextAt(introduction, "charaCardId").value_or("")));
    Put(call.response, "profileIconId", Text(ReadProfileChoices(player).profileIconId));
    // The home's voices (an opening's, the way to a map) are the card's unlocked ones.
    call.userVoiceList = UserVoiceList(call.fixtures, store);
    Put(call.response, "footerMenu", FooterMenuRecord(call));
    Put(call.response, "informationList", Json::JsonValue(TakePopupNotices(call)));
    Put(call.response, "loginBonusInfo", Object(CountLoginDay(player, call.fixtures, call.now)));
    // The home settles the rankings' closed periods too, so that their rewards and promotions
    // are told on the arrival after a period ends, also to a player who never opens the
    // rankings.
    PayClosedPeriodRewards(call);
    RankingNews news = TakeRankingNews(player);
    Put(call.response, "isRankingReward", Flag(news.isRewardPaid));
    Put(call.response, "rankingClassPromotionList", Json::JsonValue(std::move(news.promotions)));
    Put(call.response, "isAllStageCleared", Flag(TellAllStagesCleared(player, call)));
    // The header counts the presents, which the day's login bonus may have just granted.
    call.withBadges = true;
}

const RegisterHandler areaMapInfoHandler("areaMap/info", Session::Needed, &AreaMapInfo);

}  // namespace
}  // namespace localserver
