#include "Scenes/StandInScenes.h"

#include <string>

#include "Common/Json/EnumNames.h"
#include "Common/Scene/OverlayCanvas.h"
#include "Scenes/SceneBase.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"

namespace Zavel::Scenes {

namespace {

class StandInScene : public SceneBase {
public:
    engine::Task LoadResources(std::shared_ptr<SceneDataPack>) override { co_return; }
    void Initialize(std::shared_ptr<SceneDataPack>) override {}
};

void Build(const std::string& name) {
    engine::SceneObject* canvas =
        SceneCanvas::Create(name + "Canvas", SceneCamera::Create({0.93f, 0.90f, 0.84f, 1}));
    Zavel::Common::Scene::OverlayCanvas::Label(name + "Name", canvas, {0, 0}, {600, 100}, 40,
                                               {0.25f, 0.2f, 0.3f, 1})
        ->SetText(name);
    engine::SceneObject::Create(name + "Scene")->AddComponent<StandInScene>();
}

}  // namespace

void StandInScenes::Register(engine::SceneLoader& scenes) {
    for (const auto& entry : EnumNames(SceneBuildIndex{})) {
        int index = static_cast<int>(entry.value);
        if (entry.value == SceneBuildIndex::Splash || scenes.IsRegistered(index)) {
            continue;
        }
        std::string name(entry.name);
        scenes.Register(index, name, [name] { Build(name); });
    }
}

}  // namespace Zavel::Scenes
