#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/core/component.h"
#include "engine/core/task.h"

namespace Zavel::Common::AssetBundle {

// Deletes a folder with everything in it on a worker thread of its own, on its
// "AssetBundleDeleter" object, and calls back on the main thread when done.
class DeleteAllDownloadedFileThread : public engine::Component {
public:
    void DeleteAllDownloadedFile(std::filesystem::path targetDirectoryPath,
                                 std::function<void()> onFinish);

protected:
    void OnDestroy() override;

private:
    engine::Task WatchFinish();

    std::thread worker;
    std::atomic<bool> workerDone{false};
    std::function<void()> onFinish;
};

}  // namespace Zavel::Common::AssetBundle
