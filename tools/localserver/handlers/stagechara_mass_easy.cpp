// "stagechara/massEasy": buys easy mode for an open mass of an enterable card at the fixture's
// `easyGemQty`, free gems first. A mass that is not open, one already easy, or a short balance
// is refused and charges nothing.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/stagechara_board.h"
#include "tools/localserver/handlers/stagechara_play.h"

namespace localserver {
namespace {

void StagecharaMassEasy(Call& call) {
    const Json::JsonObject* card = EnterableStagecharaCard(call);
    if (card == nullptr) {
        return;
    }
    switch (BuyStagecharaMassEasy(*call.player, *card, TextAt(call.body, "massId").value_or(""))) {
        case MassEasyRefusal::none:
            return;
        case MassEasyRefusal::unknownMass:
            call.Fail("badRequest");
            return;
        case MassEasyRefusal::notOpen:
            call.Fail("stagecharaMassNotOpen");
            return;
        case MassEasyRefusal::alreadyEasy:
            call.Fail("stagecharaMassAlreadyEasy");
            return;
        case MassEasyRefusal::gemShort:
            call.Fail("gemShort");
            return;
    }
}

const RegisterHandler stagecharaMassEasyHandler("stagechara/massEasy", Session::Needed,
                                                &StagecharaMassEasy);

}  // namespace
}  // namespace localserver
