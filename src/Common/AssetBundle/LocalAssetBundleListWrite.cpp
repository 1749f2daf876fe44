#include "Common/AssetBundle/LocalAssetBundleListWrite.h"

#include <memory>
#include <system_error>
#include <utility>

#include "Common/AssetBundle/implement/AssetBundleListManager.h"
#include "engine/core/worker_job.h"

namespace Zavel::Common::AssetBundle {

void WriteLocalAssetBundleListOnAWorker(
    implement::AssetBundleList list, std::vector<std::string> removed,
    std::function<void(const implement::AssetBundleList&, const std::string&)> onWritten) {
    struct Write {
        implement::AssetBundleList list;
        std::vector<std::string> removed;
        // What the main thread is handed should the worker stop on an error of its own.
        std::string fault = "the write stopped";
    };
    auto write = std::make_shared<Write>(Write{std::move(list), std::move(removed)});
    engine::WorkerJob::Start(
        "AssetBundleListWrite",
        [write] {
            write->list.RemoveAssetBundles(write->removed);
            try {
                implement::AssetBundleListManager::WriteLocalAssetBundleList(write->list);
                write->fault.clear();
            } catch (const std::system_error& error) {
                write->fault = error.what();
            }
        },
        [write, onWritten = std::move(onWritten)] { onWritten(write->list, write->fault); });
}

}  // namespace Zavel::Common::AssetBundle
