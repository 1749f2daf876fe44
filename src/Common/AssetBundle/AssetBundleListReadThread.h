#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Common/AssetBundle/implement/AssetBundleList.h"
#include "Common/AssetBundle/implement/DownloadedBundleFile.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/worker_thread.h"

namespace Zavel::Common::AssetBundle {

// Unpacks and reads a fetched bundle list and writes it as the new list file on a worker
// thread of its own, on its "AssetBundleListRead" object, then hands it to the main thread:
// a list of thousands of bundles would otherwise hold the main thread for many frames.
class AssetBundleListReadThread : public engine::Component {
public:
    struct Outcome {
        std::optional<implement::AssetBundleList> list;
        // Entries left out of the list for names not of the hashed forms.
        int refused = 0;
        // Why there is no list, as "unreadable: …" (cut, damaged, not a list) or "not saved: …".
        std::string fault;
    };

    // Reads `packed`, which goes once read, and calls onRead on the main thread in a later
    // frame, unless the object is destroyed first (a scene change).
    static void ReadAssetBundleList(implement::DownloadedBundleFile packed,
                                    std::size_t maxListBytes, std::function<void(Outcome&)> onRead);

protected:
    void OnDestroy() override;

private:
    // The worker's work, safe on any thread: unpacks `packed` under `maxListBytes`, parses it and
    // writes it as the new list file. Throws nothing; a fault leaves the new list file as it was.
    static Outcome Read(const std::filesystem::path& packed, std::size_t maxListBytes);
    engine::Task WatchFinish();

    Outcome outcome;
    std::unique_ptr<engine::WorkerThread> worker;
    std::function<void(Outcome&)> onRead;
};

}  // namespace Zavel::Common::AssetBundle
