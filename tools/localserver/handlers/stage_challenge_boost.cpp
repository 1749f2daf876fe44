// "stage/challenge/boost": takes the boost the last finish offered. The price and the boosted
// values are the server's own, kept with the offer; the client's rate and price are not
// read. A short balance is `gemShort` and changes nothing.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/stage_challenges.h"

namespace localserver {
namespace {

void StageChallengeBoost(Call& call) {
    Player& player = *call.player;
    const std::optional<BoostOffer> offer = KeptBoostOffer(player);
    if (!offer || TextAt(call.body, "stagemapId").value_or("") != offer->stagemapId ||
        TextAt(call.body, "stageId").value_or("") != offer->stageId) {
        call.Fail("challengeBoostClosed");
        return;
    }
    if (!player.PayGems(offer->gemQty)) {
        call.Fail("gemShort");
        return;
    }
    TakeBoostOffer(call, *offer);
}

const RegisterHandler stageChallengeBoostHandler("stage/challenge/boost", Session::Needed,
                                                 &StageChallengeBoost);

}  // namespace
}  // namespace localserver
