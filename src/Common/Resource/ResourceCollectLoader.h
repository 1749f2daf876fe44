#pragma once

#include <map>
#include <memory>
#include <string>

#include "Common/SingletonComponent.h"

namespace Zavel::Common::Resource {

// The puzzle's cache of loaded assets by path, kept across scenes and emptied by every scene
// change. It holds references only: the assets go when the engine releases unused ones.
// The batch load (LoadRequest) and the typed getters come with the puzzle's resource steps.
class ResourceCollectLoader : public SingletonComponent<ResourceCollectLoader> {
public:
    void ClearCache() { dictObjects.clear(); }

protected:
    void OnCreate() override { ClaimSingleton(SecondInstance::DestroyObject); }
    void OnDestroy() override { ClearCache(); }

private:
    std::map<std::string, std::shared_ptr<const void>> dictObjects;
};

}  // namespace Zavel::Common::Resource
