#include "Common/AssetBundle/AssetBundleDownloadThread.h"

#include <algorithm>
#include <utility>

#include "Common/AssetBundle/AssetBundleFileSaveThread.h"
#include "Common/AssetBundle/implement/AssetBundlePathUtility.h"
#include "Common/Network/Http/CdnDownloader.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::AssetBundle {

using implement::AssetBundlePathUtility;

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

    for (const auto& data : list) {
        Network::Http::CdnDownloader::DownloadBinaryData(
            AssetBundlePathUtility::MakeAssetBundleCdnPath(data),
            [self, saver, data](const engine::Bytes& bytes) {
                if (AssetBundleDownloadThread* run = self.Get()) {
                    --run->connectionCount;
                }
                if (AssetBundleFileSaveThread* target = saver.Get()) {
                    target->SaveFile({AssetBundlePathUtility::MakeAssetBundleLocalStragePath(data),
                                      bytes, data});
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
