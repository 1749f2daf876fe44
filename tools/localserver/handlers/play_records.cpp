/*
 * Keeps a player's lifetime play record in the belongings and describes single plays for it.
 * KeepPlayRecord folds a finished play into the totals and maxima and, on a new high score, stores
 * a snapshot of the play and its deck. PlayDetails builds the same two snapshots for one play
 * without storing them. Both read the player and the card store as they stand at the call, so
 * later changes to level or deck do not alter a stored snapshot.
 */
#include "tools/localserver/handlers/play_records.h"

#include <algorithm>
#include <cmath>

#include "src/Common/Utility/DateTime.h"
#include "tools/localserver/handlers/card_masters.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/handlers/saturating.h"
#include "tools/localserver/handlers/stage_map_rewards.h"

namespace localserver {
namespace {

constexpr const char* kRecordKey = "playRecord";

// The largest size in any character's eraseList, or zero when nothing was erased. Rows and
// characters of the wrong type are passed over.
std::int64_t LargestErased(const Json::JsonObject& body) {
    std::int64_t largest = 0;
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(body, "fuboList"))) {
        const Json::JsonObject* fubo = value.As<Json::JsonObject>();
        const Json::JsonArray* sizes = fubo != nullptr ? ArrayAt(*fubo, "eraseList") : nullptr;
        for (const Json::JsonValue& size : ItemsOf(sizes)) {
            if (const Json::JsonObject* row = size.As<Json::JsonObject>()) {
                largest = std::max(largest, IntegerAt(*row, "size").value_or(0));
            }
        }
    }
    return largest;
}

// Returns the id for the answer and sets rarity alongside. An empty id, or one without a master,
// gives empty text and rarity zero.
Json::JsonValue SceneCardOf(const Fixtures& fixtures, const std::string& id, std::int64_t& rarity) {
    const Json::JsonObject* master = id.empty() ? nullptr : SceneCardMaster(fixtures, id);
    const Json::JsonObject* card = master != nullptr ? ObjectAt(*master, "card") : nullptr;
    // Assigned in every case, so the caller can use one variable for both slots without the first
    // card's rarity reaching the second.
    rarity = card != nullptr ? IntegerAt(*card, "rarity").value_or(0) : 0;
    return Text(master != nullptr ? id : "");
}

// The deck as it stood at the play: its card with its frame, and its scene cards.
Json::JsonObject DeckAtPlay(const Player& player, const Fixtures& fixtures, std::int64_t deckNo) {
    const CardStore store = ReadCardStore(player, fixtures);
    const StoredDeck* deck = store.PlayableDeck(deckNo);
    Json::JsonObject data;
    // No playable deck leaves the object empty, which PlayDetails takes as the sign to answer
    // null.
    if (deck == nullptr) {
        return data;
    }
    const Json::JsonObject* master = CharaCardMaster(fixtures, deck->charaCardId);
    // The frame depends on the rank the player's own card has reached. The deck's card must be in
    // charaCards whenever it has a master, as at() throws otherwise.
    const Json::JsonObject* rank =
        master != nullptr ? RankRow(*master, store.charaCards.at(deck->charaCardId).rank) : nullptr;
    Put(data, "charaCardId", Text(deck->charaCardId));
    Put(data, "frameType",
        Text(rank != nullptr ? TextAt(*rank, "frameGrade").value_or("rank_low") : "rank_low"));
    std::int64_t rarity = 0;
    // The call must come before the rarity is put, because it is what fills the variable.
    Put(data, "sceneCardId1", SceneCardOf(fixtures, deck->sceneCardId1, rarity));
    Put(data, "sceneCardRarity1", Integer(rarity));
    Put(data, "sceneCardId2", SceneCardOf(fixtures, deck->sceneCardId2, rarity));
    Put(data, "sceneCardRarity2", Integer(rarity));
    return data;
}

