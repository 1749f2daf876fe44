// "puzzle/startGame": opens a stage-map play. The server checks and prices the start from its
// own records (the stage's setup, the item catalogue, the player's stock and current support
// list), never from the client's totals: a locked item, a deck not owned, a support not offered,
// a start without stamina or a balance short of the price is refused and charges nothing. An
// accepted start takes one heart, one of each item held, the price of each item not held and
// of a paid support, and says in `isConsumeItem` whether it used items or charged anything
// beside the heart. The play's main member and scene cards are those of the player's deck.
// It records what the play is given (stage, deck, items, support, the characters of the deck
// and of its skills, the stage's chests and when each comes out) and when it started, so that
// the finish can be held against it.
#include <algorithm>
#include <set>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/deck_records.h"
#include "tools/localserver/handlers/play_characters.h"
#include "tools/localserver/handlers/play_result.h"
#include "tools/localserver/handlers/puzzle_play.h"
#include "tools/localserver/handlers/puzzle_setup.h"
#include "tools/localserver/handlers/stage_opens.h"
#include "tools/localserver/handlers/support_rotation.h"

namespace localserver {
namespace {

// The item names of the request, or none when one is no item of the catalogue (or twice).
std::optional<Json::JsonArray> Items(const Call& call) {
    Json::JsonArray items;
    const Json::JsonValue* list = call.body.Find("puzzleItemList");
    if (list == nullptr || list->IsNull()) {
        return items;
    }
    const Json::JsonArray* names = list->As<Json::JsonArray>();
    if (names == nullptr) {
        return std::nullopt;
    }
    std::set<std::string> seen;
    for (const Json::JsonValue& name : *names) {
        const std::string* text = name.As<std::string>();
        if (text == nullptr || PuzzleItemRecord(call.fixtures, *text) == nullptr ||
            !seen.insert(*text).second) {
            return std::nullopt;
        }
        items.push_back(name);
    }
    return items;
}

// What an accepted start takes beside the heart.
struct StartCharge {
    std::int64_t coin = 0;
    std::int64_t gem = 0;
    std::vector<std::string> fromStock;
    bool usesItems = false;  // a help item too: it is gone after the play
    bool freeSupport = false;

