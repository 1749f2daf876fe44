// "stageMap/info": a stage map of content/server/puzzle.json as the player's own record leaves
// it (stage_opens.h). What is new (a stage's open and clear, each star reached, the map's first
// visit and clear) is reported once: the answer remembers it in the player's belongings
// (`stageMapSeen`), so that neither a second call nor a restart reports it again; a newly cleared
// stage's clear text comes with its clear. `lastPlayStageId`
// is the stage of the map's last accepted start; `currentStageId`, where the mascot goes, the first
// open stage not cleared yet in the map's order (the last open one when all are). A stage named in
// `openPuzzleSetupStageId` brings its setup record, so that its setup popup opens at once; a
// stage the map does not hold, or does not open, brings none. A normal map with a hard map
// names it as the map to switch to, enabled once it opens (stage_map_modes.h), which is told
// once; a hard map names its normal map, and is refused while it is locked. Each stage a friend
// has cleared lists those friends (stage_friends.h). The map's story characters come for the
// clear explanation (stage_text_effects.h), and its unlocks for the stages' labels.
#include <algorithm>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/handlers/footer_menu.h"
#include "tools/localserver/handlers/profile_records.h"
#include "tools/localserver/handlers/puzzle_play.h"
#include "tools/localserver/handlers/puzzle_setup_data.h"
#include "tools/localserver/handlers/stage_challenges.h"
#include "tools/localserver/handlers/stage_friends.h"
#include "tools/localserver/handlers/stage_map_modes.h"
#include "tools/localserver/handlers/stage_map_rewards.h"
#include "tools/localserver/handlers/stage_opens.h"
#include "tools/localserver/handlers/stage_text_effects.h"

namespace localserver {
namespace {

constexpr const char* kSeenKey = "stageMapSeen";

bool Seen(const Json::JsonObject& seen, const char* list, const std::string& id) {
    const Json::JsonObject* entries = ObjectAt(seen, list);
    return entries != nullptr && entries->Find(id) != nullptr;
}

void MarkSeen(Json::JsonObject& seen, const char* list, const std::string& id) {
    Json::JsonObject entries = ObjectAt(seen, list) ? *ObjectAt(seen, list) : Json::JsonObject{};
    Put(entries, id, Flag(true));
    Put(seen, list, Object(std::move(entries)));
}

std::int64_t ToldSum(const Json::JsonObject& seen, const std::string& stageId) {
    const Json::JsonObject* told = ObjectAt(seen, "starsTold");
    return told != nullptr ? IntegerAt(*told, stageId).value_or(0) : 0;
}

void Tell(Json::JsonObject& seen, const std::string& stageId, std::int64_t sum) {
    Json::JsonObject told =
        ObjectAt(seen, "starsTold") ? *ObjectAt(seen, "starsTold") : Json::JsonObject{};
    Put(told, stageId, Integer(sum));
    Put(seen, "starsTold", Object(std::move(told)));
}

// The map's unlocks: what a stage's clear brings, the stage in the second field of each
// parameter.
Json::JsonArray UnlockMasters(const Json::JsonObject* stageMapFixture) {
    const Json::JsonArray* list =
        stageMapFixture != nullptr ? ArrayAt(*stageMapFixture, "unlockMasterList") : nullptr;
    return list != nullptr ? *list : Json::JsonArray{};
}

std::int64_t SortOrder(const StageRecord& record, std::size_t index) {
    return IntegerAt(*record.stage, "sortOrder").value_or(static_cast<std::int64_t>(index) + 1);
}

void StageMapInfo(Call& call) {
    const std::string stagemapId = TextAt(call.body, "stagemapId").value_or("");
    Player& player = *call.player;
    std::vector<StageRecord> records = StageRecords(call.fixtures, player, stagemapId);
    if (records.empty()) {
        call.Fail("badRequest");
        return;
    }
    const StageMapModes modes = ModesOf(call.fixtures, player, stagemapId);
    const bool isHard = modes.HasHardMode() && modes.hardStagemapId == stagemapId;
    if (isHard && !modes.IsHardOpen()) {
        call.Fail("stageMapLocked");
        return;
    }
    Json::JsonObject allSeen = ObjectAt(player.belongings, kSeenKey)
                                   ? *ObjectAt(player.belongings, kSeenKey)
                                   : Json::JsonObject{};
    Json::JsonObject seen =
        ObjectAt(allSeen, stagemapId) ? *ObjectAt(allSeen, stagemapId) : Json::JsonObject{};
    const bool isFirst = !Seen(seen, "map", "visited");
    MarkSeen(seen, "map", "visited");

    std::vector<std::size_t> order(records.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return SortOrder(records[a], a) < SortOrder(records[b], b);
    });
    std::string currentStageId;
    std::string lastOpenStageId;
    for (const std::size_t i : order) {
        const StageRecord& record = records[i];
        if (record.isOpen) {
            lastOpenStageId = record.stageId;
        }
        if (CountsTowardsMapClear(*record.stage) && currentStageId.empty() && record.isOpen &&
            !record.isCleared) {
            currentStageId = record.stageId;
        }
    }

