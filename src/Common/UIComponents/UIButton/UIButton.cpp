/*
 * Turns pointer events into button actions with clips, sounds, colours and a touch block. A press
 * stores the colours and arms the long-press timer; a click marks itself as started, takes a touch
 * stop and runs its action, after the release clip when ForceAnimation is set. Click and long
 * press both end in tryInvokeButtonAction, which gives back the click state, touch stop and
 * colours. Disabling the button gives back the stop and click state as well, so neither outlives
 * an interrupted click.
 */
#include "Common/UIComponents/UIButton/UIButton.h"

#include <vector>

#include "Common/Sounds/SoundManager.h"
#include "Common/Touch/TouchStopper.h"
#include "Common/UIComponents/UIButton/SingleActionInvoker.h"
#include "Common/UIComponents/UIButton/UIButtonClips.h"
#include "Common/Utility/AnimationPlayer.h"
#include "engine/animation/clip_player.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Common::UIComponents {

using Animation::AnimationPlayer;
using Touch::TouchStopper;

void UIButton::DefaultColorHolder::ResetColor() const {
    // The graphic may have been destroyed since its colour was stored; such a holder does nothing.
    if (auto* g = graphic.Get()) {
        g->SetColor(defaultlColor);
    }
}

void UIButton::DefaultColorHolder::ChangeColor(engine::Color color) const {
    if (auto* g = graphic.Get()) {
        g->SetColor(color);
    }
}

void UIButton::OnCreate() {
    engine::Button::OnCreate();
    // Clips scale the button about its centre.
    if (auto* rect = Owner().GetComponent<engine::RectTransform>()) {
        rect->SetPivotInPlace({0.5f, 0.5f});
    }
    // Stored now so that SetInteractable has colours to restore before the first press.
    storeDefaultColors();
    if (auto* image = GetImage(); image && image->GetSprite()) {
        normalSprite = image->GetSprite();
    }
    auto* player = Owner().GetComponent<AnimationPlayer>();
    if (!player) {
        player = Owner().AddComponent<AnimationPlayer>();
    }
    player->InitClipList();
    for (std::string_view name : UIButtonClips::Names) {
        if (auto clip = UIButtonClips::Get(name)) {
            player->AddClip(std::string(name), clip);
        }
    }
    buttonAnimationPlayer = player;
    // The clips show the button's states here, so the base button's own transition is switched
    // off.
    if (ForceAnimation) {
        SetTransition(Transition::None);
    }
    if (auto* clips = Owner().GetComponent<engine::ClipPlayer>()) {
        clips->SetEnabled(ForceAnimation && Enabled());
    }
}

void UIButton::OnEnable() {
    engine::Button::OnEnable();
    if (auto* clips = Owner().GetComponent<engine::ClipPlayer>(); clips && ForceAnimation) {
        clips->SetEnabled(true);
    }
}

void UIButton::OnDisable() {
    engine::Button::OnDisable();
    cancelTouchStop();
    longPressTimer.Cancel();
    // A release animation that finishes after this finds no started click and runs no action.
    isInvokeClickActionProcessStart = false;
    if (auto* clips = Owner().GetComponent<engine::ClipPlayer>(); clips && ForceAnimation) {
        clips->SetEnabled(false);
    }
}

void UIButton::OnDestroy() {
    // A stop left behind would keep the shared count above zero and block touches after the button
    // is gone.
    cancelTouchStop();
    longPressTimer.Cancel();
}

// A copy keeps the original's settings but plays its own clips, colours its own graphics and
// is called back by its own timer.
void UIButton::OnCloned(const engine::CloneMap& map) {
    engine::Button::OnCloned(map);
    buttonAnimationPlayer = map.Remap(buttonAnimationPlayer);
    // The map is keyed by graphic address, so the keys must be rebuilt along with the holders.
    // Holders without a graphic after remapping are dropped.
    std::map<const engine::Graphic*, DefaultColorHolder> remapped;
    for (const auto& [graphic, holder] : defaultColorHolderMap) {
        DefaultColorHolder copy = holder.Remapped(map);
        if (const engine::Graphic* target = copy.GetGraphic()) {
            remapped[target] = copy;
        }
    }
    defaultColorHolderMap = std::move(remapped);
    longPressTimer.Rebind(this);
    // Running timers are listed by address and the copy's timer is not in that list, so an armed
    // state copied from a held button is cleared.
    longPressTimer.Cancel();
}

