#pragma once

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

namespace Zavel::Scenes::DeckEdit::Prop {

class PropModel;

// One owned prop in the prop list: its name and rank, whether a slot or a card holds it,
// whether it is chosen, and a mask over a prop the mode does not take.
class UIPropCell : public engine::Component {
public:
    void Redraw(const PropModel& prop, bool isDisabled);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;
    engine::Ref<engine::Image> chosenFrame;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> nameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> rankText;
    engine::Ref<engine::SceneObject> equippedMark;
    engine::Ref<engine::SceneObject> disableMask;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
