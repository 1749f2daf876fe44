#pragma once

#include <filesystem>
#include <functional>

namespace Zavel::Common::AssetBundle {

// Deletes a folder with everything in it on a worker, on an "AssetBundleDeleter" object that
// goes once it is done, and calls back on the main thread then. A scene change first drops
// the object: the deletion ends, and no callback runs.
class DeleteAllDownloadedFileThread {
public:
    static void DeleteAllDownloadedFile(std::filesystem::path targetDirectoryPath,
                                        std::function<void()> onFinish);
};

}  // namespace Zavel::Common::AssetBundle
