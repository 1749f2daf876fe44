#pragma once

#include <string>

#include "Common/Resource/AssetBundle/AssetBundleItem.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::Dialog {

using Zavel::Common::Resource::AssetBundle::AssetBundleItem;

// The asset path of a catalogue entry.
std::string AssetPath(AssetBundleItem item);
// A new root object from a downloaded template, loaded at once; throws std::runtime_error when
// the downloaded assets hold no such template.
engine::SceneObject* InstantiateDownloadedTemplate(AssetBundleItem item);

}  // namespace Zavel::Scenes::Common::Dialog
