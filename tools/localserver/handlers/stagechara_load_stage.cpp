// "stagechara/loadStage": a card's character stage as its screen opens it: the card, its
// squares, and the player's stamina.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/stagechara_play.h"

namespace localserver {
namespace {

void StagecharaLoadStage(Call& call) {
    const std::string charaCardId = TextAt(call.body, "charaCardId").value_or("");
    const Json::JsonObject* card = StagecharaCard(call.fixtures, charaCardId);
    if (card == nullptr) {
        call.Fail("badRequest");
        return;
    }
    Put(call.response, "charaId", Text(TextAt(*card, "charaId").value_or("")));
    Put(call.response, "charaCardId", Text(charaCardId));
    Put(call.response, "cardNameMsgId", Text(TextAt(*card, "cardNameMsgId").value_or("")));
    Put(call.response, "massResVoMap", Object(Json::JsonObject{}));
    Put(call.response, "lineResVoMap", Object(Json::JsonObject{}));
    // Stamina is not spent by the local server: always full.
    const Json::JsonObject* stagechara = ObjectAt(call.fixtures.puzzle, "stagechara");
    const std::int64_t stamina =
        stagechara != nullptr ? IntegerAt(*stagechara, "maxStaminaQty").value_or(0) : 0;
    Put(call.response, "staminaQty", Integer(stamina));
    Put(call.response, "maxStaminaQty", Integer(stamina));
    Put(call.response, "isFirstAccess", Flag(false));
    Put(call.response, "clearMassQty", Integer(0));
    Put(call.response, "maxMassQty", Integer(IntegerAt(*card, "maxMassQty").value_or(0)));
}

const RegisterHandler registered("stagechara/loadStage", Session::Needed, &StagecharaLoadStage);

}  // namespace
}  // namespace localserver
