#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/GachaType.h"
#include "Common/Popup/PopupBase.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents

namespace Zavel::Scenes::Gacha::UI {

// The door to the Gacha scene from the home screens: one banner per listed gacha and the
// chara and scene buttons. A choice closes the popup, asks for "gacha/list" and loads the
// Gacha scene with the caller's way back and the choice.
class GachaSelectionPopup : public Zavel::Common::Popup::PopupBase {
public:
    using GachaType = Zavel::Common::Network::Http::Protocol::Data::GachaType;

    // Without the popup in the downloaded assets it reports that, opens nothing and returns null.
    static GachaSelectionPopup* Create(const std::vector<std::string>& bannerGachaIdList,
                                       std::function<void()> sceneReturnAction,
                                       bool isShowCloseButton);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> headerText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> templateBannerButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> charaGachaButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> sceneGachaButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> closeButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void initialize(const std::vector<std::string>& bannerGachaIdList, bool isShowCloseButton,
                    std::function<void(GachaType)> selectGachaTypeHandler,
                    std::function<void(const std::string&)> selectGachaHandler);
};

}  // namespace Zavel::Scenes::Gacha::UI
