#include "Scenes/Common/PuzzleResult/PuzzleResultTemplates.h"

#include "Common/Scene/OverlayCanvas.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIAnimationBlocker.h"

namespace Zavel::Scenes::Common::PuzzleResult {
namespace {

using Dialog::AssetBundleItem;
using Zavel::Common::Scene::OverlayCanvas;

// A clear surface over the whole screen, in an overlay canvas of its own so that it lies over
// the result view.
engine::SceneObject* buildAnimationBlocker(engine::SceneObject& parent) {
    engine::SceneObject* root =
        OverlayCanvas::Create("AnimationBlocker", &parent, OverlayCanvas::SortOrder::Default, true);
    auto* blocker = root->AddComponent<UIComponents::UIAnimationBlocker>();
    engine::Image* surface = OverlayCanvas::FullScreenImage("TouchBlocker", root, {0, 0, 0, 0});
    blocker->touchBlocker =
        surface->Owner().AddComponent<Zavel::Common::UIComponents::UITouchArea>();
    return root;
}

}  // namespace

void RegisterPuzzleResultTemplates(engine::TemplateRegistry& templates) {
    templates.Register(
        Dialog::AssetPath(AssetBundleItem::Scenes__Common__PuzzleReslt__AnimationBlocker),
        buildAnimationBlocker);
}

}  // namespace Zavel::Scenes::Common::PuzzleResult