// The timer is armed on a press only after this call has given it an observer. holdTime is in
// seconds.
void UIButton::SetLongPressAction(std::function<void()> longPressAction, float holdTime) {
    onLongPressedAction = std::move(longPressAction);
    longPressTimer.Initialize(holdTime, this);
}

void UIButton::SetInteractable(bool interactable) {
    engine::Button::SetInteractable(interactable);
    resetColors();
    resetSprite();
}

bool UIButton::isButtonUnable(const engine::PointerEvent& event) const {
    // The last condition refuses further presses and clicks from the start of a click until its
    // action has finished.
    return event.button != engine::PointerButton::Primary || !IsActiveAndEnabled() ||
           !IsInteractable() || isInvokeClickActionProcessStart;
}

void UIButton::storeDefaultColors() {
    // Every press stores them again: the list keeps its room, so a press allocates nothing.
    static std::vector<engine::Graphic*> graphics;
    Owner().GetComponentsInChildren(graphics, true);
    for (engine::Graphic* graphic : graphics) {
        defaultColorHolderMap[graphic] = DefaultColorHolder(graphic, graphic->GetColor());
    }
}

void UIButton::playClip(const char* name) {
    // Only clips that were loaded: a missing one leaves the button still.
    if (auto* player = buttonAnimationPlayer.Get(); player && player->HasClip(name)) {
        player->Play(name);
    }
}

void UIButton::stopLongPress() {
    longPressTimer.Cancel();
}

void UIButton::OnPointerDown(engine::PointerEvent& event) {
    if (isButtonUnable(event)) {
        return;
    }
    engine::Button::OnPointerDown(event);
    if (OnDownAction) {
        OnDownAction();
    }
    if (longPressTimer.HasObserver()) {
        longPressTimer.Arm(*this);
    }
    // Colours set by code since the last press become the defaults.
    storeDefaultColors();
    playClip("Pressed");
}

// Not gated like press and click: a button locked while held must still end its press and stop the
// timer.
void UIButton::OnPointerUp(engine::PointerEvent& event) {
    engine::Button::OnPointerUp(event);
    if (OnUpAction) {
        OnUpAction();
    }
    // A click in progress plays Released and then Normal itself; starting Normal here would cut
    // that short.
    if (!isInvokeClickActionProcessStart) {
        playClip("Normal");
    }
    stopLongPress();
}

void UIButton::OnPointerExit(engine::PointerEvent& event) {
    engine::Button::OnPointerExit(event);
    if (OnExitAction) {
        OnExitAction();
    }
    if (!isInvokeClickActionProcessStart) {
        playClip("Normal");
    }
    stopLongPress();
}

void UIButton::OnPointerClick(engine::PointerEvent& event) {
    if (isButtonUnable(event)) {
        return;
    }
    // The flag swallows a single click and resets itself, so the next click works again.
    if (cancelClickForce) {
        cancelClickForce = false;
        return;
    }
    // Set before anything else, since tryInvokeButtonAction runs the click action only while this
    // flag is set.
    isInvokeClickActionProcessStart = true;
    touchStop();
    if (ForceAnimation) {
        StartTask(playReleaseAnimation([this] { tryInvokeButtonAction(false); }));
    } else {
        tryInvokeButtonAction(false);
    }
    stopLongPress();
}

// Called by the timer when the hold time is over. No click has started at that point, so only the
// long-press action can run.
void UIButton::OnTime() {
    tryInvokeButtonAction(true);
}

engine::Task UIButton::playReleaseAnimation(std::function<void()> onFinishAnimation) {
    playClip("Released");
    // The wait also ends when the player no longer exists, so the click action is not held up
    // forever.
    co_await engine::WaitWhile{[this] {
        auto* player = buttonAnimationPlayer.Get();
        return player && player->IsPlay();
    }};
    playClip("Normal");
    if (onFinishAnimation) {
        onFinishAnimation();
    }
}

