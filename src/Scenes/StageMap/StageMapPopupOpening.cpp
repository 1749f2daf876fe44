/*
 * Holds the parts of popup creation that do not depend on the component type, for the templates in
 * the header. A failed template load becomes null, and the two reporters then log it and remove
 * whatever was made; for a popup the close action runs as well.
 */
#include "Scenes/StageMap/StageMapPopupOpening.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/StageMap/StageMapReport.h"

namespace Zavel::Scenes::StageMap {

engine::SceneObject* InstantiatePopupObject(
    Zavel::Common::Resource::AssetBundle::AssetBundleItem item) {
    try {
        return Zavel::Scenes::Common::Dialog::InstantiateDownloadedTemplate(item);
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

void ReportMissingPart(engine::SceneObject* made,
                       Zavel::Common::Resource::AssetBundle::AssetBundleItem item) {
    ReportOnce("no stage map template " + Zavel::Scenes::Common::Dialog::AssetPath(item));
    // There is an object here when only its component or the layer was missing; left alone it
    // would stay in the scene.
    if (made) {
        engine::SceneObject::Destroy(made);
    }
}

void ReportMissingPopup(engine::SceneObject* made, std::string_view what,
                        const std::function<void()>& onClose) {
    ReportOnce("the stage map's " + std::string(what) + " template is missing");
    if (made) {
        engine::SceneObject::Destroy(made);
    }
    if (onClose) {
        onClose();
    }
}

// The action is taken by value, so it outlives a popup that held it.
void DestroyThenClose(engine::SceneObject& popup, std::function<void()> onClose) {
    engine::SceneObject::Destroy(&popup);
    if (onClose) {
        onClose();
    }
}

}  // namespace Zavel::Scenes::StageMap
