#pragma once

#include <functional>

#include "Scenes/DeckEdit/SceneCard/UISceneCardSlotBase.h"

namespace Zavel::Scenes::DeckEdit {

class UIExpGauge;
class UISceneCardSelectFrame;

// A slot of the scene-card view: the thumbnail with the card's name, skill and rank gauge, the
// remove and raise buttons, and the mark of the selected slot.
class UISceneCardSlotForSetting : public UISceneCardSlotBase {
public:
    void InitWith(std::function<void()> onTapped, std::function<void()> onLongPress,
                  std::function<void()> onRemoveButtonTapped,
                  std::function<void()> onRaiseButtonTapped);
    // An empty slot leaves the card's texts and gauge as they were; the layout hides them.
    void Redraw(const SceneCardSlotModel& slot,
                Zavel::Common::Utility::LoadChecker* checker = nullptr);

    // Template.
    engine::Ref<UISceneCardThumbnail> sceneCardInstance;
    engine::Ref<UISceneCardSelectFrame> selectedFrame;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> cardNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> skillDescText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> skillParamText;
    engine::Ref<UIExpGauge> skillExpGauge;
    engine::Ref<Zavel::Common::UIComponents::UIButton> removeButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> raiseButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::DeckEdit
