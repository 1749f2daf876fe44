#pragma once

#include "Scenes/DeckEdit/Prop/UIPropSlot.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::DeckEdit::Prop {

class IPropSlotForSettingDelegate;
class UIPropSkillInfo;

// One slot of the prop setting view: the deck page's slot with the prop's name and skills, the
// chosen plate, the lock with its condition, and the enhance and remove buttons.
class UIPropSlotForSetting : public UIPropSlot {
public:
    // The delegate lives on an object above this slot's.
    void InitWith(int index, IPropSlotForSettingDelegate* delegate);
    void Redraw(const PropSlotModel& slot, const PropUserModel& propUser) override;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> nameText;
    engine::Ref<engine::SceneObject> selectedObject;
    engine::Ref<engine::SceneObject> lockInfo;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> unlockConditionText;
    engine::Ref<UIPropSkillInfo> propSkillInfo;
    engine::Ref<Zavel::Common::UIComponents::UIButton> enhanceButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> removeButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
