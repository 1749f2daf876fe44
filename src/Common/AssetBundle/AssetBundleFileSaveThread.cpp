#include "Common/AssetBundle/AssetBundleFileSaveThread.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "Common/AssetBundle/implement/AssetBundleCryptor.h"
#include "Common/AssetBundle/implement/AssetBundleListManager.h"
#include "Common/AssetBundle/implement/LocalBundleCheck.h"
#include "engine/storage/files.h"

namespace Zavel::Common::AssetBundle {
// Runs on a worker: no shared state but the file system.
void AssetBundleFileSaveThread::Save(Data& item) {
    if (!item.downloaded.Path().empty()) {
        std::optional<engine::Bytes> sent = engine::ReadAllBytes(item.downloaded.Path());
        item.downloaded.Discard();
        if (!sent) {
            throw std::runtime_error("the download could not be read back");
        }
        item.data = std::move(*sent);
    }
    if (const std::error_code made = engine::CreateDirectories(item.path.parent_path())) {
        throw std::system_error(made, "cannot create the folder of " + item.path.string());
    }
    item.data = implement::AssetBundleCryptor::DecryptAndDecompression(item.data);
    if (const std::string fault = implement::PlainBundleFault(item.assetBundleData, item.data);
        !fault.empty()) {
        throw std::runtime_error("damaged download: " + fault);
    }
    // A temporary file renamed into place: a kill mid-write never leaves a part under the
    // bundle's name, which would later count as downloaded.
    if (const std::error_code written = engine::WriteAllBytesAtomic(item.path, item.data)) {
        throw std::system_error(written, "cannot write " + item.path.string());
    }
    item.data.clear();
    item.data.shrink_to_fit();
}

void AssetBundleFileSaveThread::Initialize(std::function<void()> onSave, Job job) {
    onOneFileSave = std::move(onSave);
    workers = std::make_unique<implement::BundleSaveQueue<Data>>(WorkerCount, std::move(job));
    StartTask(CheckFinish());
}

void AssetBundleFileSaveThread::SaveFile(Data data) {
    workers->Push(std::move(data));
}

int AssetBundleFileSaveThread::GetQueueCount() {
    return static_cast<int>(workers->QueueCount());
}

void AssetBundleFileSaveThread::NoticeSaveFinish() {
    workers->Finish();
}

void AssetBundleFileSaveThread::Record(implement::BundleSaveQueue<Data>::Done done) {
    if (!done.failure.empty()) {
        ++saveFailures;
        implement::ReportBundleNotSaved(done.item.assetBundleData, done.failure);
        return;
    }
    implement::AssetBundleListManager::UpdateLocalAssetBundle(done.item.assetBundleData);
    if (onOneFileSave) {
        onOneFileSave();
    }
}

engine::Task AssetBundleFileSaveThread::CheckFinish() {
    while (workers->AnyWorkerAlive()) {
        if (auto done = workers->TakeDone()) {
            Record(std::move(*done));
        }
        co_await engine::NextFrame{};
    }
    workers->Join();
    while (auto done = workers->TakeDone()) {
        Record(std::move(*done));
    }
    isFinished = true;
}

void AssetBundleFileSaveThread::OnDestroy() {
    // Joins the workers, so none outlives the object whose queue it reads.
    workers.reset();
}

}  // namespace Zavel::Common::AssetBundle
