/*
 * Fills the two name texts by message-master id, leaving the wording to the message master.
 */
#include "Scenes/PuzzleResult/UIComponents/UIStageNamePanel.h"

#include "Common/UIComponents/UIText/UIText.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {

void UIStageNamePanel::Init(const std::string& stagemapName, const std::string& stageName) {
    stagemapNameText->SetTextFromMessageMasterId(stagemapName);
    stageNameText->SetTextFromMessageMasterId(stageName);
}

// Points both texts at the clone's own objects, so its Init does not write into the template's.
void UIStageNamePanel::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    stagemapNameText = map.Remap(stagemapNameText);
    stageNameText = map.Remap(stageNameText);
}

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
