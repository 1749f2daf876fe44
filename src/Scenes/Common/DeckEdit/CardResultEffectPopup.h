#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Scenes/Common/DeckEdit/CardResultEffectData.h"
#include "engine/animation/animator.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
class UIButton;
class UITouchArea;
}  // namespace Zavel::Common::UIComponents
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Scenes::Common::Popup {
class ContentsWrapPopup;
}
namespace Zavel::Scenes::Common::Icon {
class UIBeforeAfterText;
}

namespace Zavel::Scenes::Common::DeckEdit {

class UIExpGaugeAnimation;

// What a growth changed: the card, the gauge filling across the levels gained (skippable by a
// tap), the before/after value and sounds; its own animation calls the operations below and
// shows OK. Touches are blocked until it is up.
class CardResultEffectPopup : public engine::Component {
public:
    enum class AnimationPhase { Start = 0, Gauge = 1, Result = 2 };

    // Takes over `cardObject`; `onOkButtonTapped` runs once the popup has closed. A template
    // that fails to load is reported, and the caller goes on as after OK.
    static void Create(engine::SceneObject* cardObject, const CardResultEffectData& data,
                       std::function<void()> onOkButtonTapped);

    // Called by the popup's animation.
    void StartGaugeAnimation();
    void StartUnlockAnimation();
    void PlayUnlockedSE();

    AnimationPhase Phase() const { return phase; }
    bool IsSkippable() const { return isSkippable; }

    // Template.
    engine::Ref<engine::SceneObject> cardArea;
    engine::Ref<engine::SceneObject> expUp;
    engine::Ref<engine::SceneObject> levelUp;
    engine::Ref<engine::SceneObject> rankUp;
    engine::Ref<engine::SceneObject> unlock;
    engine::Ref<engine::Image> levelGaugeImage;
    engine::Ref<engine::Image> rankGaugeImage;
    engine::Ref<UIExpGaugeAnimation> levelGaugeAnimation;
    engine::Ref<UIExpGaugeAnimation> rankGaugeAnimation;
    engine::Ref<engine::SceneObject> maxIcon;
    engine::Ref<engine::SceneObject> lockIcon;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> updateTargetText;
    engine::Ref<Icon::UIBeforeAfterText> beforeAfterText;
    engine::Ref<engine::SceneObject> extraArea;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> extraText1;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> extraText2;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> extraText3;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> extraText4;
    engine::Ref<Zavel::Common::UIComponents::UIButton> okButton;
    engine::Ref<Zavel::Common::UIComponents::UITouchArea> touchArea;
    engine::Ref<engine::Animator> effectAnimator;

protected:
    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void initialize(engine::SceneObject* cardObject, const CardResultEffectData& data,
                    std::shared_ptr<Zavel::Common::Utility::LoadChecker> checker,
                    std::function<void()> onOk, std::function<void()> onEffectStart);
    engine::Task waitForReady(std::function<void()> onEffectStart);
    void skip();
    void startResult();
    void setSkippable(bool value);
    UIExpGaugeAnimation* activeGauge() const;

    std::optional<CardResultEffectData> cardResultEffectData;
    std::shared_ptr<Zavel::Common::Utility::LoadChecker> initChecker;
    engine::Ref<Popup::ContentsWrapPopup> popupImpl;
    bool isReady = false;
    bool isInitializedAnimationParams = false;
    bool isSkippable = false;
    AnimationPhase phase = AnimationPhase::Start;
};

}  // namespace Zavel::Scenes::Common::DeckEdit
