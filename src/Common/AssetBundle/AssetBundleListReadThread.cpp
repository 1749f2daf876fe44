/*
 * Turns a downloaded, packed bundle list into a parsed one away from the main thread.
 * ReadAssetBundleList sets up a component with its worker, the worker runs Read and stores the
 * result in the component, and WatchFinish passes that result to the callback once the worker has
 * ended. Both threads use the same outcome without a lock, so the main thread must leave it alone
 * while the worker lives.
 */
#include "Common/AssetBundle/AssetBundleListReadThread.h"

#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "Common/AssetBundle/implement/AssetBundleListManager.h"
#include "Common/Json/JsonException.h"
#include "engine/core/scene_object.h"
#include "engine/crypto/gunzip_stream.h"
#include "engine/crypto/gzip.h"
#include "engine/storage/files.h"

namespace Zavel::Common::AssetBundle {

AssetBundleListReadThread::Outcome AssetBundleListReadThread::Read(
    const std::filesystem::path& packed, std::size_t maxListBytes) {
    Outcome outcome;
    try {
        std::string text;
        engine::GunzipStream gunzip(maxListBytes);
        const auto append = [&text](engine::ByteView plain) {
            text.append(reinterpret_cast<const char*>(plain.data()), plain.size());
        };
        if (!engine::ReadInPieces(packed,
                                  [&](engine::ByteView piece) { gunzip.Feed(piece, append); })) {
            outcome.fault = "unreadable: the download cannot be read";
            return outcome;
        }
        gunzip.Finish();
        implement::AssetBundleList list = implement::AssetBundleList::Parse(text, outcome.refused);
        // Comes before the move below, which gives the list away. A failed write throws past that
        // line, so outcome.list is set only after the write has returned.
        implement::AssetBundleListManager::WriteNewAssetBundleList(list);
        outcome.list = std::move(list);
    } catch (const engine::CompressionError& error) {
        outcome.fault = std::string("unreadable: ") + error.what();
    } catch (const Json::JsonException& error) {
        outcome.fault = std::string("unreadable: ") + error.what();
    } catch (const std::system_error& error) {
        outcome.fault = std::string("not saved: ") + error.what();
    }
    return outcome;
}

void AssetBundleListReadThread::ReadAssetBundleList(implement::DownloadedBundleFile packed,
                                                    std::size_t maxListBytes,
                                                    std::function<void(Outcome&)> onRead) {
    auto* reader = engine::SceneObject::Create("AssetBundleListRead")
                       ->AddComponent<AssetBundleListReadThread>();
    reader->onRead = std::move(onRead);
    // What the main thread is handed should the worker stop on an error of its own.
    reader->outcome.fault = "unreadable: the read stopped";
    auto file = std::make_shared<implement::DownloadedBundleFile>(std::move(packed));
    // Started after onRead and the preset fault are in place, because the worker may replace the
    // outcome at once.
    reader->worker =
        std::make_unique<engine::WorkerThread>("AssetBundleListRead", [reader, file, maxListBytes] {
            // Replaces the whole outcome, so a successful read also clears the preset fault.
            reader->outcome = Read(file->Path(), maxListBytes);
            file->Discard();
        });
    reader->StartTask(reader->WatchFinish());
}

engine::Task AssetBundleListReadThread::WatchFinish() {
    co_await engine::WaitUntil{[this] { return !worker->IsAlive(); }};
    worker.reset();
    // Gone at the end of the frame whatever the callback does.
    engine::SceneObject::Destroy(&Owner());
    // The callback gets the member itself and may move the list out; a reference to it must not be
    // kept past this frame.
    onRead(outcome);
}

void AssetBundleListReadThread::OnDestroy() {
    // Joins: the worker writes into this object.
    worker.reset();
}

}  // namespace Zavel::Common::AssetBundle
