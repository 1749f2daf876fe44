/*
 * Creates a scene object from an in-build template in two steps: the template asset is loaded
 * synchronously, then the runtime instantiates it under the given parent.
 */
#include "Common/Resource/ResourceLoader.h"

#include <stdexcept>

#include "engine/core/runtime.h"

namespace Zavel::Common::Resource {

engine::SceneObject* ResourceLoader::LoadInstantiateInBuildTemplate(std::string_view inBuildPath,
                                                                    engine::SceneObject* parent,
                                                                    bool keepWorldPlacement) {
    // The path is used whole, so it must already begin with "InBuild/", unlike the one given to
    // Load, which adds that itself.
    const auto asset =
        Zavel::Common::AssetBundle::AssetBundleLoader::Load<engine::ObjectTemplateAsset>(
            inBuildPath);
    if (!asset) {
        throw std::runtime_error("the in-build resources hold no template " +
                                 std::string(inBuildPath));
    }
    // The template is found by the path stored in the asset, not by `inBuildPath`.
    return engine::Runtime::Current().Templates().Instantiate(asset->templatePath, parent,
                                                              keepWorldPlacement);
}

}  // namespace Zavel::Common::Resource
