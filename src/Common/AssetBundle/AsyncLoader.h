#pragma once

#include <string>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/core/component.h"
#include "engine/core/task.h"

namespace Zavel::Common::AssetBundle {

// One asynchronous load on a child object of its own under the kept root
// "AssetBundleAsyncLoader", so loads survive scene changes; the child goes when its load ends.
class AsyncLoader : public engine::Component {
public:
    // The root, made on first use.
    static engine::SceneObject& Instance();

    // Counts the load in `checker` before returning; the callback runs in a later frame. A
    // checker that is gone by then is left alone.
    static void LoadAsync(std::string path, Utility::LoadChecker* checker,
                          AssetBundleLoader::ErasedTaker take,
                          AssetBundleLoader::ErasedCallback callback, bool isAllowNotFound);

private:
    engine::Task DoLoadAsync();

    std::string path;
    Utility::LoadChecker::Watch loadChecker;
    AssetBundleLoader::ErasedTaker take;
    AssetBundleLoader::ErasedCallback callback;
    bool isAllowNotFound = false;
};

}  // namespace Zavel::Common::AssetBundle
