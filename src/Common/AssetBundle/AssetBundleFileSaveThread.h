#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "Common/AssetBundle/implement/AssetBundleList.h"
#include "Common/AssetBundle/implement/BundleSaveQueue.h"
#include "Common/AssetBundle/implement/DownloadedBundleFile.h"
#include "engine/core/component.h"
#include "engine/core/task.h"

namespace Zavel::Common::AssetBundle {

// The two save workers of a download run, on its "AssetBundleFileSave" object: they
// decipher, unpack and write each downloaded bundle; the main thread then records it
// in the local list, at most one a frame while the workers run.
class AssetBundleFileSaveThread : public engine::Component {
public:
    static constexpr int WorkerCount = 2;

    struct Data {
        std::filesystem::path path;
        implement::AssetBundleList::AssetBundleData assetBundleData;
        implement::DownloadedBundleFile downloaded;
    };

    using Job = implement::BundleSaveQueue<Data>::Job;

    // A worker's work on one bundle: decipher and unpack the download into a temporary file,
    // check it against its list entry and rename it to its final name; the download goes
    // either way. Throws for a bundle that cannot be saved, leaving any file of that name as it
    // was.
    static void Save(Data& item);

    // `job` runs on the workers for each bundle handed over.
    void Initialize(std::function<void()> onOneFileSave, Job job = &Save);
    void SaveFile(Data data);
    int GetQueueCount();
    void NoticeSaveFinish();
    bool IsFinish() const { return isFinished; }
    // Bundles that could not be deciphered, unpacked or written: not recorded, no file.
    int SaveFailureCount() const { return saveFailures; }

protected:
    void OnDestroy() override;

private:
    engine::Task CheckFinish();
    void Record(implement::BundleSaveQueue<Data>::Done done);

    std::unique_ptr<implement::BundleSaveQueue<Data>> workers;
    std::function<void()> onOneFileSave;
    bool isFinished = false;
    int saveFailures = 0;
};

}  // namespace Zavel::Common::AssetBundle
