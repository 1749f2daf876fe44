// "stagechara/startGame": opens a character-stage play for a card whose stage the player may
// enter. Like a stage-map start, the server records the play's characters and when it started,
// so that the finish can be held against it, and prices the items and the support itself; a
// character stage has no chests and no continue price. The deck must be one of the player's
// with the stage's card (the deck edit only marks the other cards, so the server holds to it);
// that card is the play's main member. A start takes one character-stage stamina; a refused
// one takes nothing.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/handlers/deck_records.h"
#include "tools/localserver/handlers/play_characters.h"
#include "tools/localserver/handlers/play_result.h"
#include "tools/localserver/handlers/puzzle_play.h"
#include "tools/localserver/handlers/puzzle_setup.h"
#include "tools/localserver/handlers/stagechara_board.h"
#include "tools/localserver/handlers/stagechara_play.h"
#include "tools/localserver/handlers/stagechara_stamina.h"
#include "tools/localserver/handlers/start_charge.h"

namespace localserver {
namespace {

void StagecharaStartGame(Call& call) {
    const std::string charaCardId = TextAt(call.body, "charaCardId").value_or("");
    const Json::JsonObject* card = StagecharaCard(call.fixtures, charaCardId);
    const Json::JsonObject* stagechara = ObjectAt(call.fixtures.puzzle, "stagechara");
    const Json::JsonObject* answer = ObjectAt(call.fixtures.puzzle, "startAnswer");
    const Json::JsonObject* setup =
        stagechara != nullptr ? ObjectAt(*stagechara, "setup") : nullptr;
    const std::optional<Json::JsonArray> items = StartItems(call);
    const std::int64_t supportUserNo = IntegerAt(call.body, "supportUserNo").value_or(0);
    if (card == nullptr || setup == nullptr || answer == nullptr || !items || supportUserNo < 0 ||
        IntegerAt(call.body, "deckNo").value_or(-1) < 0) {
        call.Fail("badRequest");
        return;
    }
    Player& player = *call.player;
    // Checked before anything is charged.
    const CardStore store = ReadCardStore(player, call.fixtures);
    const StoredDeck* deck = store.PlayableDeck(IntegerAt(call.body, "deckNo").value_or(-1));
    if (deck == nullptr) {
        call.Fail("deckNotOwned");
        return;
    }
    if (deck->charaCardId != charaCardId) {
        call.Fail("stagecharaDeckMismatch");
        return;
    }
    if (!IsStagecharaEnterable(player, call.fixtures, *card)) {
        call.Fail("stagecharaLocked");
        return;
    }
    const std::optional<StartCharge> charge = PriceStart(call, *setup, *items, supportUserNo);
    if (!charge) {
        return;
    }
    if (ReadStagecharaStamina(player, call.fixtures, call.now).qty < 1) {
        call.Fail("staminaShort");
        return;
    }
    if (const auto shortfall = ChargeShortfall(player, *charge)) {
        call.Fail(*shortfall);
        return;
    }
    SpendStagecharaStamina(player, call.fixtures, call.now);
    TakeCharge(player, call.fixtures, *charge);
    SetCurrentDeckNo(player, IntegerAt(call.body, "deckNo").value_or(0));
    call.response = *answer;
    PutDeckIntoStartAnswer(call.response, call.fixtures, store, *deck);
    for (const char* key : {"propSkillSet1", "propSkillSet2", "propSkillSet3", "challengeBonusRate",
                            "isConsumeItem"}) {
        std::erase_if(call.response.members,
                      [key](const auto& member) { return member.first == key; });
    }
    Put(call.response, "puzzleSecond",
        Integer(IntegerAt(*stagechara, "puzzleSecond").value_or(60)));
    Put(call.response, "chestList", Json::JsonValue(Json::JsonArray{}));
    Put(call.response, "continueGem", Integer(0));
    Put(call.response, "continueTime", Integer(0));
    const Json::JsonObject* highScores = ObjectAt(player.belongings, "stagecharaHighScores");
    Put(call.response, "highScore",
        Integer(highScores != nullptr ? IntegerAt(*highScores, charaCardId).value_or(0) : 0));

    // A newer start replaces a play the client never ended.
    Json::JsonObject play;
    Put(play, "kind", Text("stagechara"));
    Put(play, "charaCardId", Text(charaCardId));
    Put(play, "charaIds", Json::JsonValue(PlayCharacterIds(call.response)));
    Put(play, "chests", Object({}));
    StartPlayClock(play, call.now,
                   IntegerAt(*stagechara, "puzzleSecond").value_or(60) +
                       IntegerAt(*answer, "puzzleExtTime").value_or(0));
    // A character stage offers no continue: marked as taken, so none is charged.
    Put(play, "continued", Flag(true));
    SetOpenPuzzlePlay(player, std::move(play));
}

const RegisterHandler stagecharaStartGameHandler("stagechara/startGame", Session::Needed,
                                                 &StagecharaStartGame);

}  // namespace
}  // namespace localserver
