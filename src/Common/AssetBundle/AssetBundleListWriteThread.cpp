#include "Common/AssetBundle/AssetBundleListWriteThread.h"

#include <system_error>
#include <utility>

#include "Common/AssetBundle/implement/AssetBundleListManager.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::AssetBundle {

void AssetBundleListWriteThread::WriteLocalAssetBundleList(
    implement::AssetBundleList list, std::vector<std::string> removed,
    std::function<void(const implement::AssetBundleList&, const std::string&)> onWritten) {
    auto* writer = engine::SceneObject::Create("AssetBundleListWrite")
                       ->AddComponent<AssetBundleListWriteThread>();
    writer->list = std::move(list);
    writer->removed = std::move(removed);
    writer->onWritten = std::move(onWritten);
    // What the main thread is handed should the worker stop on an error of its own.
    writer->fault = "the write stopped";
    writer->worker = std::make_unique<engine::WorkerThread>("AssetBundleListWrite", [writer] {
        writer->list.RemoveAssetBundles(writer->removed);
        try {
            implement::AssetBundleListManager::WriteLocalAssetBundleList(writer->list);
            writer->fault.clear();
        } catch (const std::system_error& error) {
            writer->fault = error.what();
        }
    });
    writer->StartTask(writer->WatchFinish());
}

engine::Task AssetBundleListWriteThread::WatchFinish() {
    co_await engine::WaitUntil{[this] { return !worker->IsAlive(); }};
    worker.reset();
    // Gone at the end of the frame whatever the callback does.
    engine::SceneObject::Destroy(&Owner());
    onWritten(list, fault);
}

void AssetBundleListWriteThread::OnDestroy() {
    // Joins: the worker reads the list and writes the fault of this object.
    worker.reset();
}

}  // namespace Zavel::Common::AssetBundle