Json::JsonObject BestPlay(const Player& player, const Fixtures& fixtures,
                          const FinishedPlay& play) {
    const PlayResult& result = play.result;
    Json::JsonObject data;
    Put(data, "playerLevel", Integer(player.level));
    Put(data, "score", Integer(result.score));
    // The same value as score; no separate base is worked out here.
    Put(data, "scoreBase", Integer(result.score));
    Put(data, "puzzleType", Text("stagemap"));
    Put(data, "stagemapNameMsgId",
        Text(StageMapNameMsgId(fixtures, TextAt(play.stage, "stagemapId").value_or(""))));
    Put(data, "stageNameMsgId", Text(TextAt(play.stage, "stageNameMsgId").value_or("")));
    Put(data, "maxCombo", Integer(result.combo));
    Put(data, "exp", Integer(play.exp));
    Put(data, "coin", Integer(result.coin));
    Put(data, "fever", Integer(result.fever));
    Put(data, "skill", Integer(result.skills));
    // The chains are copied as the finish reported them, or sent as an empty list when there are
    // none.
    const Json::JsonArray* chains = ArrayAt(play.body, "chainList");
    Put(data, "chainList",
        chains != nullptr ? Json::JsonValue(*chains) : Json::JsonValue(Json::JsonArray{}));
    Put(data, "eraseSizeList", Json::JsonValue(Json::JsonArray{}));
    Put(data, "eraseFuboList", Json::JsonValue(Json::JsonArray{}));
    Put(data, "playDt",
        Text(Zavel::Common::Utility::DateTime::FromUnixMilliseconds(play.now).ToIsoString()));
    return data;
}

// A key not yet in the record reads as zero, so new counters need no setup.
std::int64_t Number(const Json::JsonObject& record, std::string_view key) {
    return IntegerAt(record, key).value_or(0);
}

}  // namespace

// The first read creates the record and stores it at once, so registdt keeps the time of that
// first call. The result is a copy: changes to it count only once they are put back into the
// belongings.
Json::JsonObject ReadPlayRecord(Player& player, std::int64_t now) {
    if (const Json::JsonObject* stored = ObjectAt(player.belongings, kRecordKey)) {
        return *stored;
    }
    Json::JsonObject record;
    Put(record, "registdt", Integer(now));
    Put(player.belongings, kRecordKey, Object(record));
    return record;
}

void KeepPlayRecord(Player& player, const Fixtures& fixtures, const FinishedPlay& play) {
    Json::JsonObject record = ReadPlayRecord(player, play.now);
    const PlayResult& result = play.result;
    // Totals only grow: a negative value adds nothing, and a sum too large for the type stays at
    // its limit. A total of 100 stays 100 when -5 is added.
    const auto add = [&](std::string_view key, std::int64_t value) {
        Put(record, key,
            Integer(SaturatingAdd(Number(record, key), std::max<std::int64_t>(value, 0))));
    };
    const auto keepMax = [&](std::string_view key, std::int64_t value) {
        Put(record, key, Integer(std::max(Number(record, key), value)));
    };
    add("totalEraseFubo", result.erased);
    add("totalCoin", result.coin);
    // Rounded to whole seconds for each play, so 61.5 adds 62.
    add("totalPlayTime", static_cast<std::int64_t>(std::lround(play.seconds)));
    add("totalPlay", 1);
    // Counts the entries of the reported chestList, whatever they hold.
    add("totalChest", static_cast<std::int64_t>(ItemsOf(ArrayAt(play.body, "chestList")).size()));
    keepMax("maxFuboSize", LargestErased(play.body));
    keepMax("maxCombo", result.combo);
    Put(record, "lastPlayAt", Integer(play.now));
    // A tie keeps the earlier play. The second test lets the very first play in even with a score
    // of 0, which would not beat the default of 0. The four fields are written together, so score,
    // stage, play and deck describe the same play.
    if (result.score > Number(record, "highScore") || !ObjectAt(record, "highScorePlay")) {
        Put(record, "highScore", Integer(result.score));
        Put(record, "highScoreStageId", Text(TextAt(play.stage, "stageId").value_or("")));
        Put(record, "highScorePlay", Object(BestPlay(player, fixtures, play)));
        Put(record, "highScoreDeck", Object(DeckAtPlay(player, fixtures, play.deckNo)));
    }
    // Everything above changed a local copy, and this stores it.
    Put(player.belongings, kRecordKey, Object(std::move(record)));
}

// Describes the given play whether or not it is the best one, despite the keys' names, and leaves
// the kept record alone.
Json::JsonObject PlayDetails(const Player& player, const Fixtures& fixtures,
                             const FinishedPlay& play) {
    Json::JsonObject details;
    Put(details, "highScorePlayData", Object(BestPlay(player, fixtures, play)));
    const Json::JsonObject deck = DeckAtPlay(player, fixtures, play.deckNo);
    Put(details, "highScoreDeckData", deck.members.empty() ? Null() : Object(deck));
    return details;
}

}  // namespace localserver
