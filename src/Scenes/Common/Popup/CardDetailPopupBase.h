#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/task.h"

namespace engine {
struct ObjectTemplateAsset;
}

namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Common::Popup {

class ContentsWrapPopup;

// What the chara-card and scene-card detail popups share: the DetailPopup lock that keeps them
// to one in the whole app, showing only once every load is in, and the close.
class CardDetailPopupBase : public engine::Component {
public:
    // The close button's action: frees the lock, then closes.
    void OnClose();

protected:
    // False while another detail popup holds the lock.
    static bool takeLock();
    // The popup made from its template, or null: a template that did not load or holds no
    // such popup is reported and frees the lock, so later popups are not refused until the
    // next scene change.
    template <class T>
    static T* instantiate(const std::shared_ptr<engine::ObjectTemplateAsset>& asset) {
        engine::SceneObject* root = instantiateRoot(asset);
        T* popup = root ? root->GetComponent<T>() : nullptr;
        if (!popup) {
            discard(root);
        }
        return popup;
    }

    // A fresh checker for the popup's loads, with the tap sound's sheet when asked.
    void beginLoads(bool withSE);
    // Wraps the popup over its dark background once every load is in.
    void showWhenLoaded();

    std::shared_ptr<Zavel::Common::Utility::LoadChecker> initChecker;

private:
    static engine::SceneObject* instantiateRoot(
        const std::shared_ptr<engine::ObjectTemplateAsset>& asset);
    static void discard(engine::SceneObject* root);
    engine::Task waitAndShow();

    engine::Ref<ContentsWrapPopup> popupImpl;
    bool isPlaySEOnPopup = false;
};

}  // namespace Zavel::Scenes::Common::Popup
