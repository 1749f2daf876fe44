// "puzzle/startGame": opens a stage-map play. The server checks and prices the start from its
// own records (the stage's setup, the item catalogue, the player's stock and current support
// list), never from the client's totals: a locked item, a deck not owned, a support not offered,
// a start without stamina or a balance short of the price is refused and charges nothing. An
// accepted start takes one heart, one of each item held, the price of each item not held and
// of a paid support, and says in `isConsumeItem` whether it used items or charged anything
// beside the heart. The play's main member, scene cards and props are those of the player's
// deck. It records what the play is given (stage, deck, items, support, the characters of the
// deck and of its skills, what its props add to the combo, the time and a block's score, the
// stage's chests and when each comes out) and when it started, so that the finish can be held
// against it.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/deck_records.h"
#include "tools/localserver/handlers/play_characters.h"
#include "tools/localserver/handlers/play_result.h"
#include "tools/localserver/handlers/prop_play_terms.h"
#include "tools/localserver/handlers/prop_start_skills.h"
#include "tools/localserver/handlers/puzzle_play.h"
#include "tools/localserver/handlers/puzzle_setup.h"
#include "tools/localserver/handlers/stage_opens.h"
#include "tools/localserver/handlers/start_charge.h"

namespace localserver {
namespace {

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
    const std::optional<Json::JsonArray> items = StartItems(call);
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
    const std::optional<StartCharge> charge = PriceStart(call, *setup, *items, supportUserNo);
    if (!charge) {
        return;
    }
    if (player.heart < 1) {
        call.Fail("staminaShort");
        return;
    }
    if (const auto shortfall = ChargeShortfall(player, *charge)) {
        call.Fail(*shortfall);
        return;
    }

    // A heart taken from a full count starts the countdown to the next one.
    if (player.heart >= player.heartMax) {
        player.heartRemainingTime = player.heartIntervalTime;
    }
    player.heart -= 1;
    TakeCharge(player, call.fixtures, *charge);
    SetCurrentDeckNo(player, deckNo);

    call.response = *answer;
    PutDeckIntoStartAnswer(call.response, call.fixtures, store, *deck);
    PutPropSkillsIntoStartAnswer(call.response, call.fixtures, store, *deck);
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
    const PropPlayTerms props = PropPlayTermsOf(call.response);
    Put(play, "startCombo", Integer(props.startCombo));
    Put(play, "scoreRate", Integer(props.scoreRate));
    Put(play, "chests", Object(ChestSeconds(chests)));
    Put(play, "continued", Flag(false));
    StartPlayClock(play, call.now,
                   IntegerAt(*stage, "puzzleSecond").value_or(0) +
                       IntegerAt(*answer, "puzzleExtTime").value_or(0) + props.startSeconds);
    SetOpenPuzzlePlay(player, std::move(play));
    Put(player.belongings, "lastPlayedStageMapId", Text(stagemapId));
    Json::JsonObject lastPlayed = ObjectAt(player.belongings, "stageMapLastPlayed")
                                      ? *ObjectAt(player.belongings, "stageMapLastPlayed")
                                      : Json::JsonObject{};
    Put(lastPlayed, stagemapId, Text(stageId));
    Put(player.belongings, "stageMapLastPlayed", Object(std::move(lastPlayed)));
}

const RegisterHandler puzzleStartGameHandler("puzzle/startGame", Session::Needed, &PuzzleStartGame);

}  // namespace
}  // namespace localserver
