#pragma once

#include <functional>

#include "Common/Network/Http/Protocol/Data/SceneCardDetailData.h"
#include "Common/Popup/PopupBase.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::SceneCard {

class UISceneCardUsePointRewardElement;

// A scene card's use-point rewards: one row per reward, marked once the card has reached it.
class SceneCardUsePointRewardPopup : public Zavel::Common::Popup::PopupBase {
public:
    using SceneCardDetailData = Zavel::Common::Network::Http::Protocol::Data::SceneCardDetailData;

    // Opens once its template has loaded; `onPopup` (may be null) then gets the record. A
    // template that cannot be loaded is reported and shows nothing.
    static void Create(const SceneCardDetailData& data,
                       std::function<void(const SceneCardDetailData&)> onPopup);

    // Template: the first element is the original the further rows copy.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> cardNameText;
    engine::Ref<engine::SceneObject> rewardElementParentTransform;
    engine::Ref<UISceneCardUsePointRewardElement> rewardElementOriginal;
    engine::Ref<Zavel::Common::UIComponents::UIButton> closeButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void initWith(const SceneCardDetailData& data);
};

}  // namespace Zavel::Scenes::Common::SceneCard
