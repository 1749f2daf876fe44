/*
 * Builds the loading object trees in code and registers each builder under its template path.
 * Every builder creates a canvas, fills it and wires the component references that the screens and
 * the manager later read. Children are added in drawing order, so a later one covers an earlier
 * one.
 */
#include "Common/Loading/LoadingTemplates.h"

#include "Common/Loading/LoadingDotsAnimation.h"
#include "Common/Loading/LoadingManager.h"
#include "Common/Loading/ScreenLoading/ScreenLoading.h"
#include "Common/Loading/ScreenLoading/Tips.h"
#include "Common/Scene/OverlayCanvas.h"

namespace Zavel::Common::Loading {

namespace {
using Scene::OverlayCanvas;
using Screen = ScreenLoading::ScreenLoading;
using ScreenTips = ScreenLoading::Tips;

// Colours of the loading screens; the dots take the block colours of the puzzle.
constexpr engine::Color kNormalBackground{0.12f, 0.10f, 0.20f, 1};
constexpr engine::Color kTipsBackground{0.98f, 0.95f, 0.88f, 1};
constexpr engine::Color kTipsText{0.25f, 0.18f, 0.12f, 1};
constexpr engine::Color kOverlayShade{0, 0, 0, 0.3f};
constexpr engine::Color kDotColours[] = {
    {1, 0.35f, 0.4f, 1}, {0.35f, 0.6f, 1, 1}, {1, 0.8f, 0.2f, 1}};

// Three dots that light up in turn, centred `offset` from the parent's centre.
engine::SceneObject* Dots(engine::SceneObject* parent, engine::Vec2 offset) {
    // The dots sit at x = -60, 0 and 60, each 40 wide, which leaves gaps of 20. They must be
    // direct children of the row, because LoadingDotsAnimation cycles through its owner's
    // children.
    engine::Image* row =
        OverlayCanvas::Box("LoadingAnimation", parent, offset, {200, 40}, engine::Color::Clear());
    row->SetRaycastTarget(false);
    for (int i = 0; i < 3; ++i) {
        OverlayCanvas::Box("Dot", &row->Owner(), {-60.0f + 60.0f * i, 0}, {40, 40}, kDotColours[i])
            ->SetRaycastTarget(false);
    }
    row->Owner().AddComponent<LoadingDotsAnimation>();
    return &row->Owner();
}

engine::SceneObject* BuildNormal(engine::SceneObject& parent) {
    engine::SceneObject* root = OverlayCanvas::Create("CanvasNormalLoading", &parent,
                                                      OverlayCanvas::SortOrder::Loading, true);
    // Here the background comes after the dots and so hides them; ScreenLoading moves it behind
    // them when the animation is to be revealed.
    Dots(root, {0, -200});
    engine::Image* background = OverlayCanvas::FullScreenImage("BgImage", root, kNormalBackground);
    // Without this reference ScreenLoading::Show switches the whole screen off.
    root->AddComponent<Screen>()->bgImageTransform = &background->Owner();
    return root;
}

engine::SceneObject* BuildTips(engine::SceneObject& parent) {
    engine::SceneObject* root =
        OverlayCanvas::Create("CanvasTips", &parent, OverlayCanvas::SortOrder::Loading, true);
    // Added first, so the picture, text and dots lie above it from the start.
    OverlayCanvas::FullScreenImage("BgImage", root, kTipsBackground);
    engine::Image* image =
        OverlayCanvas::Box("TipsImage", root, {0, 140}, {560, 315}, engine::Color::White());
    auto* text = OverlayCanvas::Label<UIComponents::UIText::UIText>("TipsText", root, {0, -150},
                                                                    {560, 200}, 28, kTipsText);
    Dots(root, {0, -420});
    // FromTemplate throws when the root carries no ScreenLoading, and it looks for Tips on that
    // same object.
    root->AddComponent<Screen>();
    auto* tips = root->AddComponent<ScreenTips>();
    tips->tipsImage = image;
    tips->tipsText = text;
    return root;
}

engine::SceneObject* BuildLoadingManager(engine::SceneObject& parent) {
    engine::SceneObject* root = engine::SceneObject::Create("LoadingManager", &parent);
    engine::SceneObject* canvas =
        OverlayCanvas::Create("CanvasLoading", root, OverlayCanvas::SortOrder::Loading, true);
    OverlayCanvas::FullScreenImage("Shade", canvas, kOverlayShade);
    // The manager sits on the root, above the canvas it switches on and off, so hiding the overlay
    // leaves the manager's own object active.
    auto* manager = root->AddComponent<LoadingManager>();
    manager->canvasLoading = canvas;
    manager->loadingAnimation = Dots(canvas, {0, 0});
    return root;
}
}  // namespace

void LoadingTemplates::Register(engine::TemplateRegistry& registry) {
    registry.Register(Screen::NormalTemplate, BuildNormal);
    registry.Register(Screen::TipsTemplate, BuildTips);
    // Inside this member function LoadingManager means the path constant of LoadingTemplates, not
    // the component class that BuildLoadingManager adds.
    registry.Register(LoadingManager, BuildLoadingManager);
}

}  // namespace Zavel::Common::Loading
