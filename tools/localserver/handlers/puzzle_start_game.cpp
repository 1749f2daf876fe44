// "puzzle/startGame": opens a stage-map play. The server records what the play is given
// (stage, deck, items, the deck's characters and the stage's chests), so that the finish can
// be held against it, and answers the start data of the stage.
#include <algorithm>
#include <set>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/puzzle_play.h"

namespace localserver {
namespace {

// The item names of the request, or none when one is no item a start may use (or twice).
std::optional<Json::JsonArray> Items(const Call& call) {
    Json::JsonArray items;
    const Json::JsonValue* list = call.body.Find("puzzleItemList");
    if (list == nullptr || list->IsNull()) {
        return items;
    }
    const Json::JsonArray* names = list->As<Json::JsonArray>();
    const Json::JsonArray* known = ArrayAt(call.fixtures.puzzle, "puzzleItems");
    if (names == nullptr || known == nullptr) {
        return std::nullopt;
    }
    std::set<std::string> seen;
    for (const Json::JsonValue& name : *names) {
        const std::string* text = name.As<std::string>();
        const bool isKnown =
            text != nullptr &&
            std::any_of(known->begin(), known->end(), [text](const Json::JsonValue& item) {
                return item.As<std::string>() && *item.As<std::string>() == *text;
            });
        if (!isKnown || !seen.insert(*text).second) {
            return std::nullopt;
        }
        items.push_back(name);
    }
    return items;
}

Json::JsonArray IdsOf(const Json::JsonArray* list, std::string_view key) {
    Json::JsonArray ids;
    if (list != nullptr) {
        for (const Json::JsonValue& value : *list) {
            if (const Json::JsonObject* entry = value.As<Json::JsonObject>()) {
                ids.push_back(Text(TextAt(*entry, key).value_or("")));
            }
        }
    }
    return ids;
}

void PuzzleStartGame(Call& call) {
    const std::string stagemapId = TextAt(call.body, "stagemapId").value_or("");
    const std::string stageId = TextAt(call.body, "stageId").value_or("");
    const Json::JsonObject* stage = PuzzleStage(call.fixtures, stagemapId, stageId);
    const std::int64_t deckNo = IntegerAt(call.body, "deckNo").value_or(-1);
    const std::optional<Json::JsonArray> items = Items(call);
    const Json::JsonObject* answer = ObjectAt(call.fixtures.puzzle, "startAnswer");
    if (stage == nullptr || deckNo < 0 || !items || answer == nullptr) {
        call.Fail("badRequest");
        return;
    }
    Player& player = *call.player;
    call.response = *answer;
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
    Put(play, "charaIds", Json::JsonValue(IdsOf(ArrayAt(*answer, "fuboList"), "fuboId")));
    Put(play, "chestIds",
        Json::JsonValue(
            IdsOf(chests != nullptr ? chests->As<Json::JsonArray>() : nullptr, "chestId")));
    Put(play, "continued", Flag(false));
    SetOpenPuzzlePlay(player, std::move(play));
}

const RegisterHandler registered("puzzle/startGame", Session::Needed, &PuzzleStartGame);

}  // namespace
}  // namespace localserver
