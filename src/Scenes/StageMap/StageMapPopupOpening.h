#pragma once

#include <functional>
#include <string_view>

#include "Common/Resource/AssetBundle/AssetBundleItem.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::StageMap {

// The arrival waits for its popups' close: a popup whose template is missing is reported once
// and closed at once, so that the wait ends.

// The popup's component on a new object of its downloaded template; null, after `onClose` has
// run, when the template or the component is missing.
template <class Popup>
Popup* InstantiatePopupOrClose(Zavel::Common::Resource::AssetBundle::AssetBundleItem item,
                               std::string_view what, const std::function<void()>& onClose);

// Destroys the popup's object, then runs `onClose` (may be empty).
void DestroyThenClose(engine::SceneObject& popup, std::function<void()> onClose);

// A part of a popup from its own downloaded template, under `layer`; null, reported once, when
// the template, its component or the layer is missing, so that the popup plays on without it.
template <class Part>
Part* PlacePartOrReport(Zavel::Common::Resource::AssetBundle::AssetBundleItem item,
                        engine::SceneObject* layer);

engine::SceneObject* InstantiatePopupObject(
    Zavel::Common::Resource::AssetBundle::AssetBundleItem item);
void ReportMissingPart(engine::SceneObject* made,
                       Zavel::Common::Resource::AssetBundle::AssetBundleItem item);
void ReportMissingPopup(engine::SceneObject* made, std::string_view what,
                        const std::function<void()>& onClose);

template <class Popup>
Popup* InstantiatePopupOrClose(Zavel::Common::Resource::AssetBundle::AssetBundleItem item,
                               std::string_view what, const std::function<void()>& onClose) {
    engine::SceneObject* made = InstantiatePopupObject(item);
    auto* popup = made ? made->GetComponent<Popup>() : nullptr;
    if (!popup) {
        ReportMissingPopup(made, what, onClose);
    }
    return popup;
}

template <class Part>
Part* PlacePartOrReport(Zavel::Common::Resource::AssetBundle::AssetBundleItem item,
                        engine::SceneObject* layer) {
    engine::SceneObject* made = InstantiatePopupObject(item);
    Part* part = made ? made->GetComponent<Part>() : nullptr;
    if (!part || !layer) {
        ReportMissingPart(made, item);
        return nullptr;
    }
    made->SetParent(layer, false);
    return part;
}

}  // namespace Zavel::Scenes::StageMap
