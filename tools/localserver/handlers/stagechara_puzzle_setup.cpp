// "stagechara/puzzleSetup": the setup of a card's character stage, as "stage/info" gives a
// stage-map setup: the player's playable decks, the puzzle items the stage's `setup` allows,
// its slot locks, the card's high score and the free supports left. A character stage always
// offers the support and warns of no full prop box, so it sends no flags for those.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/puzzle_setup.h"
#include "tools/localserver/handlers/puzzle_setup_data.h"
#include "tools/localserver/handlers/stagechara_play.h"

namespace localserver {
namespace {

void StagecharaPuzzleSetup(Call& call) {
    const Json::JsonObject* stagechara = ObjectAt(call.fixtures.puzzle, "stagechara");
    const Json::JsonObject* setup =
        stagechara != nullptr ? ObjectAt(*stagechara, "setup") : nullptr;
    if (setup == nullptr) {
        call.Fail("badRequest");
        return;
    }
    const Json::JsonObject* card = EnterableStagecharaCard(call);
    if (card == nullptr) {
        return;
    }
    const Player& player = *call.player;
    const std::string charaCardId = TextAt(*card, "charaCardId").value_or("");
    const CardStore store = ReadCardStore(player, call.fixtures);
    Put(call.response, "charaId", Text(TextAt(*card, "charaId").value_or("")));
    Put(call.response, "charaCardId", Text(charaCardId));
    Put(call.response, "deckList", Json::JsonValue(SetupDeckList(call, store)));
    Put(call.response, "puzzleItemList", Json::JsonValue(SetupPuzzleItems(call, *setup)));
    Put(call.response, "currentDeckNo", Integer(SetupCurrentDeckNo(call, store)));
    PutSlotFlags(call.response, *setup);
    const Json::JsonObject* highScores = ObjectAt(player.belongings, "stagecharaHighScores");
    Put(call.response, "highScore",
        Integer(highScores != nullptr ? IntegerAt(*highScores, charaCardId).value_or(0) : 0));
    Put(call.response, "freeSupport", Integer(FreeSupportsLeft(player, call.fixtures)));
}

const RegisterHandler stagecharaPuzzleSetupHandler("stagechara/puzzleSetup", Session::Needed,
                                                   &StagecharaPuzzleSetup);

}  // namespace
}  // namespace localserver
