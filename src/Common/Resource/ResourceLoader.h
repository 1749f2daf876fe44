#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/Resource/ResourceItemFileNameManager.h"
#include "engine/assets/object_template_asset.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::Resource {

// In-build resources by catalogue id or by path below "InBuild/"; every load goes to the
// in-build bundle through the asset-bundle loader.
class ResourceLoader {
public:
    template <class T>
    static std::shared_ptr<T> Load(ResourceItem item) {
        return Zavel::Common::AssetBundle::AssetBundleLoader::Load<T>(
            ResourceItemFileNameManager::GetFileName(item));
    }
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return Zavel::Common::AssetBundle::AssetBundleLoader::Load<T>("InBuild/" +
                                                                      std::string(path));
    }
    static std::shared_ptr<engine::ObjectTemplateAsset> LoadTemplate(ResourceItem item) {
        return Load<engine::ObjectTemplateAsset>(item);
    }
    // A new object from the item's template under `parent` (a root when null). Throws
    // std::runtime_error when the in-build bundle holds no such template.
    static engine::SceneObject* LoadInstantiateTemplate(ResourceItem item,
                                                        engine::SceneObject* parent = nullptr) {
        return LoadInstantiateInBuildTemplate(ResourceItemFileNameManager::GetFileName(item),
                                              parent);
    }
    // The same for a whole "InBuild/…" path, as templates name the templates they make.
    static engine::SceneObject* LoadInstantiateInBuildTemplate(
        std::string_view inBuildPath, engine::SceneObject* parent = nullptr,
        bool keepWorldPlacement = false);
    template <class T>
    static T* LoadInstantiateInBuildTemplate(std::string_view inBuildPath,
                                             engine::SceneObject* parent = nullptr) {
        return LoadInstantiateInBuildTemplate(inBuildPath, parent)->GetComponent<T>();
    }
};

}  // namespace Zavel::Common::Resource
