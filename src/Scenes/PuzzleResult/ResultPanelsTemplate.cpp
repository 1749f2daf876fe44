/*
 * Builds the result view's small panels: the two stage panels, the name band, the high-score bar
 * and the result icon. Each public builder creates a root at its parent's origin, adds the
 * matching component to that root, fills the component's fields and returns it, leaving the final
 * position to the caller. The two stage panels share silhouettePanel and differ in name, colour
 * and component type.
 */
#include "Scenes/PuzzleResult/ResultPanelsTemplate.h"

#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/PuzzleResult/ResultViewClips.h"

namespace Zavel::Scenes::PuzzleResult {
namespace {

namespace Parts = Scenes::Common::Dialog::TemplateParts;

constexpr engine::Color kPanelColor{0.88f, 0.93f, 0.98f, 1};
constexpr engine::Color kBossColor{0.98f, 0.86f, 0.86f, 1};
constexpr engine::Color kSilhouetteColor{0.2f, 0.2f, 0.25f, 1};
constexpr engine::Color kRecordColor{0.95f, 0.3f, 0.2f, 1};
constexpr engine::Color kUpdateColor{1.0f, 0.85f, 0.25f, 1};
constexpr engine::Color kClearColor{0.98f, 0.78f, 0.15f, 1};
constexpr engine::Color kFailedColor{0.45f, 0.5f, 0.6f, 1};
// The result icon fits the stage-name band above the stage panel, clear of the panel.
constexpr float kIconSize = 72;

// Returns the inner silhouette image, not the coloured panel around it. Callers need both, and
// reach the panel through the image's parent, so the image must stay a direct child of the panel.
engine::Image* silhouettePanel(engine::SceneObject& parent, const char* name, engine::Color color) {
    auto& root = Parts::Panel(parent, name, {0, 0}, {560, 300}, color)->Owner();
    return Parts::Panel(root, "StagemapImage", {0, 0}, {300, 280}, kSilhouetteColor);
}

}  // namespace

UIComponents::UINomalPanel* BuildNomalPanel(engine::SceneObject& parent) {
    engine::Image* image = silhouettePanel(parent, "NomalPanel", kPanelColor);
    // The component goes on the panel root, one level above the image, so that moving its owner
    // carries the background and silhouette together.
    auto* panel = image->Owner().Parent()->AddComponent<UIComponents::UINomalPanel>();
    panel->stagemapImage = image;
    return panel;
}

UIComponents::UIBossPanel* BuildBossPanel(engine::SceneObject& parent) {
    engine::Image* image = silhouettePanel(parent, "BossPanel", kBossColor);
    auto* panel = image->Owner().Parent()->AddComponent<UIComponents::UIBossPanel>();
    panel->stagemapImage = image;
    return panel;
}

UIComponents::UIStageNamePanel* BuildStageNamePanel(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "StageNamePanel", {0, 0}, {560, 80});
    auto* panel = root->AddComponent<UIComponents::UIStageNamePanel>();
    // Narrower than the band: the result icon sits at its right end.
    panel->stagemapNameText = Parts::Text(*root, "StagemapNameText", {0, 20}, {420, 32}, 22);
    panel->stageNameText = Parts::Text(*root, "StageNameText", {0, -18}, {420, 40}, 30);
    return panel;
}

UIComponents::UIStageHighScore* BuildStageHighScore(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "StageHighScore", {0, 0}, {560, 60});
    auto* highScore = root->AddComponent<UIComponents::UIStageHighScore>();
    // Built first so that the highlight lies under the score text and the record badge.
    highScore->updateHighScoreImage =
        Parts::Panel(*root, "UpdateHighScoreImage", {0, 0}, {560, 60}, kUpdateColor);
    highScore->highScoreText = Parts::Text(*root, "HighScoreText", {40, 0}, {360, 48}, 32);
    // The badge spans x -270 to -170 and the score text starts at -140 (40 minus half of 360), so
    // the two do not touch.
    highScore->newRecordImage =
        Parts::Panel(*root, "NewRecordImage", {-220, 10}, {100, 40}, kRecordColor);
    // The bar has a player of its own, so its clip can run apart from those on the view's player.
    auto* player = root->AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    player->SetAutoPlay(false);
    player->AddClip("StageHighScore",
                    Scenes::Common::PuzzleResult::ResultViewClip("StageHighScore"));
    return highScore;
}

UIComponents::UIResultIcon* BuildResultIcon(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "ResultIcon", {0, 0}, {kIconSize, kIconSize});
    auto* icon = root->AddComponent<UIComponents::UIResultIcon>();
    icon->resultIconImage =
        Parts::Panel(*root, "ResultIconImage", {0, 0}, {kIconSize, kIconSize}, {1, 1, 1, 1});
    // Same size and place as the image above and built after it, so it covers that image exactly.
    // Both are tinted white, which leaves a sprite's own colours unchanged.
    icon->animationResultIconImage = Parts::Panel(*root, "AnimationResultIconImage", {0, 0},
                                                  {kIconSize, kIconSize}, {1, 1, 1, 1});
    // The two outcome sprites are only stored here; neither is assigned to an image while
    // building.
    icon->clearIcon = Parts::PlainSprite(kClearColor);
    icon->failedIcon = Parts::PlainSprite(kFailedColor);
    return icon;
}

}  // namespace Zavel::Scenes::PuzzleResult
