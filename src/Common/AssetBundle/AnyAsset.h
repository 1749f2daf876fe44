#pragma once

#include <memory>
#include <typeindex>

namespace Zavel::Common::AssetBundle {

// A loaded asset of whichever kind its entry has, with the C++ type it was taken out as: for
// batches of paths whose kinds the caller does not know. A miss has no object and type void.
struct AnyAsset {
    std::shared_ptr<const void> object;
    std::type_index type = typeid(void);
};

}  // namespace Zavel::Common::AssetBundle
