#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Common/Network/Http/Protocol/Data/LoginBonusData.h"
#include "Scenes/LoginBonus/UIBaseLoginBonusItem.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::UIComponents {
class UITouchArea;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Scenes::Common::Popup {
class ContentsWrapPopup;
}
namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine

namespace Zavel::Scenes::LoginBonus {

// What both login-bonus popups do: stay invisible while the sheet loads, wait a second, stamp
// today's reward (a touch ends the stamp and what plays after it at their last frames), wait
// for a touch, name today's reward in a dialog, then destroy themselves and call their close
// callback once.
class LoginBonusPopupBase : public engine::Component {
public:
    using LoginBonusData = Zavel::Common::Network::Http::Protocol::Data::LoginBonusData;

    // Waiting for the touch that leads to the reward dialog.
    bool IsWaitingForTouch() const { return isWaitingForTouch; }
    UIBaseLoginBonusItem* AnimationItem() const { return animationItem.Get(); }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> explanationText;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<Zavel::Common::UIComponents::UITouchArea> touchArea;
    engine::Ref<engine::SceneObject> tapAnimationRoot;

protected:
    // Loads the template at `path` and hands its root to `start`, which answers whether it
    // found its popup there; a missing template or popup closes at once, so that whoever waits
    // goes on.
    static void openTemplate(const std::string& path,
                             std::function<bool(engine::SceneObject&)> start,
                             std::function<void()> closeCallback);

    void start(std::string currentCharaCardId, LoginBonusData loginBonusData,
               std::function<void()> closeCallback);
    // Lays the sheet out, its loads on `checker`; false skips the sheet. The popup shows once
    // the checker has no pending load.
    virtual bool setUp() = 0;
    // The sound as the stamp starts.
    virtual void playOpening() = 0;
    // What plays after today's stamp while no touch asked to skip.
    virtual engine::Task afterStamp() { co_return; }
    virtual void unloadSounds() = 0;
    bool isSkipRequested() const { return skipRequested; }

    void OnCloned(const engine::CloneMap& map) override;

    std::string currentCharaCardId;
    LoginBonusData loginBonusData;
    std::shared_ptr<Zavel::Common::Utility::LoadChecker> checker;
    engine::Ref<UIBaseLoginBonusItem> animationItem;

private:
    engine::Task mainTask();
    engine::Task stampAnimation();
    engine::Task waitForTouch();
    void close();

    std::function<void()> closeCallback;
    engine::Ref<Common::Popup::ContentsWrapPopup> popupImpl;
    bool soundsLoaded = false;
    bool skipRequested = false;
    bool touched = false;
    bool isWaitingForTouch = false;
};

}  // namespace Zavel::Scenes::LoginBonus
