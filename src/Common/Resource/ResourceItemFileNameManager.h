#pragma once

#include "Common/Resource/CatalogueLookup.h"
#include "Common/Resource/ResourceItem.h"

namespace Zavel::Common::Resource {

// In-build resources by id: GetFileName gives "InBuild/" + the path below the in-build resource
// folder, without extension ("InBuild/Common/ZavelAppController").
using ResourceItemFileNameManager = CatalogueLookup<ResourceItem, ResourceItemTable>;

}  // namespace Zavel::Common::Resource
