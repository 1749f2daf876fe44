#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/AssetBundle/implement/AssetBundleList.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/worker_thread.h"

namespace Zavel::Common::AssetBundle {

// Serialises and writes the local bundle list file on a worker thread of its own, on its
// "AssetBundleListWrite" object: for a list of thousands of bundles the text and the file's sync
// would hold the main thread past a frame at the end of a download run.
class AssetBundleListWriteThread : public engine::Component {
public:
    // Writes `list` without the entries of `removed` (a list the worker alone reads) as the
    // local list file, and calls onWritten on the main thread in a later frame with the list
    // written and why it was not ("" once written), unless the object is destroyed first (a
    // scene change). A failed write leaves the file as it was.
    static void WriteLocalAssetBundleList(
        implement::AssetBundleList list, std::vector<std::string> removed,
        std::function<void(const implement::AssetBundleList& written, const std::string& fault)>
            onWritten);

protected:
    void OnDestroy() override;

private:
    engine::Task WatchFinish();

    implement::AssetBundleList list;
    std::vector<std::string> removed;
    std::string fault;
    std::unique_ptr<engine::WorkerThread> worker;
    std::function<void(const implement::AssetBundleList&, const std::string&)> onWritten;
};

}  // namespace Zavel::Common::AssetBundle
