/*
 * Finds a card's stage in the fixtures and decides whether a request or an open play may use it.
 * EnterableStagecharaCard builds on the plain lookup and fails the call itself, so its callers
 * just return when they get null.
 */
#include "tools/localserver/handlers/stagechara_play.h"

#include "tools/localserver/handlers/stagechara_board.h"

namespace localserver {

const Json::JsonObject* StagecharaCard(const Fixtures& fixtures, std::string_view charaCardId) {
    const Json::JsonObject* stagechara = ObjectAt(fixtures.puzzle, "stagechara");
    const Json::JsonArray* cards =
        stagechara != nullptr ? ArrayAt(*stagechara, "charaCards") : nullptr;
    // Callers pass an empty id when the request has none, so it is turned away before it could
    // match a card.
    if (cards == nullptr || charaCardId.empty()) {
        return nullptr;
    }
    for (const Json::JsonValue& value : *cards) {
        const Json::JsonObject* card = value.As<Json::JsonObject>();
        if (card != nullptr && TextAt(*card, "charaCardId") == charaCardId) {
            return card;
        }
    }
    return nullptr;
}

const Json::JsonObject* EnterableStagecharaCard(Call& call) {
    const Json::JsonObject* card =
        StagecharaCard(call.fixtures, TextAt(call.body, "charaCardId").value_or(""));
    if (card == nullptr) {
        call.Fail("badRequest");
        return nullptr;
    }
    if (!IsStagecharaEnterable(*call.player, call.fixtures, *card)) {
        call.Fail("stagecharaLocked");
        return nullptr;
    }
    return card;
}

bool IsStagecharaPlay(const Json::JsonObject& play, std::string_view charaCardId) {
    return TextAt(play, "kind") == "stagechara" && TextAt(play, "charaCardId") == charaCardId;
}

}  // namespace localserver
