#include "Common/AssetBundle/AssetBundleFileSaveThread.h"

#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "Common/AssetBundle/implement/AssetBundleCryptor.h"
#include "Common/AssetBundle/implement/AssetBundleListManager.h"
#include "Common/AssetBundle/implement/LocalBundleCheck.h"
#include "engine/storage/files.h"

namespace Zavel::Common::AssetBundle {
// Runs on a worker: no shared state but the file system. The bundle goes from the download
// through the cipher and the inflater into a temporary file piece by piece, so a save holds a
// few pieces in memory however large the bundle is.
void AssetBundleFileSaveThread::Save(Data& item) {
    // Goes when the save ends, whatever became of it.
    const implement::DownloadedBundleFile downloaded = std::move(item.downloaded);
    if (const std::error_code made = engine::CreateDirectories(item.path.parent_path())) {
        throw std::system_error(made, "cannot create the folder of " + item.path.string());
    }
    // A temporary file renamed into place once checked: a kill mid-write or a bundle found
    // damaged at its end never leaves a part under the bundle's name, which would later count
    // as downloaded, and an older copy stays until then.
    engine::AtomicFileWriter out;
    if (const std::error_code opened = out.Open(item.path)) {
        throw std::system_error(opened, "cannot write " + item.path.string());
    }
    implement::PlainBundleCheck check(item.assetBundleData);
    implement::AssetBundleCryptor::DecryptAndDecompression(
        downloaded.Path(), [&](engine::ByteView plain) {
            check.Add(plain);
            if (const std::error_code written = out.Write(plain)) {
                throw std::system_error(written, "cannot write " + item.path.string());
            }
        });
    if (const std::string fault = check.Fault(); !fault.empty()) {
        throw std::runtime_error("damaged download: " + fault);
    }
    if (const std::error_code written = out.Commit()) {
        throw std::system_error(written, "cannot write " + item.path.string());
    }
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
