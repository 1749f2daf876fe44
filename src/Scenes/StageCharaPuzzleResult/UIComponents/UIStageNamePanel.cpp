/*
 * Sets the stage name from one fixed message id, taking no stage data, and keeps the text
 * reference pointing into the cloned panel.
 */
#include "Scenes/StageCharaPuzzleResult/UIComponents/UIStageNamePanel.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/clone_map.h"

namespace Zavel::Scenes::StageCharaPuzzleResult::UIComponents {

void UIStageNamePanel::Init() {
    if (stageNameText) {
        stageNameText->SetTextFromMessageMasterId("G_Cstage_Stagename_0001");
    }
}

void UIStageNamePanel::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    // Without this the copy would write to the template's text.
    stageNameText = map.Remap(stageNameText);
}

}  // namespace Zavel::Scenes::StageCharaPuzzleResult::UIComponents
