/*
 * Shows a card's use points as text, cut off by the display limit, and its progress as the heart's
 * fill.
 */
#include "Scenes/Common/CharaCard/UICharaCardUsePoint.h"

#include "Common/Network/Http/Protocol/Data/ExpData.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/CharaCard/CharaCardUtility.h"
#include "engine/core/clone_map.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Common::CharaCard {

void UICharaCardUsePoint::Redraw(
    const Zavel::Common::Network::Http::Protocol::Data::ExpData& usePoint) {
    pointText->SetText(MakeUsePointText(usePoint.exp, displayLimit));
    // The meter takes a fraction, so 45 percent becomes 0.45; the float division keeps the
    // decimals.
    heartMeter->SetFillAmount(static_cast<float>(usePoint.percentageToNext) / 100.0f);
}

void UICharaCardUsePoint::OnCloned(const engine::CloneMap& map) {
    pointText = map.Remap(pointText);
    heartMeter = map.Remap(heartMeter);
}

}  // namespace Zavel::Scenes::Common::CharaCard
