#pragma once

#include <vector>

#include "Common/SingletonComponent.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::Popup {
class PopupBase;
}

namespace Zavel::Common::Popup::Implement {

// Keeps every open popup on a layer of its own under the process-wide popup canvas, in
// creation order, so the newest draws on top; a scene change destroys them all.
class PopupManager : public SingletonComponent<PopupManager> {
public:
    // The manager when one exists; never makes one (destruction hooks run at teardown too).
    static PopupManager* Existing() { return existing.Get(); }

    void OnPopupCreated(PopupBase* popup);
    void OnPopupDestroy(PopupBase* destroyPopup);
    void OnSceneChange();

    // The number of popups open now.
    std::size_t OpenCount() const { return popupLayerMap.size(); }
    // The layer that holds the popup, or null.
    engine::SceneObject* LayerOf(const PopupBase* popup) const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void bindCanvas();

    // In creation order; references, so an entry of a popup that is gone reads as null.
    struct Entry {
        engine::Ref<PopupBase> popup;
        engine::Ref<engine::SceneObject> layer;
        // Beneath the popup on its layer: takes the touches while the popup shows.
        engine::Ref<engine::Image> blocker;
    };
    std::vector<Entry> popupLayerMap;
    static inline engine::Ref<PopupManager> existing;
};

}  // namespace Zavel::Common::Popup::Implement
