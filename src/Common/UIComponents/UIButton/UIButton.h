/*
 * Extends the engine's button with a delayed click action, a long press, sounds, clips and
 * remembered colours. Callers set the actions and template settings; the pointer overrides and
 * private steps work on these and share the three flags at the end of the class. Long-press timing
 * sits in an ActionTimer, with OnTime as the class's timer callback. OnCloned receives the map
 * that leads from a source button's objects to the copy's.
 */
#pragma once

#include <functional>
#include <map>

#include "Common/UIComponents/UIButton/ActionTimer.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace Zavel::Common::Animation {
// Declared here without its header because the class holds it just through a Ref; code that calls
// into the player has to include that header.
class AnimationPlayer;
}

namespace Zavel::Common::UIComponents {

// The button of every screen. An accepted click blocks every touch, plays the release
// clip, and only then plays the click sound and runs the action (refused while another
// button action runs) and gives the touches back.
class UIButton : public engine::Button, public ITimerObserver {
public:
    // The numbers are written out, so reordering the names does not shift a value stored as an
    // integer.
    enum class SePattern { none = 0, zvl_se_common = 1, zvl_se_menu = 2 };
    enum class SeCommonCueName {
        zvl_se_common_tap_001 = 0,
        zvl_se_common_tap_003 = 1,
        zvl_se_common_tap_004 = 2,
        zvl_se_common_tap_back = 3
    };
    enum class SeMenuCueName { zvl_se_menu_scene_release = 0, zvl_se_menu_scene_set = 1 };

    // The remembered colour of one graphic of the button.
    class DefaultColorHolder {
    public:
        DefaultColorHolder() = default;
        DefaultColorHolder(engine::Graphic* graphic, engine::Color color)
            : graphic(graphic), defaultlColor(color) {}
        // Const, as is ChangeColor, so neither can alter the remembered colour; SetColorOfDefault
        // replaces it and does not touch the graphic.
        void ResetColor() const;
        void ChangeColor(engine::Color color) const;
        void SetColorOfDefault(engine::Color color) { defaultlColor = color; }
        engine::Graphic* GetGraphic() const { return graphic.Get(); }
        // The same colour for the copy of the graphic in a copied button.
        DefaultColorHolder Remapped(const engine::CloneMap& map) const {
            return DefaultColorHolder(map.Remap(graphic).Get(), defaultlColor);
        }

    private:
        engine::Ref<engine::Graphic> graphic;
        engine::Color defaultlColor;
    };

    // Returns a reference to the stored function, so a later set or reset changes what the caller
    // sees; copy it to keep the old action.
    const std::function<void()>& OnClickAction() const { return onclickAction; }
    // Holds one action: a second call replaces the first rather than adding to it.
    void SetOnClickAction(std::function<void()> action) { onclickAction = std::move(action); }
    std::function<void()> OnDownAction;
    std::function<void()> OnUpAction;
    std::function<void()> OnExitAction;
    std::function<void()> OnResetColor;

    // An emptied std::function throws std::bad_function_call when called, so these actions need a
    // test before each call.
    void ResetClickAction() { onclickAction = nullptr; }
    void ResetDownAction() { OnDownAction = nullptr; }
    void ResetUpAction() { OnUpAction = nullptr; }
    void ResetExitAction() { OnExitAction = nullptr; }
    void SetLongPressAction(std::function<void()> longPressAction, float holdTime);
    // Swallows the next click that would be accepted.
    void CancelNextClick() { cancelClickForce = true; }
    void SetInteractable(bool interactable);

    void OnTime() override;

    // Template settings.
    bool ForceAnimation = true;
    SePattern PlaySePattern = SePattern::none;
    SeCommonCueName CommonCueName = SeCommonCueName::zvl_se_common_tap_001;
    SeMenuCueName MenuCueName = SeMenuCueName::zvl_se_menu_scene_release;
    // Stores the sprite and nothing more; this call does not redraw the button.
    void SetDisabledSprite(engine::SpritePtr sprite) { disabledSprite = std::move(sprite); }

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerExit(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    bool isButtonUnable(const engine::PointerEvent& event) const;
    void storeDefaultColors();
    void playClip(const char* name);
    // The callback is taken by value, so it does not depend on a variable of the caller staying
    // alive while the animation plays.
    engine::Task playReleaseAnimation(std::function<void()> onFinishAnimation);
    void tryInvokeButtonAction(bool invokeLongPressAction);
    void playClickSe() const;
    void touchStop();
    void cancelTouchStop();
    void resetColors();
    void resetSprite();
    void stopLongPress();

    std::function<void()> onclickAction;
    std::function<void()> onLongPressedAction;
    ActionTimer longPressTimer;
    // Keyed by address, one entry per graphic. A copied button has other graphics, so the keys
    // need remapping as well as the holders.
    std::map<const engine::Graphic*, DefaultColorHolder> defaultColorHolderMap;
    engine::SpritePtr normalSprite;
    engine::SpritePtr disabledSprite;
    engine::Ref<Animation::AnimationPlayer> buttonAnimationPlayer;
    bool isInvokeClickActionProcessStart = false;
    bool cancelClickForce = false;
    bool isTouchStopped = false;
};

}  // namespace Zavel::Common::UIComponents
