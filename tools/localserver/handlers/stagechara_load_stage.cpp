// "stagechara/loadStage": a card's character stage as its board opens it: the card, its masses
// (missions, rewards, the player's states and records) and lines in the fixture's order, the
// stamina on the server's clock, and the all-clear counts. A card whose stage the player may
// not enter is refused.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/stagechara_board.h"
#include "tools/localserver/handlers/stagechara_play.h"
#include "tools/localserver/handlers/stagechara_stamina.h"

namespace localserver {
namespace {

void StagecharaLoadStage(Call& call) {
    const Json::JsonObject* card = EnterableStagecharaCard(call);
    if (card == nullptr) {
        return;
    }
    Player& player = *call.player;
    const std::string charaCardId = TextAt(*card, "charaCardId").value_or("");
    Put(call.response, "charaId", Text(TextAt(*card, "charaId").value_or("")));
    Put(call.response, "charaCardId", Text(charaCardId));
    Put(call.response, "cardNameMsgId", Text(TextAt(*card, "cardNameMsgId").value_or("")));
    const Json::JsonObject* allClear = ObjectAt(*card, "rewardAllClear");
    Put(call.response, "rewardAllClearItemType",
        Text(allClear != nullptr ? TextAt(*allClear, "itemType").value_or("none") : "none"));
    Put(call.response, "rewardAllClearItemId",
        Text(allClear != nullptr ? TextAt(*allClear, "itemId").value_or("") : ""));
    Put(call.response, "massResVoMap", Object(StagecharaMassMap(player, call.fixtures, *card)));
    Put(call.response, "lineResVoMap", Object(StagecharaLineMap(*card)));
    const StagecharaStamina stamina = ReadStagecharaStamina(player, call.fixtures, call.now);
    Put(call.response, "staminaQty", Integer(stamina.qty));
    Put(call.response, "staminaUpdateTime", Integer(stamina.updateTime));
    Put(call.response, "needStaminaUpdateTime", Integer(stamina.interval));
    Put(call.response, "maxStaminaQty", Integer(stamina.max));
    Put(call.response, "isFirstAccess", Flag(!HasVisitedStagechara(player, charaCardId)));
    Put(call.response, "clearMassQty", Integer(StagecharaClearedMasses(player, *card)));
    Put(call.response, "maxMassQty", Integer(StagecharaMassCount(*card)));
    NoteStagecharaVisit(player, charaCardId);
    Put(player.belongings, "stagecharaLastCardId", Text(charaCardId));
}

const RegisterHandler stagecharaLoadStageHandler("stagechara/loadStage", Session::Needed,
                                                 &StagecharaLoadStage);

}  // namespace
}  // namespace localserver
