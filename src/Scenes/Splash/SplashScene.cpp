/*
 * Builds the splash scene in code and runs it on two timed steps. The registered builder makes the
 * camera, the canvas and the scene component; on start, the scene waits, swaps to the second
 * screen, waits again and loads the title. Each step starts the delay for the next one, so the
 * steps cannot overlap.
 */
#include "Scenes/Splash/SplashScene.h"

#include "Common/Extensions/ComponentExtensions.h"
#include "Common/Scene/OverlayCanvas.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "Scenes/SceneManager.h"

namespace Zavel::Scenes::Splash {

namespace {
using Zavel::Common::Scene::OverlayCanvas;

// The splash screens' own art: the game's name, and the puzzle's block colours.
engine::SceneObject* BuildCanvas(engine::Camera* camera) {
    engine::SceneObject* canvas = SceneCanvas::Create("SplashCanvas", camera);
    // Inactive until every reference is set, so the container's creation hook sees them.
    canvas->SetActive(false);
    engine::Image* background = OverlayCanvas::FullScreenImage("BgImage", canvas, {});
    engine::SceneObject* first = engine::SceneObject::Create("SplashFirst", canvas);
    const engine::Color blocks[] = {
        {1, 0.35f, 0.4f, 1}, {0.35f, 0.6f, 1, 1}, {1, 0.8f, 0.2f, 1}, {0.4f, 0.85f, 0.45f, 1}};
    // The x positions come to -150, -50, 50 and 150, even about the centre; boxes 80 wide at steps
    // of 100 leave gaps of 20.
    for (int i = 0; i < 4; ++i) {
        OverlayCanvas::Box("Block", first, {-150.0f + 100.0f * i, 0}, {80, 80}, blocks[i]);
    }
    engine::SceneObject* second = engine::SceneObject::Create("SplashSecond", canvas);
    OverlayCanvas::Label("Name", second, {0, 0}, {600, 120}, 64, {0.2f, 0.15f, 0.3f, 1})
        ->SetText("Zavel");
    auto* container = canvas->AddComponent<SplashContainer>();
    container->splashFirst = first;
    container->splashSecond = second;
    container->bgImage = background;
    // Switched on last: the container's OnCreate uses the two screens and the background at once.
    canvas->SetActive(true);
    return canvas;
}
}  // namespace

void SplashScene::Register(engine::SceneLoader& scenes) {
    scenes.Register(static_cast<int>(SceneBuildIndex::Splash), "Splash", [] {
        // The camera clears to black, the same colour the first splash screen has behind it.
        engine::SceneObject* canvas = BuildCanvas(SceneCamera::Create(engine::Color::Black()));
        engine::SceneObject::Create("SplashScene")->AddComponent<SplashScene>()->canvasContainer =
            canvas;
    });
}

void SplashScene::OnStart() {
    // The builder sets canvasContainer after adding this component, so the container is looked up
    // on start and not at creation.
    container = canvasContainer->GetComponent<SplashContainer>();
    StartTask(
        Zavel::Common::Extensions::DelayMethod(SplashSeconds, [this] { ShowSplashSecond(); }));
}

void SplashScene::ShowSplashSecond() {
    container->ShowSplashSecond();
    // The second delay is counted from the swap, so both screens get the same SplashSeconds.
    StartTask(Zavel::Common::Extensions::DelayMethod(SplashSeconds, [this] { NextScene(); }));
}

void SplashScene::NextScene() {
    using Zavel::Common::Loading::ScreenLoading::Pattern;
    using Zavel::Common::Loading::ScreenLoading::ScreenLoadingParameter;
    // Passes no scene data and asks for a fade without a loading screen.
    SceneManager::Instance()->LoadScene(SceneBuildIndex::Title, nullptr,
                                        Zavel::Common::Transition::Pattern::Fade,
                                        ScreenLoadingParameter(Pattern::None));
}

}  // namespace Zavel::Scenes::Splash
