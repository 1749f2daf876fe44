#include "Common/AssetBundle/AssetBundleDownloadThread.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "Common/AssetBundle/AssetBundleFileSaveThread.h"
#include "Common/AssetBundle/implement/AssetBundlePathUtility.h"
#include "Common/AssetBundle/implement/DownloadedBundleFile.h"
#include "Common/AssetBundle/implement/LocalBundleCheck.h"
#include "Common/Network/Http/CdnDownloader.h"
#include "engine/core/scene_object.h"
#include "engine/storage/files.h"

namespace Zavel::Common::AssetBundle {
namespace {

using implement::AssetBundlePathUtility;

// The catalogue gives each bundle's size as sent; a transfer that ended without an error may
// still have been cut at a boundary of its own (an answer without a length, a proxy).
std::string DownloadSizeFault(const implement::AssetBundleList::AssetBundleData& data,
                              const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        return "the download is gone: " + error.message();
    }
    if (data.DownloadSize < 0 || size != static_cast<std::uintmax_t>(data.DownloadSize)) {
        return std::to_string(size) + " bytes arrived, the list says " +
               std::to_string(data.DownloadSize);
    }
    return {};
}

}  // namespace

void AssetBundleDownloadThread::DownloadAssetBundle(List downloadAssetBundleList,
                                                    std::function<void()> downloadCallback,
                                                    std::function<void()> completeCallback,
                                                    std::function<void(std::int64_t)> errorCallback,
                                                    AssetBundleFileSaveThread::Job save) {
    auto* run = engine::SceneObject::Create("AssetBundleDownload")
                    ->AddComponent<AssetBundleDownloadThread>();
    run->list = std::move(downloadAssetBundleList);
    run->saveJob = std::move(save);
    run->downloadCallback = std::move(downloadCallback);
    run->completeCallback = std::move(completeCallback);
    run->errorCallback = std::move(errorCallback);
    run->StartTask(run->Run());
}

engine::Task AssetBundleDownloadThread::Run() {
    connectionCount = 0;
    isError = false;
    errorCode = 200;
    engine::SceneObject* saveObject = engine::SceneObject::Create("AssetBundleFileSave");
    AssetBundleFileSaveThread* save = saveObject->AddComponent<AssetBundleFileSaveThread>();
    save->Initialize(downloadCallback, saveJob);
    // The requests' callbacks reach this run only while it lives.
    const engine::Ref<AssetBundleDownloadThread> self(this);
    const engine::Ref<AssetBundleFileSaveThread> saver(save);

    // Made once a run: a download into a missing folder would fail as a network failure.
    (void)engine::CreateDirectories(AssetBundlePathUtility::DownloadingFolderPath());
    for (const auto& data : list) {
        // Held by the success callback, which hands it on to the save: a request that ends
        // any other way drops it with its callbacks, and the file with it.
        auto downloaded = std::make_shared<implement::DownloadedBundleFile>(
            implement::DownloadedBundleFile::For(data));
        Network::Http::CdnDownloader::DownloadBinaryFile(
            AssetBundlePathUtility::MakeAssetBundleCdnPath(data), downloaded->Path(),
            [self, saver, data, downloaded] {
                AssetBundleDownloadThread* run = self.Get();
                if (run != nullptr) {
                    --run->connectionCount;
                }
                if (const std::string fault = DownloadSizeFault(data, downloaded->Path());
                    !fault.empty()) {
                    // Cut short or padded on the way: fails as a broken transfer would, and
                    // any copy already saved under the bundle's name stays as it was.
                    implement::ReportBundleNotSaved(data, fault);
                    downloaded->Discard();
                    if (run != nullptr) {
                        run->isError = true;
                        run->errorCode = -1;
                    }
                    return;
                }
                if (AssetBundleFileSaveThread* target = saver.Get()) {
                    target->SaveFile({AssetBundlePathUtility::MakeAssetBundleLocalStragePath(data),
                                      data, std::move(*downloaded)});
                }
            },
            [self](std::int64_t code) {
                if (AssetBundleDownloadThread* run = self.Get()) {
                    --run->connectionCount;
                    run->isError = true;
                    run->errorCode = code;
                }
            });
        ++connectionCount;
        mostConnections = std::max(mostConnections, connectionCount);
        if (connectionCount >= MaxConnectionCount) {
            co_await engine::WaitUntil{[this] { return connectionCount < MaxConnectionCount; }};
        }
        if (save->GetQueueCount() >= MaxSaveQueueCount) {
            co_await engine::WaitUntil{
                [save] { return save->GetQueueCount() < MaxSaveQueueCount; }};
        }
        if (isError) {
            break;
        }
    }
    co_await engine::WaitUntil{[this] { return connectionCount == 0; }};
    save->NoticeSaveFinish();
    co_await engine::WaitUntil{[save] { return save->IsFinish(); }};
    if (save->SaveFailureCount() > 0 && !isError) {
        // A bundle that arrived but could not be saved stays missing: the run failed, and a
        // retry fetches it again.
        isError = true;
        errorCode = -1;
    }
    engine::SceneObject::Destroy(saveObject);
    engine::SceneObject::Destroy(&Owner());
    if (isError) {
        errorCallback(errorCode);
    } else {
        completeCallback();
    }
}

}  // namespace Zavel::Common::AssetBundle
