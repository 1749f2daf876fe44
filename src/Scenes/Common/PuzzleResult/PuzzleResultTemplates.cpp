/*
 * Builds the tap blocker in code and registers its builder under the path of the asset item that
 * UIAnimationBlocker::Create asks for. Registration has to come before the first such request, or
 * there is no builder under that path to use.
 */
#include "Scenes/Common/PuzzleResult/PuzzleResultTemplates.h"

#include "Common/Scene/OverlayCanvas.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIAnimationBlocker.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Common::PuzzleResult {
namespace {

using Dialog::AssetBundleItem;
using Zavel::Common::Scene::OverlayCanvas;

}  // namespace

engine::SceneObject* BuildAnimationBlocker(engine::SceneObject& parent) {
    auto* root = engine::SceneObject::Create("AnimationBlocker", &parent);
    engine::RectTransform::Of(*root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    // No camera is set here; UIAnimationBlocker::Create gives each instance the main camera.
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetSortingLayerName(UIComponents::UIAnimationBlocker::SortingLayer);
    root->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({640, 1136});
    root->AddComponent<engine::GraphicRaycaster>();
    auto* blocker = root->AddComponent<UIComponents::UIAnimationBlocker>();
    // Fully transparent: the image is there to be hit by touches, not to be seen. It is a child of
    // the root, so SetEnableTouchBlock can switch it off while the root and its blocker component
    // stay active.
    engine::Image* surface = OverlayCanvas::FullScreenImage("TouchBlocker", root, {0, 0, 0, 0});
    blocker->touchBlocker =
        surface->Owner().AddComponent<Zavel::Common::UIComponents::UITouchArea>();
    return root;
}

void RegisterPuzzleResultTemplates(engine::TemplateRegistry& templates) {
    templates.Register(
        Dialog::AssetPath(AssetBundleItem::Scenes__Common__PuzzleReslt__AnimationBlocker),
        BuildAnimationBlocker);
}

}  // namespace Zavel::Scenes::Common::PuzzleResult
