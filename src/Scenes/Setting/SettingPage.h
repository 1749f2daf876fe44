#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Setting/SettingViewControllerBase.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Setting {

// The common end of a page's creation: loads the page's downloaded template, counted on
// `checker`, puts it under `parent`, lets `initialize` set it up and hands it to `onCreate`.
// A template that is missing or holds no such page opens nothing and calls `onBack`, so the
// menu is free again.
template <class Page>
void LoadPage(Zavel::Scenes::Common::Dialog::AssetBundleItem item,
              Zavel::Common::Utility::LoadChecker* checker, engine::SceneObject* parent,
              std::function<void(Page&)> initialize, OnViewCreated onCreate,
              std::function<void()> onBack) {
    engine::Ref<engine::SceneObject> place(parent);
    const std::string path = Zavel::Scenes::Common::Dialog::AssetPath(item);
    Zavel::Scenes::Common::ChromeLoads::Current().Template(
        path, checker,
        [place, path, initialize = std::move(initialize), onCreate = std::move(onCreate),
         onBack = std::move(onBack)](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            engine::SceneObject* instance = Zavel::Scenes::Common::InstantiateTemplate(asset);
            Page* page = instance ? instance->GetComponent<Page>() : nullptr;
            if (!page || !place) {
                engine::Log::Error("settings page not opened: " + path);
                if (instance) {
                    engine::SceneObject::Destroy(instance);
                }
                if (onBack) {
                    onBack();
                }
                return;
            }
            instance->SetParent(place.Get(), false);
            initialize(*page);
            if (onCreate) {
                onCreate(page);
            }
        });
}

}  // namespace Zavel::Scenes::Setting
