#include "Scenes/Gacha/Result/UICharaGachaResultPanel.h"

#include <utility>

#include "Common/Network/Http/Protocol/GachaLotteryResponse.h"
#include "Scenes/Gacha/Result/CharaCardIcon.h"
#include "Scenes/Gacha/Result/CharaCardImage.h"
#include "Scenes/Gacha/UI/GachaPlayButton.h"
#include "Scenes/Gacha/UI/GachaTicketCountPanel.h"

namespace Zavel::Scenes::Gacha::Result {

void UICharaGachaResultPanel::Initialize(
    const Zavel::Common::Network::Http::Protocol::GachaLotteryResponse& res,
    const Data::GachaInfo& info, Zavel::Common::Utility::LoadChecker* loadChecker,
    PlayHandler handler) {
    keep(res.gachaData, info, std::move(handler));
    placeCards(cardImage, cardIconList,
               res.charaCardList.value_or(
                   std::vector<Zavel::Common::Network::Http::Protocol::Data::GachaCharaCardData>{}),
               loadChecker);
    ticketCountPanel->Owner().SetActive(false);
    // The count is of the single method's item, whatever its kind: a gem single shows gems.
    if (gachaData && gachaData->paymentSingle) {
        ticketCountPanel->SetupAsOwnTicketCount(gachaData->paymentSingle->itemId,
                                                own(*gachaData->paymentSingle));
    }
    updateGachaPlayButtons();
}

void UICharaGachaResultPanel::updateGachaPlayButtons() {
    const PaymentMethod* single =
        gachaData && gachaData->paymentSingle ? &*gachaData->paymentSingle : nullptr;
    const PaymentMethod* multi =
        gachaData && gachaData->paymentMulti ? &*gachaData->paymentMulti : nullptr;
    // An absent method has no button; so has a multi draw beside a free or missing single,
    // which gives no price to measure it by.
    if (single) {
        setPlayButton(*playButtonSingle, *single);
    } else {
        playButtonSingle->Hide();
    }
    if (single && multi && single->itemQty > 0 &&
        static_cast<std::int64_t>(own(*multi)) >= 2 * static_cast<std::int64_t>(single->itemQty)) {
        setPlayButton(*playButtonMulti, *multi);
    } else {
        playButtonMulti->Hide();
    }
}

void UICharaGachaResultPanel::OnCloned(const engine::CloneMap& map) {
    GachaResultPanel::OnCloned(map);
    cardImage = map.Remap(cardImage);
    for (auto& icon : cardIconList) {
        icon = map.Remap(icon);
    }
}

}  // namespace Zavel::Scenes::Gacha::Result
