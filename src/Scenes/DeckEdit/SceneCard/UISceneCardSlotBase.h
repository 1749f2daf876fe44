#pragma once

#include <functional>

#include "Scenes/DeckEdit/SceneCard/UISceneCardThumbnail.h"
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

class SceneCardSlotModel;

// What every scene-card slot shows: the card's thumbnail, or the empty mark, and the locked
// mark with what opens the slot. A tap and a hold of the slot go to its owner.
class UISceneCardSlotBase : public engine::Component {
public:
    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> sceneCardButton;
    engine::Ref<engine::SceneObject> thumbnailArea;
    engine::Ref<engine::SceneObject> emptyObject;
    engine::Ref<engine::SceneObject> lockedObject;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> unlockConditionText;
    engine::Ref<UISceneCardThumbnail> sceneCard;

protected:
    void initWith(std::function<void()> onTapped, UISceneCardThumbnail::FrameType frameType,
                  engine::Ref<UISceneCardThumbnail> thumbnail, std::function<void()> onLongPressed);
    void redraw(const SceneCardSlotModel& slot,
                Zavel::Common::Utility::LoadChecker* checker = nullptr);
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::DeckEdit
