#pragma once

#include "Scenes/DeckEdit/Prop/PropSettingModeController.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class Image;
}
namespace Zavel::Common::Animation {
class AnimationPlayer;
}

namespace Zavel::Scenes::DeckEdit::Prop {

// The cover over the prop slots in Sell and Enhance: it fades in and, once it stands, keeps
// taps off the slots; back in Equip it fades out and lets them through again.
class UIPropSlotMask : public engine::Component, public IPropSettingModeChangeEventListener {
public:
    static constexpr const char* ShowClip = "Show";
    static constexpr const char* HideClip = "Hide";

    // Registers with the mode; the slots start free.
    void InitWith();
    void OnPropSettingModeChanged(PropSettingMode before, PropSettingMode after) override;
    bool IsBlocking() const;

    // Template.
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> settingAreaMaskAnim;
    engine::Ref<engine::Image> settingMaskImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void play(const char* clip, bool blocking);
    engine::Task blockWhenStopped(bool blocking);

    engine::TaskHandle waiting;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
