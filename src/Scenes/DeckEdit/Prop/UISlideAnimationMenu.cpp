#include "Scenes/DeckEdit/Prop/UISlideAnimationMenu.h"

#include "Common/Utility/AnimationPlayer.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::DeckEdit::Prop {

// A change between two other modes, or to the same mode again, leaves the menu where it is.
void UISlideAnimationMenu::OnModeChanged(PropSettingMode before, PropSettingMode after) {
    if (before == after || (before != myMode && after != myMode)) {
        return;
    }
    Owner().SetActive(true);
    const char* clip = after == myMode ? ShowClip : HideClip;
    for (auto* player : {mainAnim.Get(), footerAnim.Get()}) {
        if (player) {
            player->Play(clip);
        }
    }
}

bool UISlideAnimationMenu::IsPlaying() const {
    return (mainAnim && mainAnim->IsPlay()) || (footerAnim && footerAnim->IsPlay());
}

void UISlideAnimationMenu::OnCloned(const engine::CloneMap& map) {
    mainAnim = map.Remap(mainAnim);
    footerAnim = map.Remap(footerAnim);
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