    bool TakesAnything() const { return usesItems || coin > 0 || gem > 0 || freeSupport; }
};

// Prices the items: one held is taken from the stock, a help item costs nothing, any other
// costs its price in coins or gems. None for an item of another money type.
std::optional<StartCharge> PriceItems(const Call& call, const Json::JsonArray& items) {
    StartCharge charge;
    charge.usesItems = !items.empty();
    for (const Json::JsonValue& name : items) {
        const std::string& itemId = *name.As<std::string>();
        const Json::JsonObject& record = *PuzzleItemRecord(call.fixtures, itemId);
        if (PuzzleItemStock(*call.player, call.fixtures, itemId) > 0) {
            charge.fromStock.push_back(itemId);
            continue;
        }
        if (!TextAt(record, "profileIconId").value_or("").empty()) {
            continue;
        }
        const std::int64_t price =
            std::max<std::int64_t>(IntegerAt(record, "moneyQty").value_or(0), 0);
        const std::string money = TextAt(record, "moneyItemType").value_or("");
        if (money == "coin") {
            charge.coin += price;
        } else if (money == "gem") {
            charge.gem += price;
        } else {
            return std::nullopt;
        }
    }
    return charge;
}

// Takes the amount from the free part first, then from the paid part.
void Spend(std::int64_t amount, std::int64_t& freePart, std::int64_t& paidPart) {
    const std::int64_t fromFree = std::min(freePart, amount);
    freePart -= fromFree;
    paidPart -= amount - fromFree;
}

// The stage's chests by id, each with the second of play at which it comes out.
Json::JsonObject ChestSeconds(const Json::JsonValue* chests) {
    Json::JsonObject seconds;
    const Json::JsonArray* list = chests != nullptr ? chests->As<Json::JsonArray>() : nullptr;
    for (const Json::JsonValue& value : ItemsOf(list)) {
        if (const Json::JsonObject* chest = value.As<Json::JsonObject>()) {
            Put(seconds, TextAt(*chest, "chestId").value_or(""),
                Integer(IntegerAt(*chest, "second").value_or(0)));
        }
    }
    return seconds;
}

void PuzzleStartGame(Call& call) {
    const std::string stagemapId = TextAt(call.body, "stagemapId").value_or("");
    const std::string stageId = TextAt(call.body, "stageId").value_or("");
    const Json::JsonObject* stage = PuzzleStage(call.fixtures, stagemapId, stageId);
    const std::int64_t deckNo = IntegerAt(call.body, "deckNo").value_or(-1);
    const std::optional<Json::JsonArray> items = Items(call);
    const Json::JsonObject* answer = ObjectAt(call.fixtures.puzzle, "startAnswer");
    const Json::JsonObject* setup = StageSetup(call.fixtures, stageId);
    const std::int64_t supportUserNo = IntegerAt(call.body, "supportUserNo").value_or(0);
    if (stage == nullptr || setup == nullptr || deckNo < 0 || !items || answer == nullptr ||
        supportUserNo < 0) {
        call.Fail("badRequest");
        return;
    }
    Player& player = *call.player;
    // Checked before anything is charged.
    if (!IsStageOpen(call.fixtures, player, stagemapId, stageId)) {
        call.Fail("stageLocked");
        return;
    }
    const CardStore store = ReadCardStore(player, call.fixtures);
    const StoredDeck* deck = store.PlayableDeck(deckNo);
    if (deck == nullptr) {
        call.Fail("deckNotOwned");
        return;
    }
    if (std::any_of(items->begin(), items->end(), [setup](const Json::JsonValue& name) {
            return IsPuzzleItemLocked(*setup, *name.As<std::string>());
        })) {
        call.Fail("puzzleItemLocked");
        return;
    }
    std::optional<StartCharge> charge = PriceItems(call, *items);
    if (!charge) {
        call.Fail("badRequest");
        return;
    }
    if (supportUserNo != 0) {
        const Json::JsonObject* support = OfferedSupport(player, call.fixtures, supportUserNo);
        const Json::JsonValue* disabled =
            support != nullptr ? support->Find("isDisabled") : nullptr;
        if (support == nullptr ||
            (disabled != nullptr && disabled->As<bool>() && *disabled->As<bool>())) {
            call.Fail("supportUnavailable");
            return;
        }
        if (FreeSupportsLeft(player, call.fixtures) > 0) {
            charge->freeSupport = true;
        } else {
            charge->coin += std::max<std::int64_t>(IntegerAt(*support, "coin").value_or(0), 0);
        }
    }
    if (player.heart < 1) {
        call.Fail("staminaShort");
        return;
    }
    if (player.freeFuboCoin + player.paidFuboCoin < charge->coin) {
        call.Fail("coinShort");
        return;
    }
    if (player.freeFuboGem + player.paidFuboGem < charge->gem) {
        call.Fail("gemShort");
        return;
    }

    // A heart taken from a full count starts the countdown to the next one.
    if (player.heart >= player.heartMax) {
        player.heartRemainingTime = player.heartIntervalTime;
    }
    player.heart -= 1;
    Spend(charge->coin, player.freeFuboCoin, player.paidFuboCoin);
    Spend(charge->gem, player.freeFuboGem, player.paidFuboGem);
    for (const std::string& itemId : charge->fromStock) {
        SetPuzzleItemStock(player, call.fixtures, itemId,
                           PuzzleItemStock(player, call.fixtures, itemId) - 1);
    }
    if (charge->freeSupport) {
        UseFreeSupport(player);
    }
    SetCurrentDeckNo(player, deckNo);

    call.response = *answer;
    PutDeckIntoStartAnswer(call.response, call.fixtures, store, *deck);
    Put(call.response, "isConsumeItem", Flag(charge->TakesAnything()));
    const Json::JsonValue* chests = stage->Find("chestList");
    Put(call.response, "chestList",
        chests != nullptr ? *chests : Json::JsonValue(Json::JsonArray{}));
    Put(call.response, "continueGem", Integer(IntegerAt(*stage, "continueGem").value_or(0)));
    Put(call.response, "continueTime", Integer(IntegerAt(*stage, "continueTime").value_or(0)));
    const Json::JsonObject* highScores = ObjectAt(player.belongings, "puzzleHighScores");
    Put(call.response, "highScore",
        Integer(highScores != nullptr ? IntegerAt(*highScores, stageId).value_or(0) : 0));

    // A newer start replaces a play the client never ended (a crash, a lost connection).
    Json::JsonObject play;
    Put(play, "stagemapId", Text(stagemapId));
    Put(play, "stageId", Text(stageId));
    Put(play, "deckNo", Integer(deckNo));
    Put(play, "items", Json::JsonValue(*items));
    Put(play, "supportUserNo", Integer(supportUserNo));
    Put(play, "charaIds", Json::JsonValue(PlayCharacterIds(call.response)));
    Put(play, "chests", Object(ChestSeconds(chests)));
    Put(play, "continued", Flag(false));
    StartPlayClock(play, call.now,
                   IntegerAt(*stage, "puzzleSecond").value_or(0) +
                       IntegerAt(*answer, "puzzleExtTime").value_or(0));
    SetOpenPuzzlePlay(player, std::move(play));
    Put(player.belongings, "lastPlayedStageMapId", Text(stagemapId));
    Json::JsonObject lastPlayed = ObjectAt(player.belongings, "stageMapLastPlayed")
                                      ? *ObjectAt(player.belongings, "stageMapLastPlayed")
                                      : Json::JsonObject{};
    Put(lastPlayed, stagemapId, Text(stageId));
    Put(player.belongings, "stageMapLastPlayed", Object(std::move(lastPlayed)));
}

const RegisterHandler registered("puzzle/startGame", Session::Needed, &PuzzleStartGame);

}  // namespace
}  // namespace localserver
