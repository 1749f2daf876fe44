/*
 * Takes a list of stage maps from the question "download now?" to content on disk, calling the
 * caller back when it is done or given up. If nothing is missing, the caller continues at once;
 * otherwise a yes/no dialog names the size, and a yes is followed by a storage check and the
 * progress dialog. The callbacks of one download are bundled in a shared object that the error
 * dialog's retry button uses again, so a retry goes on with the same progress dialog. A failure
 * with a server status ends the run by loading the title scene.
 */
#include "Scenes/AreaMap/Implement/Dialog/AreaMapStageMapAssetBundleDownloader.h"

#include <memory>
#include <string>
#include <utility>

#include "Common/AssetBundle/AssetBundleDownloader.h"
#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Dialog/SystemDialog.h"
#include "Common/Master/MasterManager.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/StageMapIdLoader.h"
#include "Common/Resource/ResourceItem.h"
#include "Common/Resource/ResourceLoader.h"
#include "Common/Transition/TransitionPattern.h"
#include "Common/Utility/StorageChecker.h"
#include "Scenes/AreaMap/Implement/Dialog/AreaMapStageMapAssetBundleDownloadDialog.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneManager.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::AreaMap {

namespace {

using Zavel::Common::AssetBundle::AssetBundleDownloader;
using Zavel::Common::Dialog::ButtonReplaceDialog;
using Zavel::Common::Dialog::SystemDialog;
using Action = std::function<void()>;

std::string Message(const char* id) {
    return Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(id);
}

// Joins the plain sum to the live downloader; both the question's text and the storage check get
// their size from here.
std::int64_t NeededBytes(const std::vector<std::string>& types) {
    return AreaMapStageMapAssetBundleDownloader::DownloadSize(types, [](const std::string& type) {
        return AssetBundleDownloader::Instance().CalculateDownloadSize(type);
    });
}

// The progress dialog's three actions, shared by the first run and every retry.
struct Run {
    std::vector<std::string> types;
    std::function<void(int)> onCount;
    Action onComplete;
    Action onCancel;
};

// Declared ahead because a download's error handler offers a retry, which calls Download again.
void Download(const std::shared_ptr<Run>& run);

void OnDownloadError(const std::shared_ptr<Run>& run, std::int64_t code) {
    // A negative code falls through to the cancel or retry choice below.
    if (code >= 0) {
        // The server answered a status: the content cannot come now; the title starts over.
        const std::string body = Message("G_title_dialog_011");
        SystemDialog::CreateOkDialog(body.c_str(), [] {
            SceneManager::Instance()->LoadScene(SceneBuildIndex::Title, nullptr,
                                                Zavel::Common::Transition::Pattern::Fade);
        });
        // Neither of the run's completion or cancel callbacks is called on this path.
        return;
    }
    // The button handlers are built before the dialog exists, so they share this holder, which is
    // filled by the assignment at the end. Capturing the dialog itself would copy an empty
    // reference.
    auto holder = std::make_shared<engine::Ref<ButtonReplaceDialog>>();
    ButtonReplaceDialog::CreateOption option;
    // Automatic closing is off, and each handler closes the dialog itself before it goes on.
    option.IsAutoDialogClose = false;
    option.BottomLeftButtonSprite =
        Zavel::Common::Resource::ResourceLoader::Load<const engine::Sprite>(
            Zavel::Common::Resource::ResourceItem::Scenes__Title__Dialog__UITextures__BtnCancel01);
    option.OnBottomLeftButton = [holder, run] {
        if (*holder) {
            (*holder)->Close();
        }
        run->onCancel();
    };
    option.BottomRightButtonSprite =
        Zavel::Common::Resource::ResourceLoader::Load<const engine::Sprite>(
            Zavel::Common::Resource::ResourceItem::Scenes__Title__Dialog__UITextures__BtnRetry01);
    option.OnBottomRightButton = [holder, run] {
        if (*holder) {
            (*holder)->Close();
        }
        // The same run is passed on, so types, callbacks and the open progress dialog carry over.
        // The count callback simply writes the new attempt's numbers over the old ones.
        Download(run);
    };
    const std::string body = Message("G_title_dialog_005");
    *holder = ButtonReplaceDialog::CreateDialog(nullptr, body.c_str(), option);
}

void Download(const std::shared_ptr<Run>& run) {
    // The error handler captures the shared pointer, which keeps the run alive for a retry after
    // Accept has returned.
    AssetBundleDownloader::Instance().DownloadAssetBundle(
        run->types, run->onCount, run->onComplete,
        [run](std::int64_t code) { OnDownloadError(run, code); });
}

void Accept(const std::vector<std::string>& types, const Action& onDownloaded,
            const Action& onDownloadCancel) {
    // The total is the downloader's file count for these types, the number that the progress
    // counts are divided by.
    engine::Ref<AreaMapStageMapAssetBundleDownloadDialog> dialog =
        AreaMapStageMapAssetBundleDownloadDialog::CreateDialog(
            AssetBundleDownloader::Instance().GetDownloadFileCount(types));
    auto close = [dialog] {
        if (dialog) {
            dialog->Close();
        }
    };
    auto run = std::make_shared<Run>();
    run->types = types;
    run->onCount = [dialog](int count) {
        if (dialog) {
            dialog->UpdateDownloadProgressText(count);
        }
    };
    // The progress dialog is closed before the caller is told, so the caller's next step does not
    // start underneath it. Cancelling below follows the same order.
    run->onComplete = [close, onDownloaded] {
        close();
        if (onDownloaded) {
            onDownloaded();
        }
    };
    run->onCancel = [close, onDownloadCancel] {
        close();
        if (onDownloadCancel) {
            onDownloadCancel();
        }
    };
    Download(run);
}

}  // namespace

