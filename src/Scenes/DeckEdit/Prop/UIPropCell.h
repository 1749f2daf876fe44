#pragma once

#include "engine/core/color.h"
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
class UIPropInfoDetail;

// One owned prop in the prop list: its picture, rank and designated mark, its name, whether a slot
// or a card holds it, whether it is chosen, a mask over a prop the mode does not take, and its
// favourite switch.
class UIPropCell : public engine::Component {
public:
    static constexpr engine::Color FavoriteOn{0.95f, 0.4f, 0.55f, 1};
    static constexpr engine::Color FavoriteOff{0.7f, 0.7f, 0.7f, 1};

    // `favoriteShown`: the switch is drawn; `favoriteEnabled`: it takes taps.
    void Redraw(const PropModel& prop, bool isDisabled, bool favoriteShown, bool favoriteEnabled);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;
    engine::Ref<engine::Image> chosenFrame;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> nameText;
    engine::Ref<UIPropInfoDetail> propInfo;
    engine::Ref<engine::SceneObject> equippedMark;
    engine::Ref<engine::SceneObject> disableMask;
    engine::Ref<Zavel::Common::UIComponents::UIButton> favoriteButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
