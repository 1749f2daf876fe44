/*
 * Shows a card's use points as a number and a fill, and ties the reward button to the same card.
 * The values start at zero and change only when the card, its user info and its use points are all
 * present, so a gap anywhere shows an empty gauge.
 */
#include "Scenes/Collection/CharaCard/UsePointGauge.h"

#include <memory>
#include <utility>

#include "Common/Network/Http/Protocol/Data/CharaCardDetailData.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/CharaCard/CharaCardUsePointRewardPopup.h"
#include "Scenes/Common/CharaCard/CharaCardUtility.h"
#include "engine/core/clone_map.h"

namespace Zavel::Scenes::Collection::CharaCard {

void UsePointGauge::SetUsePoint(
    const Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailData* card) {
    namespace Data = Zavel::Common::Network::Http::Protocol::Data;
    if (usePointRewardButton) {
        // A copy: the views hand over records they may drop before the button is tapped.
        auto kept = card ? std::make_shared<const Data::CharaCardDetailData>(*card) : nullptr;
        // Set on every call so the button follows the card shown; after a null card a tap does
        // nothing. Copies of the action share the one kept record.
        usePointRewardButton->SetOnClickAction([data = std::move(kept)] {
            if (data) {
                Scenes::Common::CharaCard::CharaCardUsePointRewardPopup::Create(*data, nullptr);
            }
        });
    }
    std::int64_t value = 0;
    float fill = 0;
    if (card && card->userInfo && card->userInfo->usePoint) {
        value = card->userInfo->usePoint->exp;
        // A percentage of 45 becomes a fill of 0.45.
        fill = static_cast<float>(card->userInfo->usePoint->percentageToNext) / 100.0f;
    }
    if (gaugeImage) {
        gaugeImage->SetFillAmount(fill);
    }
    if (usePointNumberText) {
        // maxNum bears on the text alone; the fill does not depend on it.
        usePointNumberText->SetText(Scenes::Common::CharaCard::MakeUsePointText(value, maxNum));
    }
}

void UsePointGauge::OnCloned(const engine::CloneMap& map) {
    usePointRewardButton = map.Remap(usePointRewardButton);
    gaugeImage = map.Remap(gaugeImage);
    usePointNumberText = map.Remap(usePointNumberText);
}

}  // namespace Zavel::Scenes::Collection::CharaCard
