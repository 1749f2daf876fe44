// "stagechara/finishMassAnimation": the board has shown the openings and clearings of the last
// play; the listed masses of the card that wait for one take their final state. Repeated ids
// and re-sends change nothing; a list naming a mass that is not on the card's board is refused
// whole.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/stagechara_board.h"
#include "tools/localserver/handlers/stagechara_play.h"

namespace localserver {
namespace {

void StagecharaFinishMassAnimation(Call& call) {
    const Json::JsonArray* massIds = ArrayAt(call.body, "massIdList");
    const Json::JsonObject* card =
        StagecharaCard(call.fixtures, TextAt(call.body, "charaCardId").value_or(""));
    if (massIds == nullptr || card == nullptr ||
        FinishStagecharaMassAnimations(*call.player, *card, *massIds) !=
            MassAnimationRefusal::none) {
        call.Fail("badRequest");
    }
}

const RegisterHandler stagecharaFinishMassAnimationHandler("stagechara/finishMassAnimation",
                                                           Session::Needed,
                                                           &StagecharaFinishMassAnimation);

}  // namespace
}  // namespace localserver
