#include "Common/AssetBundle/DeleteAllDownloadedFileThread.h"

#include <system_error>

namespace Zavel::Common::AssetBundle {

void DeleteAllDownloadedFileThread::DeleteAllDownloadedFile(
    std::filesystem::path targetDirectoryPath, std::function<void()> finish) {
    onFinish = std::move(finish);
    worker = std::thread([this, target = std::move(targetDirectoryPath)] {
        // Files that cannot be deleted stay; the lists are reset all the same, and the
        // next download counts what is left as present only by its exact name.
        std::error_code ignored;
        std::filesystem::remove_all(target, ignored);
        workerDone = true;
    });
    StartTask(WatchFinish());
}

engine::Task DeleteAllDownloadedFileThread::WatchFinish() {
    co_await engine::WaitUntil{[this] { return workerDone.load(); }};
    worker.join();
    if (onFinish) {
        onFinish();
    }
}

void DeleteAllDownloadedFileThread::OnDestroy() {
    if (worker.joinable()) {
        worker.join();
    }
}

}  // namespace Zavel::Common::AssetBundle
