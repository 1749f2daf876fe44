#pragma once

#include "Scenes/DeckEdit/Prop/PropSettingModeController.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}
namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents
namespace Zavel::Scenes::DeckEdit {
class UIDeckEditSortPanel;
}

namespace Zavel::Scenes::DeckEdit::Prop {

class IPropMenuBarDelegate;

// The bar between the prop slots and the list: the possession count with its limit and the
// limit's extension, the sell-mode button and the sort controls. In Sell mode a guide takes the
// place of the count and the sell-mode button.
class UIPropMenuBar : public engine::Component, public IPropSettingModeChangeEventListener {
public:
    void InitWith(IPropMenuBarDelegate* propMenuBarDelegate, int qty, int qtyLimit);
    void OnPropSettingModeChanged(PropSettingMode before, PropSettingMode after) override;
    void SetPropQtyTexts(int qty, int qtyLimit);
    void UpdateSortButtonText();

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> sellModeButton;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> sellGuiteText;
    engine::Ref<engine::SceneObject> possessArea;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> possessLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> qtyLimitExtendButton;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> qtyText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> qtyLimitText;
    engine::Ref<UIDeckEditSortPanel> sortPanel;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void applyLook(PropSettingMode mode);
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
