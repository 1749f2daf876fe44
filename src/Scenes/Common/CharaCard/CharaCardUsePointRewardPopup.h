#pragma once

#include <array>
#include <functional>

#include "Common/Network/Http/Protocol/Data/CharaCardDetailData.h"
#include "Common/Popup/PopupBase.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::CharaCard {

class UICharaCardNameText;
class UICharaCardUsePointRewardElement;

// A chara card's use-point rewards: one row per reward, marked once the card has reached it,
// and the reward that repeats past the last one.
class CharaCardUsePointRewardPopup : public Zavel::Common::Popup::PopupBase {
public:
    using CharaCardDetailData = Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailData;

    // Opens once its template has loaded; `onPopup` (may be null) then gets the record. A
    // template that cannot be loaded is reported and shows nothing.
    static void Create(const CharaCardDetailData& data,
                       std::function<void(const CharaCardDetailData&)> onPopup);

    // Template: the first element is the original the further rows copy.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titelText;
    engine::Ref<UICharaCardNameText> charaCardNameText;
    engine::Ref<engine::SceneObject> rewardElementParentTransform;
    engine::Ref<UICharaCardUsePointRewardElement> rewardElementOriginal;
    engine::Ref<engine::SceneObject> repeatRewardArea;
    std::array<engine::Ref<Zavel::Common::UIComponents::UIText::UIText>, 3> repeatRewardDescTexts;
    engine::Ref<Zavel::Common::UIComponents::UIButton> closeButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void initWith(const CharaCardDetailData& data);
    void redrawRewards(const CharaCardDetailData& data);
    void redrawRepeatReward(const CharaCardDetailData& data);
};

}  // namespace Zavel::Scenes::Common::CharaCard
