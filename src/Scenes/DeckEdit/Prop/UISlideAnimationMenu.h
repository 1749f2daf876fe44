#pragma once

#include "Scenes/DeckEdit/Prop/PropSettingModeController.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::Animation {
class AnimationPlayer;
}

namespace Zavel::Scenes::DeckEdit::Prop {

// The part of a mode's own view that slides in over the list and the part that slides up over
// the footer, for the mode it belongs to: in when that mode starts, out when it ends.
class UISlideAnimationMenu : public engine::Component {
public:
    static constexpr const char* ShowClip = "Show";
    static constexpr const char* HideClip = "Hide";

    void InitWith(PropSettingMode mode) { myMode = mode; }
    void OnModeChanged(PropSettingMode before, PropSettingMode after);
    // True while either part still moves.
    bool IsPlaying() const;

    // Template.
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> mainAnim;
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> footerAnim;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    PropSettingMode myMode = PropSettingMode::Equip;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
