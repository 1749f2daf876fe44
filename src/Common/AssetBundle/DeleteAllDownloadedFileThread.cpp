#include "Common/AssetBundle/DeleteAllDownloadedFileThread.h"

#include <system_error>
#include <utility>

#include "engine/core/worker_job.h"

namespace Zavel::Common::AssetBundle {

void DeleteAllDownloadedFileThread::DeleteAllDownloadedFile(
    std::filesystem::path targetDirectoryPath, std::function<void()> onFinish) {
    engine::WorkerJob::Start(
        "AssetBundleDeleter",
        [target = std::move(targetDirectoryPath)] {
            // Files that cannot be deleted stay; the lists are reset all the same, and the
            // next download counts what is left as present only by its exact name.
            std::error_code ignored;
            std::filesystem::remove_all(target, ignored);
        },
        [onFinish = std::move(onFinish)] {
            if (onFinish) {
                onFinish();
            }
        });
}

}  // namespace Zavel::Common::AssetBundle
