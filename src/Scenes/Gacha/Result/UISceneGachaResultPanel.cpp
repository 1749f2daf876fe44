#include "Scenes/Gacha/Result/UISceneGachaResultPanel.h"

#include <utility>

#include "Common/Network/Http/Protocol/GachaLotteryResponse.h"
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
    keep(res.gachaData, info, std::move(handler));
    placeCards(cardImage, cardIconList,
               res.sceneCardList.value_or(
                   std::vector<Zavel::Common::Network::Http::Protocol::Data::GachaSceneCardData>{}),
               loadChecker);
    ticketCountPanel->Owner().SetActive(false);
    ticketCountPanelWithMoveGachaButton->Owner().SetActive(false);
    if (res.isGotGachaTicket && res.playableGachaIdByAcquiredTicket.empty()) {
        ticketCountPanel->SetupAsAcquiredTicketCount(res.gotGachaTicket, nullptr);
    } else if (res.isGotGachaTicket) {
        ticketCountPanelWithMoveGachaButton->SetupAsAcquiredTicketCount(
            res.gotGachaTicket,
            [moveHandler = std::move(moveHandler), gachaId = res.playableGachaIdByAcquiredTicket] {
                if (moveHandler) {
                    moveHandler(gachaId);
                }
            });
    } else if (gachaData && gachaData->countToGetTicket > 0) {
        ticketCountPanel->SetupAsPlayCountToGetTicket(*gachaData);
    }
    if (gachaData && gachaData->paymentTicket && gachaData->paymentMulti) {
        const PaymentMethod& ticket = *gachaData->paymentTicket;
        multiByTickets = *gachaData->paymentMulti;
        multiByTickets.paymentType = ticket.paymentType;
        multiByTickets.itemType = ticket.itemType;
        multiByTickets.itemId = ticket.itemId;
        multiByTickets.itemQty = ticket.itemQty * gachaData->paymentMulti->lotteryCnt;
    }
}

void UISceneGachaResultPanel::updateGachaPlayButtons() {
    if (!gachaData) {
        playButtonSingle->Hide();
        playButtonMulti->Hide();
        return;
    }
    const PaymentMethod* ticket = gachaData->paymentTicket ? &*gachaData->paymentTicket : nullptr;
    const std::int32_t tickets = ticket ? own(*ticket) : 0;
    const PaymentMethod* single = gachaData->paymentSingle ? &*gachaData->paymentSingle : nullptr;
    if (ticket && ticket->itemQty > 0 && tickets >= ticket->itemQty) {
        single = ticket;
    }
    const PaymentMethod* multi = gachaData->paymentMulti ? &*gachaData->paymentMulti : nullptr;
    // A fixed-rare multi draw is never paid in tickets.
    if (multi && ticket && ticket->itemQty > 0 && !gachaData->hasFixedRareGroup &&
        static_cast<std::int64_t>(tickets) >= static_cast<std::int64_t>(ticket->itemQty) *
                                                  static_cast<std::int64_t>(multi->lotteryCnt)) {
        multi = &multiByTickets;
    }
    // An absent method has no button.
    for (const auto& [button, method] :
         {std::pair{playButtonSingle.Get(), single}, std::pair{playButtonMulti.Get(), multi}}) {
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
    for (auto& icon : cardIconList) {
        icon = map.Remap(icon);
    }
    ticketCountPanelWithMoveGachaButton = map.Remap(ticketCountPanelWithMoveGachaButton);
}

}  // namespace Zavel::Scenes::Gacha::Result
