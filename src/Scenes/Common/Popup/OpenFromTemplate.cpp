/*
 * Loads a template, instantiates it and passes the popup found in it to the caller's fill
 * function, or logs and cleans up when there is none.
 */
#include "Scenes/Common/Popup/OpenFromTemplate.h"

#include <memory>
#include <utility>

#include "Scenes/Common/ChromeLoads.h"
#include "engine/core/log.h"

namespace Zavel::Scenes::Common::Popup {

void OpenFromTemplate(const std::string& path, const char* what,
                      std::function<engine::Component*(engine::SceneObject&)> find,
                      std::function<void(engine::Component&)> fill) {
    // The callback owns copies of the name and both functions, because it may run after this call
    // has returned.
    ChromeLoads::Current().Template(
        path, nullptr,
        [what = std::string(what), find = std::move(find),
         fill = std::move(fill)](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            engine::SceneObject* root = InstantiateTemplate(asset);
            engine::Component* popup = root ? find(*root) : nullptr;
            if (!popup) {
                engine::Log::Error(what + ": the popup's template is missing");
                if (root) {
                    engine::SceneObject::Destroy(root);
                }
                return;
            }
            fill(*popup);
        });
}

}  // namespace Zavel::Scenes::Common::Popup
