#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Scenes/Setting/Dialogs/SettingDownloadDialog.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Setting::Download {

// Fetches the optional ("Add") bundles from the settings: asks with their size, checks the
// free storage, shows the progress and recovers from a lost connection by retry.
class SettingAssetBundleDownloader : public engine::Component {
public:
    using Action = std::function<void()>;

    static constexpr const char* QuestionId = "G_setting_download_003";
    static constexpr const char* CapacityShortageId = "G_common_capacity_shotage";
    static constexpr const char* ServerErrorId = "G_title_dialog_011";

    // Starts `loadAssetBundle` on this component.
    void LoadAssetBundle(Action onLoaded, Action onLoadFailed, Action onLoadCancel);
    engine::Task loadAssetBundle(Action onLoaded, Action onLoadFailed, Action onLoadCancel);

    Dialogs::SettingDownloadDialog* ProgressDialog() const { return downloadDialog.Get(); }

private:
    struct Run;

    engine::Task download(Action onLoaded, Action onLoadFailed, Action onLoadCancel);
    void ask(const std::shared_ptr<Run>& run, const Action& onLoaded, const Action& onLoadFailed,
             const Action& onLoadCancel);
    void start(const std::shared_ptr<Run>& run, const Action& onLoaded, const Action& onLoadFailed);
    void onError(std::int64_t code, const std::shared_ptr<Run>& run, const Action& onLoadFailed);

    engine::Ref<Dialogs::SettingDownloadDialog> downloadDialog;
};

}  // namespace Zavel::Scenes::Setting::Download
