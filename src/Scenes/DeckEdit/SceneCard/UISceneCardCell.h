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
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::DeckEdit {

class SceneCardModel;
class UISceneCardThumbnail;

// One owned scene card in the scene-card list: its thumbnail, name and skill level, whether a
// slot of the edited deck holds it, whether it is the one just put into a slot, whether it came
// after the list was last left, and its favourite switch while the list is sorted by favourites.
class UISceneCardCell : public engine::Component {
public:
    static constexpr engine::Color FavoriteOn{0.95f, 0.4f, 0.55f, 1};
    static constexpr engine::Color FavoriteOff{0.7f, 0.7f, 0.7f, 1};

    // With `checker`, the pictures that are not cached load under it.
    void Redraw(const SceneCardModel& card, bool isNew,
                Zavel::Common::Utility::LoadChecker* checker = nullptr);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;
    engine::Ref<engine::Image> chosenFrame;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> nameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> rankText;
    engine::Ref<UISceneCardThumbnail> thumbnail;
    engine::Ref<engine::SceneObject> equippedMark;
    engine::Ref<engine::SceneObject> newMark;
    engine::Ref<Zavel::Common::UIComponents::UIButton> favoriteButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::DeckEdit
