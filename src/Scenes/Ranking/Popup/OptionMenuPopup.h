#pragma once

#include <array>

#include "Common/Popup/PopupBase.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Ranking::Popup {

// The Ranking scene's secondary actions: the pick-up notice, the history, taking part in the
// rankings or not (a toggle the server confirms) and the help.
class OptionMenuPopup : public Zavel::Common::Popup::PopupBase {
public:
    using UIButton = Zavel::Common::UIComponents::UIButton;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    enum class ToggleState { Off = 0, On = 1 };
    // The knob's slide between its two places.
    static constexpr double ToggleSlideSeconds = 0.1;

    static OptionMenuPopup* Open();
    ToggleState JoinToggleState() const { return joinToggleState; }

    engine::Ref<UIText> textTitle;
    engine::Ref<UIText> textPickup;
    engine::Ref<UIText> textHistory;
    engine::Ref<UIText> textEventHistory;
    engine::Ref<UIButton> buttonClose;
    engine::Ref<UIButton> buttonPickup;
    engine::Ref<UIButton> buttonHistory;
    engine::Ref<UIButton> buttonEventHistory;
    engine::Ref<UIButton> buttonRankingJoin;
    engine::Ref<UIButton> buttonRankingHelp;
    // By ToggleState: the knob's picture and its place.
    std::array<engine::SpritePtr, 2> spriteToggle;
    std::array<engine::Ref<engine::SceneObject>, 2> offsetTogglePos;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void close();
    void setRankingJoinToggle(ToggleState state);
    void onClickRankingJoin();
    void openHelp();

    ToggleState joinToggleState = ToggleState::On;
    engine::Ref<engine::Image> imageRankingJoinButton;
};

}  // namespace Zavel::Scenes::Ranking::Popup
