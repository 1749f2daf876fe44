/*
 * Plays the cover's clip when the mode enters or leaves Equip, and changes whether the image takes
 * taps after that clip has stopped. Each change goes through play, which replaces the task in
 * `waiting`, so one wait at a time decides the final state.
 */
#include "Scenes/DeckEdit/Prop/UIPropSlotMask.h"

#include "Common/Utility/AnimationPlayer.h"
#include "engine/core/clone_map.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit::Prop {

void UIPropSlotMask::InitWith() {
    settingMaskImage->SetRaycastTarget(false);
    PropSettingModeController::Instance().AddModeListener(this);
}

// Equip to Equip, or Sell to Enhance, leaves the mask as it stands.
void UIPropSlotMask::OnPropSettingModeChanged(PropSettingMode before, PropSettingMode after) {
    if (after != PropSettingMode::Equip) {
        if (before == PropSettingMode::Equip) {
            play(ShowClip, true);
        }
    } else if (before != PropSettingMode::Equip) {
        play(HideClip, false);
    }
}

bool UIPropSlotMask::IsBlocking() const {
    return settingMaskImage->RaycastTarget();
}

void UIPropSlotMask::play(const char* clip, bool blocking) {
    // On a quick Equip to Sell and back, the first wait would otherwise still be running and could
    // set the image to blocking after Hide.
    StopTask(waiting);
    settingAreaMaskAnim->Play(clip);
    waiting = StartTask(blockWhenStopped(blocking));
}

engine::Task UIPropSlotMask::blockWhenStopped(bool blocking) {
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> player = settingAreaMaskAnim;
    // A player that is gone also ends the wait, so the image still gets its state.
    const auto playing = [player] { return player && player->IsPlay(); };
    co_await engine::WaitWhile(playing);
    settingMaskImage->SetRaycastTarget(blocking);
}

void UIPropSlotMask::OnCloned(const engine::CloneMap& map) {
    settingAreaMaskAnim = map.Remap(settingAreaMaskAnim);
    settingMaskImage = map.Remap(settingMaskImage);
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
