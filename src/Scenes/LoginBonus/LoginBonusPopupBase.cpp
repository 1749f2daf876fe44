/*
 * Runs the popup's life as a chain of coroutines on one component. openTemplate makes the object
 * and hands it to the caller's starter, which calls start; start stores the data and launches
 * mainTask, which awaits loading, stamp, touch and dialog in turn and ends in close. A derived
 * popup fills the gaps through setUp, playOpening, afterStamp and unloadSounds, and shares checker
 * and animationItem with the base. Touches reach the coroutines through two flags, skipRequested
 * and touched.
 */
#include "Scenes/LoginBonus/LoginBonusPopupBase.h"

#include <utility>

#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Common/Utility/LoadChecker.h"
#include "Common/Utility/SetActiveIfPresent.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Popup/ContentsWrapPopup.h"
#include "Scenes/LoginBonus/LoginBonusUtility.h"
#include "Scenes/LoginBonus/UIBaseLoginBonusItem.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace Zavel::Scenes::LoginBonus {

namespace {

using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;

constexpr double kWaitBeforeStamp = 1.0;

void showCanvas(const engine::Ref<engine::CanvasGroup>& group, bool shown) {
    if (group) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->SetInteractable(shown);
    }
}

}  // namespace

void LoginBonusPopupBase::openTemplate(const std::string& path,
                                       std::function<bool(engine::SceneObject&)> start,
                                       std::function<void()> closeCallback) {
    Common::ChromeLoads::Current().Template(
        path, nullptr,
        [path, start = std::move(start), closeCallback = std::move(closeCallback)](
            std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            // On success the callback now belongs to the started popup, so this lambda returns
            // without calling it. On failure it is called here, after the half-made object is
            // destroyed.
            engine::SceneObject* made = Common::InstantiateTemplate(asset);
            if (made && start(*made)) {
                return;
            }
            engine::Log::Error("LoginBonusPopup: no popup in " + path);
            if (made) {
                engine::SceneObject::Destroy(made);
            }
            if (closeCallback) {
                closeCallback();
            }
        });
}

void LoginBonusPopupBase::start(std::string cardId, LoginBonusData data,
                                std::function<void()> onClose) {
    currentCharaCardId = std::move(cardId);
    loginBonusData = std::move(data);
    closeCallback = std::move(onClose);
    // Created before mainTask starts, because close destroys this wrapper when there is one and
    // the popup's own object otherwise.
    popupImpl = Common::Popup::ContentsWrapPopup::Create(Owner(), true);
    StartTask(mainTask());
}

engine::Task LoginBonusPopupBase::mainTask() {
    // Invisible and closed to touches while the sheet loads.
    showCanvas(canvasGroup, false);
    // Must exist before setUp, which registers its loads on it.
    checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    Zavel::Common::Utility::SetActiveIfPresent(tapAnimationRoot, false);
    if (touchArea) {
        touchArea->Owner().SetActive(false);
    }
    const InBuildSoundCueName cues[] = {InBuildSoundCueName::zvl_se_common_popup_001};
    // Loaded without the checker, so AllLoadWait below does not count this cue sheet.
    SoundManager::Instance()->LoadCueSheets(cues, {}, nullptr);
    if (!setUp()) {
        close();
        co_return;
    }
    // Set once setUp has succeeded, so that close calls unloadSounds for a sheet that was laid out
    // and skips it for one that was not.
    soundsLoaded = true;
    co_await checker->AllLoadWait();
    showCanvas(canvasGroup, true);
    SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_popup_001);

    co_await engine::WaitSeconds{kWaitBeforeStamp};
    playOpening();
    co_await stampAnimation();
    Zavel::Common::Utility::SetActiveIfPresent(tapAnimationRoot, true);
    co_await waitForTouch();
    co_await LoginBonusUtility::OpenGetLoginBonusItemDialog(loginBonusData);
    close();
}

engine::Task LoginBonusPopupBase::stampAnimation() {
    skipRequested = false;
    if (touchArea) {
        touchArea->Owner().SetActive(true);
        // The touch action holds a Ref, not a bare this, so a touch arriving after the popup is
        // gone does nothing.
        engine::Ref<LoginBonusPopupBase> self(this);
        touchArea->SetTouchDownAction([self](const auto&) {
            if (self) {
                self->skipRequested = true;
            }
        });
    }
    // Empty when setUp chose no view for today; the stamp is then skipped and afterStamp still
    // runs.
    if (animationItem) {
        engine::Ref<LoginBonusPopupBase> self(this);
        co_await animationItem->PlayGetItemAnimation(
            [self] { return self && self->skipRequested; });
    }
    // The touch action is still set here, and skipRequested keeps its value: one touch during the
    // stamp also cuts short what follows it.
    co_await afterStamp();
    if (touchArea) {
        touchArea->ResetTouchDownAction();
        touchArea->Owner().SetActive(false);
    }
}

engine::Task LoginBonusPopupBase::waitForTouch() {
    touched = false;
    // With no touch area no touch could ever come, so the popup goes straight on to the dialog
    // instead of waiting for good.
    if (!touchArea) {
        co_return;
    }
    isWaitingForTouch = true;
    touchArea->Owner().SetActive(true);
    engine::Ref<LoginBonusPopupBase> self(this);
    touchArea->SetTouchDownAction([self](const auto&) {
        if (self) {
            self->touched = true;
        }
    });
    const auto isTouched = [this] { return touched; };
    co_await engine::WaitUntil{isTouched};
    isWaitingForTouch = false;
    touchArea->ResetTouchDownAction();
    touchArea->Owner().SetActive(false);
}

void LoginBonusPopupBase::close() {
    if (soundsLoaded) {
        unloadSounds();
    }
    // The callback is moved to a local before Destroy, since the members may not be used once the
    // object is gone. Clearing the member keeps it from being called a second time.
    auto onClose = std::move(closeCallback);
    closeCallback = nullptr;
    engine::SceneObject::Destroy(popupImpl ? &popupImpl->Owner() : &Owner());
    if (onClose) {
        onClose();
    }
}

void LoginBonusPopupBase::OnCloned(const engine::CloneMap& map) {
    explanationText = map.Remap(explanationText);
    canvasGroup = map.Remap(canvasGroup);
    touchArea = map.Remap(touchArea);
    tapAnimationRoot = map.Remap(tapAnimationRoot);
    animationItem = map.Remap(animationItem);
}

}  // namespace Zavel::Scenes::LoginBonus
