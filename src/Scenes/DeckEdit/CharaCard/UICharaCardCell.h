#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::DeckEdit {

class CharaCardModel;

// One card of the chara-card grid: its name and level on its colour, with the marks of the
// card equipped in the deck, the card chosen and a card new since the last visit.
class UICharaCardCell : public engine::Component {
public:
    void Redraw(const CharaCardModel& card, bool isNew);
    void SetChosen(bool chosen);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;
    engine::Ref<engine::Image> plate;
    engine::Ref<engine::Image> chosenFrame;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> nameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> levelText;
    engine::Ref<engine::SceneObject> equippedMark;
    engine::Ref<engine::SceneObject> newMark;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::DeckEdit
