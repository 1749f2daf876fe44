/*
 * Puts one sprite, chosen by the clear flag, on both images, so the still mark and the animated
 * one agree.
 */
#include "Scenes/PuzzleResult/UIComponents/UIResultIcon.h"

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {

void UIResultIcon::Init(bool isClear) {
    const engine::SpritePtr& icon = isClear ? clearIcon : failedIcon;
    for (const engine::Ref<engine::Image>& image : {resultIconImage, animationResultIconImage}) {
        // A template may leave either image unset; the other still gets its sprite.
        if (image) {
            image->SetSprite(icon);
        }
    }
}

void UIResultIcon::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    resultIconImage = map.Remap(resultIconImage);
    animationResultIconImage = map.Remap(animationResultIconImage);
}

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
