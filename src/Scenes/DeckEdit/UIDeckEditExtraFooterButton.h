#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::DeckEdit {

// The button beside the footer that leads from the view on display to its neighbour: the
// gacha from the deck view, the scene-card view from the chara-card view and back.
class UIDeckEditExtraFooterButton : public engine::Component {
public:
    enum class ButtonType { OpenGachaDialog = 0, CharaCardSetting = 1, SceneCardSetting = 2 };

    // Null when the button's template is missing.
    static UIDeckEditExtraFooterButton* Create(engine::SceneObject& parent);
    // Throws std::invalid_argument for a type without a picture.
    void Show(ButtonType buttonType, std::function<void()> buttonAction);
    void Hide();

    // Template: one picture per purpose, shown alone on the button.
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;
    engine::Ref<engine::SceneObject> spriteToGacha;
    engine::Ref<engine::SceneObject> spriteToCharaCard;
    engine::Ref<engine::SceneObject> spriteToSceneCard;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::DeckEdit
