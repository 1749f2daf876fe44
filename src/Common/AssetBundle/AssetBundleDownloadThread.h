#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Common/AssetBundle/AssetBundleFileSaveThread.h"
#include "Common/AssetBundle/implement/AssetBundleList.h"
#include "engine/core/component.h"
#include "engine/core/task.h"

namespace Zavel::Common::AssetBundle {

// One download run, on its "AssetBundleDownload" object: at most MaxConnectionCount
// requests in flight, no new one while MaxSaveQueueCount bundles wait to be saved.
// Stepped once a frame on the main thread.
class AssetBundleDownloadThread : public engine::Component {
public:
    static constexpr int MaxConnectionCount = 6;
    static constexpr int MaxSaveQueueCount = 20;

    using List = std::vector<implement::AssetBundleList::AssetBundleData>;

    // `errorCallback` gets the code of the last failed request (-1 for a network failure
    // or a bundle that could not be saved, else the HTTP status). `save` is what the save
    // workers do with each downloaded bundle.
    static void DownloadAssetBundle(
        List downloadAssetBundleList, std::function<void()> downloadCallback,
        std::function<void()> completeCallback, std::function<void(std::int64_t)> errorCallback,
        AssetBundleFileSaveThread::Job save = &AssetBundleFileSaveThread::Save);

    // The most requests that were in flight at one time in this run.
    int MostConnections() const { return mostConnections; }

private:
    engine::Task Run();

    List list;
    AssetBundleFileSaveThread::Job saveJob;
    std::function<void()> downloadCallback;
    std::function<void()> completeCallback;
    std::function<void(std::int64_t)> errorCallback;
    int connectionCount = 0;
    int mostConnections = 0;
    bool isError = false;
    std::int64_t errorCode = 200;
};

}  // namespace Zavel::Common::AssetBundle
