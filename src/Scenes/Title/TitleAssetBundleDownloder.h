#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Scenes/Common/Dialog/Download/DownloadDialog.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Title {

// Brings the downloaded content up to the newest version before home: fetches the bundle
// list, asks for the standard set or everything, checks the free storage, shows the progress
// and recovers from errors by retry, cancel or a return to the title.
class TitleAssetBundleDownloder : public engine::Component {
public:
    // Receives the number of files the progress counted, 0 when nothing was downloaded.
    using OnLoaded = std::function<void(int)>;
    using OnLoadCancel = std::function<void()>;

    static constexpr const char* SizeButtonId = "G_download_message_003";
    static constexpr const char* CapacityShortageId = "G_common_capacity_shotage";
    static constexpr const char* ServerErrorId = "G_title_dialog_011";

    // Starts `loadAssetBundle` on this component.
    void LoadAssetBundle(std::int32_t version, std::string hash, OnLoaded onLoaded,
                         OnLoadCancel onLoadCancel);
    // The whole download as a task that a caller may start on any component.
    engine::Task loadAssetBundle(std::int32_t version, std::string hash, OnLoaded onLoaded,
                                 OnLoadCancel onLoadCancel);

    // Bytes as megabytes for display; anything above 0 shows at least 0.01.
    static float GetDisplayDownloadSize(std::int64_t size);
    // Whether `freeBytes` of storage hold a set that unpacks to `unpackBytes`.
    static bool HasRoomFor(std::int64_t freeBytes, std::int64_t unpackBytes) {
        return freeBytes >= unpackBytes;
    }

private:
    struct Attempt;

    engine::Task initAssetBundle(std::int32_t version, std::string hash, OnLoaded onLoaded,
                                 OnLoadCancel onLoadCancel);
    // Ends with `listed` set once the list is in place; a cancel leaves it unset.
    engine::Task downloadAssetBundleListAsync(std::int32_t version, std::string hash,
                                              OnLoadCancel onLoadCancel,
                                              std::shared_ptr<bool> listed);
    engine::Task downloadAssetsAsync(OnLoaded onLoaded, OnLoadCancel onLoadCancel);
    void askWhichSet(const std::shared_ptr<Attempt>& attempt, const OnLoadCancel& onLoadCancel);
    void startSet(const std::shared_ptr<Attempt>& attempt, bool isAll);
    void onDownloadError(std::int64_t errorResponseCode, std::function<void()> onRetry,
                         OnLoadCancel onLoadCancel);

    engine::Ref<Zavel::Scenes::Common::Dialog::Download::DownloadDialog> downloadDialog;
};

}  // namespace Zavel::Scenes::Title
