/*
 * Registers a placeholder scene for each build index except Splash and those that already have a
 * builder. The builder passed to the loader creates a camera, a canvas showing the scene's name,
 * and an object carrying the scene component. The area map's index gets the home variant, whose
 * load step adds two ways out: the header's settings button and the footer menu. Both return to
 * the area map through SceneManager.
 */
#include "Scenes/StandInScenes.h"

#include <string>

#include "Common/Json/EnumNames.h"
#include "Common/Scene/OverlayCanvas.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Footer/FooterMenu.h"
#include "Scenes/Common/Header/HeaderOutsideButton.h"
#include "Scenes/SceneBase.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "Scenes/SceneManager.h"
#include "engine/ui/graphic_raycaster.h"

namespace Zavel::Scenes {

namespace {

class StandInScene : public SceneBase {
public:
    engine::Task LoadResources(std::shared_ptr<SceneDataPack>) override { co_return; }
    void Initialize(std::shared_ptr<SceneDataPack>) override {}
};

// The home's stand-in also carries the header's outside row with its settings button, the
// home's way into the settings, which come back to the home.
class HomeStandInScene : public StandInScene {
public:
    // Build sets this right after adding the component. LoadResources tests it before each use, so
    // without a canvas it adds nothing and just waits on an empty checker.
    engine::Ref<engine::SceneObject> canvas;

    engine::Task LoadResources(std::shared_ptr<SceneDataPack>) override {
        using Common::Dialog::AssetBundleItem;
        using Common::Dialog::AssetPath;
        // PlaceTemplate gets only a raw pointer, so the coroutine's own shared_ptr has to keep the
        // checker alive until the wait at the end is over.
        const auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
        if (canvas) {
            Common::PlaceTemplate<Common::Header::HeaderOutsideButton>(
                AssetPath(
                    AssetBundleItem::Scenes__Common__Header__UITemplates__HeaderOutsideButton),
                checker.get(), *canvas, [](Common::Header::HeaderOutsideButton& outside) {
                    outside.Initialize(false, false, false, 0, true, false, [] {
                        SceneManager::Instance()->LoadScene(SceneBuildIndex::AreaMap);
                    });
                });
        }
        if (canvas) {
            // The home's way into the footer menu until the area map's frame carries it.
            Common::Dialog::TemplateParts::Button(*canvas, "MenuButton", {240, -480}, {120, 80},
                                                  Common::Dialog::TemplateParts::OkColor,
                                                  "メニュー")
                ->SetOnClickAction([] {
                    Common::Footer::FooterMenu::Open(
                        {}, [] { SceneManager::Instance()->LoadScene(SceneBuildIndex::AreaMap); },
                        nullptr, nullptr);
                });
        }
        co_await checker->AllLoadWait();
    }
};

void Build(const std::string& name, bool home) {
    engine::SceneObject* canvas =
        SceneCanvas::Create(name + "Canvas", SceneCamera::Create({0.93f, 0.90f, 0.84f, 1}));
    Zavel::Common::Scene::OverlayCanvas::Label(name + "Name", canvas, {0, 0}, {600, 100}, 40,
                                               {0.25f, 0.2f, 0.3f, 1})
        ->SetText(name);
    engine::SceneObject* scene = engine::SceneObject::Create(name + "Scene");
    if (home) {
        // Its row takes taps.
        canvas->AddComponent<engine::GraphicRaycaster>();
        scene->AddComponent<HomeStandInScene>()->canvas = canvas;
    } else {
        scene->AddComponent<StandInScene>();
    }
}

}  // namespace

void StandInScenes::Register(engine::SceneLoader& scenes) {
    for (const auto& entry : EnumNames(SceneBuildIndex{})) {
        int index = static_cast<int>(entry.value);
        // An index that already has a builder keeps it, so calling this after the real scenes have
        // registered fills just the gaps.
        if (entry.value == SceneBuildIndex::Splash || scenes.IsRegistered(index)) {
            continue;
        }
        // The builder runs later, after this loop has moved on, so it captures its own copies of
        // the name and the flag.
        std::string name(entry.name);
        const bool home = entry.value == SceneBuildIndex::AreaMap;
        scenes.Register(index, name, [name, home] { Build(name, home); });
    }
}

}  // namespace Zavel::Scenes
