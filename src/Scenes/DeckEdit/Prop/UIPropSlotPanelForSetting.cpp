/*
 * Builds the setting view's row of slots, draws a slot set into it and runs the cover that blocks
 * it outside Equip. InitWith lays out and binds the slots, then registers for mode changes, which
 * from then on drive the cover through play and blockWhenStopped. Redraw is independent of the
 * cover: it touches the slots alone, whatever the mode.
 */
#include "Scenes/DeckEdit/Prop/UIPropSlotPanelForSetting.h"

#include <string>

#include "Common/Network/Http/Protocol/Data/PropSlotData.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/DeckEdit/Prop/PropSlotSetModel.h"
#include "Scenes/DeckEdit/Prop/UIPropSlotForSetting.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::DeckEdit::Prop {

// Copied before any slot is bound, so no copy carries the first slot's actions.
void UIPropSlotPanelForSetting::InitWith(IPropSlotForSettingDelegate* delegate) {
    engine::SceneObject& original = originalSlot->Owner();
    // The copies are placed relative to the first slot: with it at x = 10, they stand at 210 and
    // 410, at the same height.
    const engine::Vec2 start = engine::RectTransform::Of(original).AnchoredPosition();
    // The placed slot is itself the first of the row, not a hidden pattern, so it is bound and
    // drawn like its copies.
    slots[0] = originalSlot;
    for (std::size_t i = 1; i < SlotCount; ++i) {
        engine::SceneObject* made = engine::SceneObject::Instantiate(original, slotArea.Get());
        made->SetName("PropSlot" + std::to_string(i + 1));
        engine::RectTransform::Of(*made).SetAnchoredPosition(
            {start.x + SlotPitch * static_cast<float>(i), start.y});
        slots[i] = made->GetComponent<UIPropSlotForSetting>();
    }
    for (std::size_t i = 0; i < SlotCount; ++i) {
        slots[i]->InitWith(static_cast<int>(i), delegate);
    }
    settingMaskImage->SetRaycastTarget(false);
    PropSettingModeController::Instance().AddModeListener(this);
}

// Equip to Equip, or Sell to Enhance, leaves the mask as it stands.
void UIPropSlotPanelForSetting::OnPropSettingModeChanged(PropSettingMode before,
                                                         PropSettingMode after) {
    if (after != PropSettingMode::Equip) {
        if (before == PropSettingMode::Equip) {
            play(ShowClip, true);
        }
    } else if (before != PropSettingMode::Equip) {
        play(HideClip, false);
    }
}

bool UIPropSlotPanelForSetting::IsBlocking() const {
    return settingMaskImage->RaycastTarget();
}

void UIPropSlotPanelForSetting::play(const char* clip, bool blocking) {
    // Ends the wait of the previous clip, which could otherwise write its older blocking value
    // after this clip's.
    StopTask(waiting);
    settingAreaMaskAnim->Play(clip);
    waiting = StartTask(blockWhenStopped(blocking));
}

engine::Task UIPropSlotPanelForSetting::blockWhenStopped(bool blocking) {
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> player = settingAreaMaskAnim;
    const auto playing = [player] { return player && player->IsPlay(); };
    // The flag changes after the clip, so taps still reach the slots while Show fades in and stay
    // blocked while Hide fades out a cover that was standing.
    co_await engine::WaitWhile(playing);
    settingMaskImage->SetRaycastTarget(blocking);
}

void UIPropSlotPanelForSetting::Redraw(const PropSlotSetModel& model,
                                       const PropUserModel& propUser) {
    namespace Data = Zavel::Common::Network::Http::Protocol::Data;
    // A locked slot for each position the model lacks: with one slot in the model, positions 1 and
    // 2 both draw `closed`. The slots stay visible, unlike those of UIPropSlotPanel, which are
    // hidden.
    Data::PropSlotData missing;
    missing.slotState = Data::PropSlotUnlockState::locked;
    const PropSlotModel closed(missing, true);
    for (std::size_t i = 0; i < SlotCount; ++i) {
        if (slots[i]) {
            slots[i]->Redraw(i < model.PropSlots.size() ? model.PropSlots[i] : closed, propUser);
        }
    }
}

void UIPropSlotPanelForSetting::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    originalSlot = map.Remap(originalSlot);
    slotArea = map.Remap(slotArea);
    settingAreaMaskAnim = map.Remap(settingAreaMaskAnim);
    settingMaskImage = map.Remap(settingMaskImage);
    // The first entry refers to the same slot as `originalSlot`, so both have to go through the
    // map to stay in step.
    for (auto& slot : slots) {
        slot = map.Remap(slot);
    }
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