    Json::JsonArray stageDataList;
    Json::JsonArray textEffects;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const StageRecord& record = records[i];
        const bool isNewClear = record.isCleared && !Seen(seen, "cleared", record.stageId);
        Json::JsonObject stageData = PuzzleStageData(*record.stage, record.isCleared, isNewClear);
        Tell(seen, record.stageId,
             StageMapChallenges(stageData, *record.stage, player, ToldSum(seen, record.stageId),
                                record.isCleared, isNewClear));
        const bool isNewOpen = record.isOpen && !Seen(seen, "opened", record.stageId);
        Put(stageData, "isOpen", Flag(record.isOpen && !isNewOpen));
        Put(stageData, "isNewOpen", Flag(isNewOpen));
        // A secret stage's coming out of hiding is told once, as its open is.
        const bool isNewShow = record.isShown && !CountsTowardsMapClear(*record.stage) &&
                               !Seen(seen, "shown", record.stageId);
        Put(stageData, "isShow", Flag(record.isShown && !isNewShow));
        Put(stageData, "isNewShow", Flag(isNewShow));
        if (record.isShown) {
            MarkSeen(seen, "shown", record.stageId);
        }
        Put(stageData, "isCleared", Flag(record.isCleared && !isNewClear));
        Put(stageData, "sortOrder", Integer(SortOrder(record, i)));
        Put(stageData, "totalScore", Integer(0));
        if (record.isOpen) {
            MarkSeen(seen, "opened", record.stageId);
        }
        // A stage's clear text is told with its first clear, kept as that clear is.
        if (isNewClear) {
            if (std::optional<Json::JsonObject> effect =
                    StageClearTextEffect(*record.stage, stagemapId, record.stageId)) {
                textEffects.push_back(Object(std::move(*effect)));
            }
        }
        if (record.isCleared) {
            MarkSeen(seen, "cleared", record.stageId);
        }
        stageDataList.push_back(Object(std::move(stageData)));
    }
    const bool isMapCleared = IsMapCleared(records);
    const bool isMapNewClear = isMapCleared && !Seen(seen, "map", "cleared");
    // The rewards are paid as their news is told, and so once: both are kept in one save.
    const MapStars stars = CountMapStars(records);
    Json::JsonObject clearInfo = PayStageMapRewards(
        call, stagemapId, stars, IntegerAt(seen, "starsToldTotal").value_or(0), isMapNewClear);
    Put(clearInfo, "stageClearTextEffectList", Json::JsonValue(std::move(textEffects)));
    Put(call.response, "clearInfoData", Object(std::move(clearInfo)));
    Put(seen, "starsToldTotal", Integer(stars.now));
    // The store review is asked for once, at the first map a player clears.
    const bool isStoreReview = isMapNewClear && !TextAt(player.belongings, "storeReviewAsked");
    if (isMapCleared) {
        MarkSeen(seen, "map", "cleared");
    }
    if (isStoreReview) {
        Put(player.belongings, "storeReviewAsked", Text(stagemapId));
    }
    const bool isHardModeNewOpen =
        !isHard && modes.IsHardOpen() && !Seen(seen, "map", "hardOpened");
    if (!isHard && modes.IsHardOpen()) {
        MarkSeen(seen, "map", "hardOpened");
    }
    Put(allSeen, stagemapId, Object(std::move(seen)));
    Put(player.belongings, kSeenKey, Object(std::move(allSeen)));

    const Json::JsonObject* lastPlayed = ObjectAt(player.belongings, "stageMapLastPlayed");
    Put(call.response, "stageMapId", Text(stagemapId));
    Put(call.response, "stageMapType", Text(isHard ? "hard" : "normal"));
    Put(call.response, "modeChangeStagemapId",
        Text(isHard ? modes.normalStagemapId : modes.hardStagemapId));
    Put(call.response, "isModeChangeEnable", Flag(isHard || modes.IsHardOpen()));
    Put(call.response, "isHardModeNewOpen", Flag(isHardModeNewOpen));
    Put(call.response, "stageMapNameMsgId", Text(StageMapNameMsgId(call.fixtures, stagemapId)));
    // The mascot wears the default deck's card and the player's icon.
    const CardStore store = ReadCardStore(player, call.fixtures);
    const StoredDeck* deck = store.PlayableDeck(store.defaultDeckNo);
    Put(call.response, "currentCharaCardId", Text(deck != nullptr ? deck->charaCardId : ""));
    Put(call.response, "profielIconId", Text(ReadProfileChoices(player).profileIconId));
    Put(call.response, "lastPlayStageId",
        Text(lastPlayed ? TextAt(*lastPlayed, stagemapId).value_or("") : ""));
    Put(call.response, "currentStageId",
        Text(currentStageId.empty() ? lastOpenStageId : currentStageId));
    Put(call.response, "stageDataList", Json::JsonValue(std::move(stageDataList)));
    Put(call.response, "stageFriendInfoMap", Object(StageFriendInfoMap(call, records)));
    const Json::JsonObject* mapFixture = StageMapFixture(call.fixtures, stagemapId);
    Put(call.response, "clearEffectExplanationDataList",
        Json::JsonValue(ClearEffectExplanations(mapFixture, stagemapId)));
    Put(call.response, "stageMapUnlockMasterList", Json::JsonValue(UnlockMasters(mapFixture)));
    Put(call.response, "isFirst", Flag(isFirst));
    if (isFirst) {
        Put(call.response, "stageMapInfo",
            Object(StageMapInfoRecord(call.fixtures, player, stagemapId, stars)));
    }
    Put(call.response, "isCleared", Flag(isMapCleared && !isMapNewClear));
    Put(call.response, "isNewClear", Flag(isMapNewClear));
    Put(call.response, "isRequestWriteStoreReview", Flag(isStoreReview));
    Put(call.response, "footerMenu", FooterMenuRecord(call));
    const std::string openStageId = TextAt(call.body, "openPuzzleSetupStageId").value_or("");
    if (!openStageId.empty() && IsStageOpen(call.fixtures, player, stagemapId, openStageId)) {
        if (std::optional<Json::JsonObject> setup =
                PuzzleSetupData(call, stagemapId, openStageId)) {
            Put(call.response, "openPuzzleSetupData", Object(std::move(*setup)));
        }
    }
}

const RegisterHandler stageMapInfoHandler("stageMap/info", Session::Needed, &StageMapInfo);

}  // namespace
}  // namespace localserver
