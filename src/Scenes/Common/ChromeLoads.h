#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "Common/Resource/AssetBundle/Loader/Loader/ItemIconLoader.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/assets/byte_assets.h"
#include "engine/assets/object_template_asset.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"

namespace Zavel::Scenes::Common {

// The asynchronous loads the item icons, the shared dialogs and the mascots start. The app's
// one goes through the asset-bundle loader (and the icon-template loader), which counts each
// load on the checker and never calls back within the call; a stand-in must keep both rules.
// Tests put in one that hands the assets over in the order they choose.
class ChromeLoads {
public:
    using LoadChecker = Zavel::Common::Utility::LoadChecker;
    template <class T>
    using Callback = std::function<void(std::shared_ptr<T>)>;
    using IconType = Zavel::Common::Resource::AssetBundle::Loader::Loader::ItemIconLoader::IconType;
    using ItemData = Zavel::Common::Network::Http::Protocol::Data::ItemData;

    virtual ~ChromeLoads() = default;

    virtual void Sprite(const std::string& path, LoadChecker* checker,
                        Callback<const engine::Sprite> callback);
    virtual void Template(const std::string& path, LoadChecker* checker,
                          Callback<engine::ObjectTemplateAsset> callback);
    virtual void Clip(const std::string& path, LoadChecker* checker,
                      Callback<engine::AnimationClipData> callback);
    // The icon template of an item's kind and size, as the icon-template loader picks it.
    virtual void IconTemplate(IconType iconType, const ItemData& itemData, LoadChecker* checker,
                              Callback<engine::ObjectTemplateAsset> callback);

    static ChromeLoads& Current();
    // Null puts the asset-bundle loader back.
    static void Set(std::shared_ptr<ChromeLoads> loads);
};

// A new root object from a loaded template; null for a missing template.
engine::SceneObject* InstantiateTemplate(const std::shared_ptr<engine::ObjectTemplateAsset>& asset);

// Loads the template at `path`, places its root under `parent` and hands over its component T.
// A template without T, or a parent destroyed before the load ends, places nothing.
template <class T>
void PlaceTemplate(const std::string& path, Zavel::Common::Utility::LoadChecker* checker,
                   engine::SceneObject& parent, std::function<void(T&)> onPlaced) {
    engine::Ref<engine::SceneObject> target = &parent;
    ChromeLoads::Current().Template(path, checker,
                                    [target, onPlaced = std::move(onPlaced)](
                                        std::shared_ptr<engine::ObjectTemplateAsset> asset) {
                                        engine::SceneObject* made = InstantiateTemplate(asset);
                                        if (!made) {
                                            return;
                                        }
                                        T* component = made->GetComponent<T>();
                                        if (!target || !component) {
                                            engine::SceneObject::Destroy(made);
                                            return;
                                        }
                                        made->SetParent(target.Get(), false);
                                        if (onPlaced) {
                                            onPlaced(*component);
                                        }
                                    });
}

}  // namespace Zavel::Scenes::Common
