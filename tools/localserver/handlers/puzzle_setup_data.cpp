/*
 * Builds the setup record of one stage by joining its fixture records with the player's stock,
 * decks, clears and scores. PuzzleSetupData finds the stage and its setup first, then fills the
 * record through the smaller functions, which can also be called on their own. Everything here
 * reads the player and changes nothing, so a setup can be asked for repeatedly without cost.
 */
#include "tools/localserver/handlers/puzzle_setup_data.h"

#include <span>

#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/handlers/deck_records.h"
#include "tools/localserver/handlers/puzzle_play.h"
#include "tools/localserver/handlers/puzzle_setup.h"
#include "tools/localserver/handlers/stage_map_rewards.h"

namespace localserver {
namespace {

// Kept apart from the stage flags because PutSlotFlags writes these alone.
constexpr const char* kSlotFlags[] = {"isUnlockedSceneCard1", "isUnlockedSceneCard2",
                                      "isUnlockedProp1"};
constexpr const char* kStageFlags[] = {"isPropFull", "isUnlockedSupport", "isUnlockedDropChest"};

void PutFlags(Json::JsonObject& data, const Json::JsonObject& setup,
              std::span<const char* const> flags) {
    for (const char* flag : flags) {
        const Json::JsonValue* value = setup.Find(flag);
        // A flag that is missing or not a boolean is written as false, so the record carries every
        // name in the list and an unauthored slot shows as locked.
        Put(data, flag, Flag(value != nullptr && value->As<bool>() && *value->As<bool>()));
    }
}

}  // namespace

Json::JsonArray SetupPuzzleItems(const Call& call, const Json::JsonObject& setup) {
    Json::JsonArray items;
    if (const Json::JsonArray* catalogue = ArrayAt(call.fixtures.stageInfo, "puzzleItems")) {
        for (const Json::JsonValue& value : *catalogue) {
            const Json::JsonObject* record = value.As<Json::JsonObject>();
            if (record == nullptr) {
                continue;
            }
            const std::string itemId = TextAt(*record, "itemId").value_or("");
            // The catalogue record is copied so that the player's quantity and lock state go into
            // the answer and not into the shared fixtures.
            Json::JsonObject item = *record;
            Put(item, "itemQty", Integer(PuzzleItemStock(*call.player, call.fixtures, itemId)));
            Put(item, "isUnlocked", Flag(!IsPuzzleItemLocked(setup, itemId)));
            items.emplace_back(std::move(item));
        }
    }
    return items;
}

Json::JsonArray SetupDeckList(const Call& call, const CardStore& store) {
    Json::JsonArray decks;
    // Deck numbers start at 1 and kDeckCount is included. Unplayable decks are left out, so a
    // position in the list is not a deck number: with deck 2 empty, deck 3 comes second.
    for (std::int64_t deckNo = 1; deckNo <= kDeckCount; ++deckNo) {
        if (store.PlayableDeck(deckNo) != nullptr) {
            decks.push_back(Object(StageInfoDeck(call.fixtures, store, deckNo)));
        }
    }
    return decks;
}

std::int64_t SetupCurrentDeckNo(const Call& call, const CardStore& store) {
    // A deck last started with that holds no card now (a player kept from before the card
    // store started with the fixture's decks) gives way to the default deck.
    const std::int64_t current = CurrentDeckNo(*call.player, call.fixtures);
    return store.PlayableDeck(current) != nullptr ? current : store.defaultDeckNo;
}

void PutSlotFlags(Json::JsonObject& data, const Json::JsonObject& setup) {
    PutFlags(data, setup, kSlotFlags);
}

std::optional<Json::JsonObject> PuzzleSetupData(const Call& call, const std::string& stagemapId,
                                                const std::string& stageId) {
    const Json::JsonObject* stage = PuzzleStage(call.fixtures, stagemapId, stageId);
    const Json::JsonObject* setup = StageSetup(call.fixtures, stageId);
    // Both records are needed: the stage must be on the given map, while the setup is found by
    // stage id alone.
    if (stage == nullptr || setup == nullptr) {
        return std::nullopt;
    }
    const Player& player = *call.player;
    const Json::JsonObject* cleared = PuzzleStagesCleared(player);
    Json::JsonObject stageData =
        PuzzleStageData(*stage, cleared != nullptr && cleared->Find(stageId) != nullptr, false);
    // The setup's challenges go in before stageData is moved into the record; without any,
    // stageData keeps what PuzzleStageData gave it.
    if (const Json::JsonValue* challenges = setup->Find("challengeList")) {
        Put(stageData, "challengeList", *challenges);
    }

    Json::JsonObject data;
    Put(data, "stagemapId", Text(stagemapId));
    Put(data, "stagemapName", Text(StageMapNameMsgId(call.fixtures, stagemapId)));
    Put(data, "stageData", Object(std::move(stageData)));
    const Json::JsonValue* reward = setup->Find("stageReward");
    // A stage without a reward still gets the field, as an explicit null.
    Put(data, "stageReward", reward != nullptr ? *reward : Null());
    // Read once and used for both the deck list and the current deck, so the two are chosen from
    // the same cards.
    const CardStore store = ReadCardStore(player, call.fixtures);
    Put(data, "deckList", Json::JsonValue(SetupDeckList(call, store)));
    Put(data, "puzzleItemList", Json::JsonValue(SetupPuzzleItems(call, *setup)));
    Put(data, "currentDeckNo", Integer(SetupCurrentDeckNo(call, store)));
    PutSlotFlags(data, *setup);
    PutFlags(data, *setup, kStageFlags);
    const Json::JsonObject* highScores = ObjectAt(player.belongings, "puzzleHighScores");
    // Scores are kept by stage id, and a stage with no kept score shows 0.
    Put(data, "highScore",
        Integer(highScores != nullptr ? IntegerAt(*highScores, stageId).value_or(0) : 0));
    Put(data, "freeSupport", Integer(FreeSupportsLeft(player, call.fixtures)));
    return data;
}

}  // namespace localserver
