#pragma once

#include "Common/Resource/AssetBundle/AssetBundleItem.h"
#include "Common/Resource/CatalogueLookup.h"

namespace Zavel::Common::Resource::AssetBundle {

// Downloadable assets by id: GetFileName gives the path below the downloadable asset tree,
// without prefix or extension ("Common/UIScrollView/UITextures/Scrollbar").
using AssetBundleItemFileNameManager = CatalogueLookup<AssetBundleItem, AssetBundleItemTable>;

}  // namespace Zavel::Common::Resource::AssetBundle
