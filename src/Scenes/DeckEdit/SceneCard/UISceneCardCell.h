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

namespace Zavel::Scenes::DeckEdit {

class SceneCardModel;
class UISceneCardThumbnail;

// One owned scene card in the scene-card list: its thumbnail, name and skill level, whether a
// slot of the edited deck holds it, and whether it is the one just put into a slot.
class UISceneCardCell : public engine::Component {
public:
    void Redraw(const SceneCardModel& card);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;
    engine::Ref<engine::Image> chosenFrame;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> nameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> rankText;
    engine::Ref<UISceneCardThumbnail> thumbnail;
    engine::Ref<engine::SceneObject> equippedMark;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::DeckEdit