std::int64_t AreaMapStageMapAssetBundleDownloader::DownloadSize(
    const std::vector<std::string>& downloadTypes,
    const std::function<std::int64_t(const std::string&)>& sizeOf) {
    std::int64_t sum = 0;
    // Sizes of 300 and 500 bytes give 800; an empty list gives 0.
    for (const std::string& type : downloadTypes) {
        sum += sizeOf(type);
    }
    return sum;
}

float AreaMapStageMapAssetBundleDownloader::Megabytes(std::int64_t bytes) {
    const float megabytes = static_cast<float>(bytes) * (1.0f / 1024) * (1.0f / 1024);
    // A tiny download is raised to 0.01 so that it is not announced as nothing: 5000 bytes is
    // about 0.0048 and becomes 0.01. Exactly 0 stays 0, and 10485760 bytes gives 10.
    return megabytes > 0 && megabytes < 0.01f ? 0.01f : megabytes;
}

void AreaMapStageMapAssetBundleDownloader::DownloadAssetBundle(
    const std::vector<std::string>& stageMapIdList, std::function<void()> onDownloaded,
    std::function<void()> onDownloadCancel) {
    using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::StageMapIdLoader;
    const std::vector<std::string> types =
        StageMapIdLoader::GetAssetBundleDownloadType(stageMapIdList);
    // With no file to fetch, onDownloaded runs before this call returns, and no dialog appears.
    if (AssetBundleDownloader::Instance().GetDownloadFileCount(types) == 0) {
        if (onDownloaded) {
            onDownloaded();
        }
        return;
    }
    // Wraps the caller's callback so that an empty one can be handed to the dialogs; calling an
    // empty std::function directly would throw.
    Action cancel = [onDownloadCancel] {
        if (onDownloadCancel) {
            onDownloadCancel();
        }
    };
    const std::string body = engine::Format(Message("G_areamap_download_003"),
                                            static_cast<double>(Megabytes(NeededBytes(types))));
    SystemDialog::CreateYesNoDialog(
        body.c_str(),
        [types, onDownloaded, onDownloadCancel, cancel] {
            // Size and free space are both read when yes is pressed, not when the question was
            // built, as either may have changed while it stood open.
            if (!Fits(NeededBytes(types),
                      Zavel::Common::Utility::StorageChecker::GetRemainStorageSize())) {
                const std::string shortage = Message("G_common_capacity_shotage");
                // Too little space counts as a cancel: closing the notice runs the same callback
                // as answering no.
                SystemDialog::CreateOkDialog(shortage.c_str(), cancel);
                return;
            }
            Accept(types, onDownloaded, onDownloadCancel);
        },
        cancel);
}

}  // namespace Zavel::Scenes::AreaMap
