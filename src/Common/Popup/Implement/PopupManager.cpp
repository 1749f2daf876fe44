#include "Common/Popup/Implement/PopupManager.h"

#include <algorithm>

#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/Popup/PopupBase.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Zavel::Common::Popup::Implement {

namespace {
constexpr std::string_view kPopupSortingLayer = "Popup";
}

void PopupManager::OnCreate() {
    if (ClaimSingleton(SecondInstance::DestroyComponent)) {
        existing = this;
    }
}

void PopupManager::OnStart() {
    if (auto* canvas = Owner().GetComponent<engine::Canvas>()) {
        canvas->SetSortingLayerName(kPopupSortingLayer);
    }
}

void PopupManager::bindCanvas() {
    if (auto* canvas = Owner().GetComponent<engine::Canvas>()) {
        canvas->SetWorldCamera(engine::Camera::Main());
        canvas->SetSortingLayerName(kPopupSortingLayer);
    }
}

engine::SceneObject* PopupManager::LayerOf(const PopupBase* popup) const {
    for (const Entry& entry : popupLayerMap) {
        if (entry.popup.Get() == popup) {
            return entry.layer.Get();
        }
    }
    return nullptr;
}

void PopupManager::OnPopupCreated(PopupBase* popup) {
    // A rectangle over the whole canvas, so a popup can fill the screen by its anchors.
    auto* layer = Extensions::CreateStretchedChild("layer", Owner());
    // Clear, but it takes every touch the popup above it leaves: what lies under an open
    // popup or dialog, the scene and older popups alike, gets none.
    auto* blocker = layer->AddComponent<engine::Image>();
    blocker->SetColor({0, 0, 0, 0});
    blocker->SetRaycastTarget(popup->Owner().ActiveInHierarchy());
    layer->GetTransform().SetLocalPosition({0, 0, 0});
    layer->GetTransform().SetLocalScale({1, 1, 1});
    popup->Owner().SetParent(layer, false);

    auto found = std::find_if(popupLayerMap.begin(), popupLayerMap.end(),
                              [popup](const Entry& e) { return e.popup.Get() == popup; });
    if (found != popupLayerMap.end()) {
        // The popup now hangs under the new layer, so the old one goes alone.
        engine::SceneObject::Destroy(found->layer.Get());
        popupLayerMap.erase(found);
    }
    popupLayerMap.push_back({popup, layer, blocker});
}

namespace {

// A popup kept hidden for later (a pause dialog made with its screen) covers nothing, nor does
// a dialog that hid itself inside its container to be shown again.
bool Covers(const PopupBase& popup) {
    const engine::SceneObject& owner = popup.Owner();
    if (!owner.ActiveInHierarchy()) {
        return false;
    }
    if (!dynamic_cast<const Dialog::Implement::DialogManager::DialogManager::DialogContainer*>(
            &popup)) {
        return true;
    }
    for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
        if (owner.Child(i)->ActiveSelf()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void PopupManager::OnLateUpdate() {
    for (const Entry& entry : popupLayerMap) {
        const PopupBase* popup = entry.popup.Get();
        engine::Image* blocker = entry.blocker.Get();
        if (popup && blocker && blocker->RaycastTarget() != Covers(*popup)) {
            blocker->SetRaycastTarget(Covers(*popup));
        }
    }
}

void PopupManager::OnPopupDestroy(PopupBase* destroyPopup) {
    auto found =
        std::find_if(popupLayerMap.begin(), popupLayerMap.end(),
                     [destroyPopup](const Entry& e) { return e.popup.Get() == destroyPopup; });
    if (found == popupLayerMap.end()) {
        return;
    }
    engine::SceneObject::Destroy(found->layer.Get());
    popupLayerMap.erase(found);
}

void PopupManager::OnSceneChange() {
    bindCanvas();
    // Replaced first, so the destruction hooks that follow find no entry.
    std::vector<Entry> old;
    old.swap(popupLayerMap);
    for (const Entry& entry : old) {
        engine::SceneObject::Destroy(entry.popup.Get());
        engine::SceneObject::Destroy(entry.layer.Get());
    }
}

}  // namespace Zavel::Common::Popup::Implement
