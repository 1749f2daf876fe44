/*
 * Builds the stage block as a panel with a picture and two texts, and stores the parts in the
 * component that fills them in Init.
 */
#include "Scenes/StageCharaPuzzleSetup/UIComponents/PuzzleSetupStageInfoTemplate.h"

#include "Scenes/Common/Dialog/TemplateParts.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;

constexpr engine::Color kCharaStagePanel{0.95f, 0.72f, 0.55f, 1};

}  // namespace

UPuzzleSetupStageInfo* BuildPuzzleSetupStageInfo(engine::SceneObject& parent,
                                                 engine::Vec2 position) {
    // The content takes the upper part of the 360 high block: the panel spans y -20 to 180.
    auto& root = *Parts::Child(parent, "CharaStageInfo", position, {600, 360});
    auto* info = root.AddComponent<UPuzzleSetupStageInfo>();
    // Raycasts are off on the panel and the picture, so neither catches touches.
    Parts::Panel(root, "PanelBg", {0, 80}, {600, 200}, kCharaStagePanel)->SetRaycastTarget(false);
    // White leaves the sprite's own colours untinted. The picture ends at x -140 and the texts
    // begin at -130.
    info->charaStageImage =
        Parts::Panel(root, "CharaStageImage", {-210, 80}, {140, 190}, engine::Color::White());
    info->charaStageImage->SetRaycastTarget(false);
    info->stagemapNameText = Parts::Text(root, "StagemapNameText", {70, 130}, {400, 40}, 28);
    info->purposeText = Parts::Text(root, "PurposeText", {70, 60}, {400, 80}, 22);
    return info;
}

}  // namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents
