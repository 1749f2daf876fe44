/*
 * Fills the scene-card panel and decides which payment each play-again button offers. Initialize
 * stores the draw's data, places the cards, sets up at most one ticket line and prepares the multi
 * draw paid in tickets. updateGachaPlayButtons then works from that stored state and the player's
 * current holdings, so it can be repeated without the response. Initialize does not call it
 * itself.
 */
#include "Scenes/Gacha/Result/UISceneGachaResultPanel.h"

#include <utility>

#include "Common/Network/Http/Protocol/GachaLotteryResponse.h"
#include "Scenes/Gacha/Data/ScenePlayMethods.h"
#include "Scenes/Gacha/Result/SceneCardIcon.h"
#include "Scenes/Gacha/Result/SceneCardImage.h"
#include "Scenes/Gacha/UI/GachaPlayButton.h"
#include "Scenes/Gacha/UI/GachaTicketCountPanel.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Gacha::Result {

void UISceneGachaResultPanel::Initialize(
    const Zavel::Common::Network::Http::Protocol::GachaLotteryResponse& res,
    const Data::GachaInfo& info, Zavel::Common::Utility::LoadChecker* loadChecker,
    PlayHandler handler, MoveGachaHandler moveHandler) {
    // Comes first because the ticket line and multiByTickets below read gachaData.
    keep(res.gachaData, info, std::move(handler));
    placeCards(cardImage, cardIconList,
               res.sceneCardList.value_or(
                   std::vector<Zavel::Common::Network::Http::Protocol::Data::GachaSceneCardData>{}),
               loadChecker);
    // Both lines are hidden first, since at most one branch below sets one up. A won ticket takes
    // precedence over the countdown, and with neither a ticket nor a positive count no line is set
    // up.
    ticketCountPanel->Owner().SetActive(false);
    ticketCountPanelWithMoveGachaButton->Owner().SetActive(false);
    if (res.isGotGachaTicket && res.playableGachaIdByAcquiredTicket.empty()) {
        ticketCountPanel->SetupAsAcquiredTicketCount(res.gotGachaTicket, nullptr);
    } else if (res.isGotGachaTicket) {
        // The gacha id is copied into the action because a tap comes after this call, when the
        // response may be gone.
        ticketCountPanelWithMoveGachaButton->SetupAsAcquiredTicketCount(
            res.gotGachaTicket,
            [moveHandler = std::move(moveHandler), gachaId = res.playableGachaIdByAcquiredTicket] {
                // Calling an empty std::function would throw, so a panel given no handler ignores
                // the tap.
                if (moveHandler) {
                    moveHandler(gachaId);
                }
            });
    } else if (gachaData && gachaData->countToGetTicket > 0) {
        ticketCountPanel->SetupAsPlayCountToGetTicket(*gachaData);
    }
    // Reset when there is no gacha data, so a value from an earlier draw cannot linger.
    multiByTickets = gachaData ? Data::MultiByTickets(*gachaData) : std::nullopt;
}

void UISceneGachaResultPanel::updateGachaPlayButtons() {
    if (!gachaData) {
        playButtonSingle->Hide();
        playButtonMulti->Hide();
        return;
    }
    // A gacha without a ticket payment counts as holding 0 tickets, whatever the player owns.
    const std::int32_t tickets = gachaData->paymentTicket ? own(*gachaData->paymentTicket) : 0;
    const PaymentMethod* single = Data::SceneSingleMethod(*gachaData, tickets);
    // Takes the stored ticket method along with the ticket count, so the choice follows the
    // holdings at the time of this call.
    const PaymentMethod* multi = Data::SceneMultiMethod(*gachaData, multiByTickets, tickets);
    // An absent method has no button.
    for (const auto& [button, method] :
         {std::pair{playButtonSingle.Get(), single}, std::pair{playButtonMulti.Get(), multi}}) {
        // A null method means there is nothing to offer, and the button is hidden instead of
        // keeping its former price.
        if (method) {
            setPlayButton(*button, *method);
        } else {
            button->Hide();
        }
    }
}

void UISceneGachaResultPanel::OnCloned(const engine::CloneMap& map) {
    GachaResultPanel::OnCloned(map);
    cardImage = map.Remap(cardImage);
    // Taken by reference so that the remapped icon is written back into the list.
    for (auto& icon : cardIconList) {
        icon = map.Remap(icon);
    }
    ticketCountPanelWithMoveGachaButton = map.Remap(ticketCountPanelWithMoveGachaButton);
}

}  // namespace Zavel::Scenes::Gacha::Result
