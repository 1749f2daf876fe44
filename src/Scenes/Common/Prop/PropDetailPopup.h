#pragma once

#include <memory>

#include "Common/Network/Http/Protocol/Data/PropDetailData.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/Popup/ContentsWrapPopup.h"
#include "Scenes/Common/Prop/UIPropImage.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::Prop {

// A prop's details. Only one detail popup may be open in the whole app: it holds the
// DetailPopup lock from its request until it is closed, and it shows only once its pictures
// (and, when asked, its sound) have loaded.
class PropDetailPopup : public engine::Component {
public:
    using PropDetailData = Zavel::Common::Network::Http::Protocol::Data::PropDetailData;

    // Does nothing while another detail popup holds the lock. A template that cannot be loaded
    // frees the lock again, so later popups are not refused until the next scene change.
    static void Create(const PropDetailData& data, bool withSE);
    // The close button's action.
    void OnClose();

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> nameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> rankLabel;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> rankNumText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> mainSkillLabel;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> subSkillLabel;
    engine::Ref<engine::SceneObject> skillInfo;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> mainSkillDesc;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> subSkillDesc;
    engine::Ref<engine::Image> skillExpGauge;
    engine::Ref<engine::Image> skillMaxIcon;
    engine::Ref<engine::SceneObject> designatedInfo;
    engine::Ref<Zavel::Common::UIComponents::UIButton> closeButton;
    engine::Ref<engine::SceneObject> imageArea;
    std::string propImageTemplate;

    engine::Ref<Popup::ContentsWrapPopup> popupImpl;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void initWith(const PropDetailData& data, bool withSE);
    engine::Task waitAndShow();

    std::unique_ptr<Zavel::Common::Utility::LoadChecker> initChecker;
    bool isPlaySEOnPopup = false;
};

}  // namespace Zavel::Scenes::Common::Prop
