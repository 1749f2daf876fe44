#pragma once

#include <array>
#include <cstddef>

#include "Scenes/DeckEdit/Prop/PropSettingModeController.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
namespace Zavel::Common::Animation {
class AnimationPlayer;
}

namespace Zavel::Scenes::DeckEdit::Prop {

class IPropSlotForSettingDelegate;
class PropSlotSetModel;
class PropUserModel;
class UIPropSlotForSetting;

// The prop setting view's three slots in a row: the first placed in the template, the others
// copied from it beside it. In Sell and Enhance a cover fades in over them and, once it stands,
// keeps taps off them; back in Equip it fades out and lets them through again.
class UIPropSlotPanelForSetting : public engine::Component,
                                  public IPropSettingModeChangeEventListener {
public:
    static constexpr std::size_t SlotCount = 3;
    static constexpr float SlotPitch = 200.0f;
    static constexpr const char* ShowClip = "Show";
    static constexpr const char* HideClip = "Hide";

    // The delegate lives on an object above this panel's. Registers with the mode; the slots
    // start free.
    void InitWith(IPropSlotForSettingDelegate* delegate);
    void OnPropSettingModeChanged(PropSettingMode before, PropSettingMode after) override;
    bool IsBlocking() const;
    // A card with fewer slots shows the rest as closed; one with more shows the first three.
    void Redraw(const PropSlotSetModel& model, const PropUserModel& propUser);
    const std::array<engine::Ref<UIPropSlotForSetting>, SlotCount>& Slots() const { return slots; }

    // Template.
    engine::Ref<UIPropSlotForSetting> originalSlot;
    engine::Ref<engine::SceneObject> slotArea;
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> settingAreaMaskAnim;
    engine::Ref<engine::Image> settingMaskImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void play(const char* clip, bool blocking);
    engine::Task blockWhenStopped(bool blocking);

    engine::TaskHandle waiting;
    std::array<engine::Ref<UIPropSlotForSetting>, SlotCount> slots;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
