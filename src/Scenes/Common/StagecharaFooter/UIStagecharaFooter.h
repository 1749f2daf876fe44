#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "Scenes/Common/StagecharaFooter/StagecharaStaminaClock.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::StagecharaFooter {

// The foot of both character-stage screens: the stamina icons and the time to the next
// recovery, counted on the device, with back, deck edit and (on the board) the challenge.
class UIStagecharaFooter : public engine::Component {
public:
    static constexpr std::int32_t maxShowStaminaQty = 5;

    // Finds its parts among the template's children by name.
    void Initialize(bool isShowButtonChallenge, const std::string& charaCardId,
                    std::int32_t staminaQty, std::int64_t staminaUpdateTime,
                    std::int64_t needStaminaUpdateTime, std::int32_t maxStaminaQty,
                    std::function<void()> actionBackButton,
                    std::function<void()> actionBackCurrentScene);
    // What the challenge leads to once the tap finds stamina left; the board gives it.
    void SetChallengeAction(std::function<void()> action) { actionChallenge = std::move(action); }
    // The clock; the owning screen calls it every frame.
    void UpdateStamina(std::int64_t nowUnixSeconds);

    const StagecharaStaminaClock& Stamina() const { return clock; }
    // The shown icons, for the screens' checks.
    int ShownStaminaIcons() const;
    std::string RemainTimeText() const;

    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonBack;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonDeckEdit;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonChallenge;

private:
    void findParts();
    void showStamina();
    void updateImages(const std::string& charaCardId);
    void onToDeckEditScene();
    void toPuzzleSetupScene();

    engine::Ref<engine::Image> imageDeckEditCharaIcon;
    engine::Ref<engine::Image> imageDeckEditFuboIcon;
    engine::Ref<engine::Image> imageChallengeFuboIcon;
    std::array<engine::Ref<engine::SceneObject>, maxShowStaminaQty> objectStaminaIcons;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textStaminaRemainTime;
    StagecharaStaminaClock clock;
    std::function<void()> actionBackButton;
    std::function<void()> actionBackCurrentScene;
    std::function<void()> actionChallenge;
    // The remaining seconds shown; the text is set only when it changes.
    std::int64_t shownRemaining = -1;
};

}  // namespace Zavel::Scenes::Common::StagecharaFooter
