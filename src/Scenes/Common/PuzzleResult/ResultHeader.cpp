/*
 * Requests the shared header template and, once it has loaded, hangs an instance of it under the
 * given root.
 */
#include "Scenes/Common/PuzzleResult/ResultHeader.h"

#include <memory>

#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"

namespace Zavel::Scenes::Common::PuzzleResult {

void AddResultHeader(engine::SceneObject* headerRoot,
                     Zavel::Common::Utility::LoadChecker* checker) {
    // The load may end after the scene has gone, so the callback holds a reference it can test,
    // not the bare pointer.
    engine::Ref<engine::SceneObject> root = headerRoot;
    ChromeLoads::Current().Template(
        Dialog::AssetPath(Dialog::AssetBundleItem::Scenes__Common__Header__UITemplates__Header),
        checker, [root](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            engine::SceneObject* made = InstantiateTemplate(asset);
            if (made && root) {
                made->SetParent(root.Get(), false);
            } else if (made) {
                // The instance already exists by now; without a root to own it, it would be left
                // behind in the scene.
                engine::SceneObject::Destroy(made);
            }
        });
}

}  // namespace Zavel::Scenes::Common::PuzzleResult