void UIButton::tryInvokeButtonAction(bool invokeLongPressAction) {
    // The touch block and the click state are given back even when an action throws, or
    // every touch would stay blocked into the Error scene.
    struct Finish {
        UIButton& button;
        // Each step tolerates a repeat: if the action disables this button, OnDisable has already
        // returned the stop and cancelTouchStop does nothing. After a long press no stop was
        // taken, and the same check applies.
        ~Finish() {
            button.isInvokeClickActionProcessStart = false;
            button.cancelTouchStop();
            button.resetColors();
        }
    } finish{*this};
    bool longPressed = false;
    if (invokeLongPressAction && onLongPressedAction) {
        // No callback is passed: the long-press action runs at once while the clip plays on.
        StartTask(playReleaseAnimation(nullptr));
        SingleActionInvoker::InvokeAction(onLongPressedAction);
        longPressed = true;
    }
    if (isInvokeClickActionProcessStart && !longPressed) {
        // Played before the invoker is asked, so the sound is heard even when the action is empty
        // or refused because another one is running.
        playClickSe();
        SingleActionInvoker::InvokeAction(onclickAction);
    }
}

namespace {

// The template's cue names match the in-build cues of the same names.
Sounds::InBuildSoundCueName CommonCue(UIButton::SeCommonCueName name) {
    using Cue = Sounds::InBuildSoundCueName;
    switch (name) {
        case UIButton::SeCommonCueName::zvl_se_common_tap_003:
            return Cue::zvl_se_common_tap_003;
        case UIButton::SeCommonCueName::zvl_se_common_tap_004:
            return Cue::zvl_se_common_tap_004;
        case UIButton::SeCommonCueName::zvl_se_common_tap_back:
            return Cue::zvl_se_common_tap_back;
        case UIButton::SeCommonCueName::zvl_se_common_tap_001:
            break;
    }
    // Also the fallback for a value outside the listed names.
    return Cue::zvl_se_common_tap_001;
}

}  // namespace

void UIButton::playClickSe() const {
    switch (PlaySePattern) {
        case SePattern::none:
            break;
        case SePattern::zvl_se_common:
            Sounds::SoundManager::Instance()->PlaySe(CommonCue(CommonCueName));
            break;
        case SePattern::zvl_se_menu:
            Sounds::SoundManager::Instance()->PlaySe(
                MenuCueName == SeMenuCueName::zvl_se_menu_scene_set
                    ? Sounds::SoundCueName::zvl_se_menu_scene_set
                    : Sounds::SoundCueName::zvl_se_menu_scene_release);
            break;
    }
}

void UIButton::touchStop() {
    // A button holds at most one stop, however often this is called, so a single cancel always
    // balances it.
    if (isTouchStopped) {
        return;
    }
    TouchStopper::Instance()->TouchStop();
    isTouchStopped = true;
}

void UIButton::cancelTouchStop() {
    if (!isTouchStopped) {
        return;
    }
    // Cleared even when no stopper exists any more, as there is then no count to lower.
    isTouchStopped = false;
    if (auto* stopper = TouchStopper::Existing()) {
        stopper->TouchStopCancel();
    }
}

// By the button's own flag: a lock by an enclosing canvas group (a popup still loading) is
// lifted without telling the button, which would keep the disabled colours.
void UIButton::resetColors() {
    if (Interactable()) {
        for (const auto& [graphic, holder] : defaultColorHolderMap) {
            holder.ResetColor();
        }
    } else if (disabledSprite) {
        // With a disabled sprite the state is shown by swapping pictures, so the colours stay as
        // they are.
        return;
    } else {
        for (const auto& [graphic, holder] : defaultColorHolderMap) {
            holder.ChangeColor(Colors().disabled);
        }
    }
    if (OnResetColor) {
        OnResetColor();
    }
}

void UIButton::resetSprite() {
    // Swapping needs both pictures; with only one, the image keeps what it shows.
    if (!normalSprite || !disabledSprite) {
        return;
    }
    if (auto* image = GetImage()) {
        image->SetSprite(IsInteractable() ? normalSprite : disabledSprite);
    }
}

}  // namespace Zavel::Common::UIComponents
