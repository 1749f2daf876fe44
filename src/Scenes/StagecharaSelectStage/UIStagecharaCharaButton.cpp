/*
 * Fills one character button from its model and switches its selection frame, finding its child
 * objects by name and leaving out those the template lacks.
 */
#include "Scenes/StagecharaSelectStage/UIStagecharaCharaButton.h"

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::StagecharaSelectStage {

// Searches only for parts whose Ref is empty, so each public setter can call it first at little
// cost.
void UIStagecharaCharaButton::findParts() {
    if (!activeFrame) {
        activeFrame = Owner().Find("ActiveFrame");
    }
    if (!imageChara) {
        if (engine::SceneObject* image = Owner().Find("ImageChara")) {
            imageChara = image->GetComponent<engine::Image>();
        }
    }
}

void UIStagecharaCharaButton::UpdateContent(const StagecharaCharaButtonModel& data) {
    findParts();
    if (imageChara && data.spriteChara) {
        imageChara->SetSprite(data.spriteChara);
    }
    // Filling a button clears its frame; to mark it as selected, call SetActiveFrame(true)
    // afterwards.
    SetActiveFrame(false);
    Owner().SetActive(true);
}

void UIStagecharaCharaButton::UpdateContentOnEmpty() {
    findParts();
    SetActiveFrame(false);
    Owner().SetActive(false);
}

void UIStagecharaCharaButton::SetActiveFrame(bool isActive) {
    findParts();
    if (activeFrame) {
        activeFrame->SetActive(isActive);
    }
}

bool UIStagecharaCharaButton::IsActiveFrame() const {
    return activeFrame && activeFrame->ActiveSelf();
}

}  // namespace Zavel::Scenes::StagecharaSelectStage
