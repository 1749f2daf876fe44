#pragma once

#include <cstdint>
#include <functional>

#include "Scenes/DeckEdit/Prop/PropSettingModeController.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents
namespace Zavel::Scenes::Common::Icon {
class UIBeforeAfterText;
}

namespace Zavel::Scenes::DeckEdit {
class ExpGainData;
}

namespace Zavel::Scenes::DeckEdit::Prop {

class PropModel;
class UIPropSkillInfo;
class UISlideAnimationMenu;

// The prop being enhanced, over the masked slots: its rank gauge, its rank and skill values as
// the chosen materials would leave them, and their coin price; a bar with back and Enhance in
// place of the footer. Shown in Enhance mode only.
class UIPropEnhanceModeView : public engine::Component, public IPropSettingModeChangeEventListener {
public:
    void InitWith(std::function<void()> onCancel, std::function<void()> onDecide);
    // The prop as it stands: no material, no price.
    void Redraw(const PropModel& baseProp);
    void Redraw(const PropModel& baseProp, const ExpGainData& gainExpData,
                std::int64_t consumeCoinQty);

    void OnPropSettingModeChanged(PropSettingMode before, PropSettingMode after) override;

    // Template.
    engine::Ref<engine::SceneObject> infoPanel;
    engine::Ref<engine::SceneObject> buttonBar;
    engine::Ref<Zavel::Common::UIComponents::UIButton> backButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> enhanceButton;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> propNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> rankLabelText;
    engine::Ref<Scenes::Common::Icon::UIBeforeAfterText> rankBeforeAfterText;
    engine::Ref<engine::Image> gauge;
    engine::Ref<engine::SceneObject> rankMaxIcon;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> mainSkillLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> subSkillLabelText;
    engine::Ref<UIPropSkillInfo> propSkillInfo;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> coinLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> coinQtyText;
    engine::Ref<UISlideAnimationMenu> slideAnimationMenu;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
