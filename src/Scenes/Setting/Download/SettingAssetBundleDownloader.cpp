/*
 * Runs the download of the additional asset bundles as a task that waits on dialog and download
 * callbacks. When files are left to fetch, the task opens the progress dialog, asks the user,
 * checks the storage, starts the download and sleeps until a callback clears the waiting flag of
 * its Run. The Run is shared by the task and the callbacks, so they steer the task without
 * touching its frame. On a retry the task calls itself with a fresh Run while the same progress
 * dialog stays open. The component may go away in between, so callbacks that use it test a Ref
 * first.
 */
#include "Scenes/Setting/Download/SettingAssetBundleDownloader.h"

#include <array>
#include <string>
#include <utility>

#include "Common/AssetBundle/AssetBundleDownloader.h"
#include "Common/Dialog/SystemDialog.h"
#include "Common/Master/MasterManager.h"
#include "Common/Utility/StorageChecker.h"
#include "Scenes/Common/Dialog/Download/DownloadRetryDialog.h"
#include "Scenes/SceneManager.h"
#include "Scenes/Title/TitleAssetBundleDownloder.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::Setting::Download {

namespace {
using Zavel::Common::AssetBundle::AssetBundleDownloader;
using Zavel::Common::Dialog::SystemDialog;
using Zavel::Scenes::Title::TitleAssetBundleDownloder;

std::string message(const char* id) {
    return Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(id);
}
}  // namespace

// One run of the download task: it waits while `waiting`, then runs again when `retry`.
struct SettingAssetBundleDownloader::Run {
    // Cleared by the callback that settles the run: success, cancel, failure or retry. A new path
    // that neither clears it nor leaves the scene would keep the task waiting for good.
    bool waiting = true;
    // Read only after the wait has ended, so it has to be set before `waiting` is cleared.
    bool retry = false;
};

void SettingAssetBundleDownloader::LoadAssetBundle(Action onLoaded, Action onLoadFailed,
                                                   Action onLoadCancel) {
    StartTask(
        loadAssetBundle(std::move(onLoaded), std::move(onLoadFailed), std::move(onLoadCancel)));
}

// The actions are taken by value because the coroutine outlives the call that started it;
// references to the caller's objects could dangle after the first suspension.
engine::Task SettingAssetBundleDownloader::loadAssetBundle(Action onLoaded, Action onLoadFailed,
                                                           Action onLoadCancel) {
    // Nothing to fetch counts as success: onLoaded runs and no dialog is made.
    if (AssetBundleDownloader::Instance().GetAddDownloadFileCount() == 0) {
        if (onLoaded) {
            onLoaded();
        }
        co_return;
    }
    co_await download(std::move(onLoaded), std::move(onLoadFailed), std::move(onLoadCancel));
}

engine::Task SettingAssetBundleDownloader::download(Action onLoaded, Action onLoadFailed,
                                                    Action onLoadCancel) {
    // Each pass gets its own Run, so a retried pass begins with `waiting` true and `retry` false
    // again.
    auto run = std::make_shared<Run>();
    if (!downloadDialog) {
        downloadDialog = Dialogs::SettingDownloadDialog::CreateDialog();
        ask(run, onLoaded, onLoadFailed, onLoadCancel);
    } else {
        // A retry: no question, no storage check, and the shown total stays.
        start(run, onLoaded, onLoadFailed);
    }
    auto waiting = [run] { return run->waiting; };
    co_await engine::WaitWhile{waiting};
    if (run->retry) {
        // The actions can be moved on here, since ask and start have copied what their callbacks
        // need.
        co_await download(std::move(onLoaded), std::move(onLoadFailed), std::move(onLoadCancel));
    }
}

void SettingAssetBundleDownloader::ask(const std::shared_ptr<Run>& run, const Action& onLoaded,
                                       const Action& onLoadFailed, const Action& onLoadCancel) {
    const AssetBundleDownloader& bundles = AssetBundleDownloader::Instance();
    const float megabytes =
        TitleAssetBundleDownloder::GetDisplayDownloadSize(bundles.CalculateAddDownloadSize());
    const std::string question =
        engine::Format(message(QuestionId), static_cast<double>(megabytes));
    engine::Ref<SettingAssetBundleDownloader> self(this);
    SystemDialog::CreateYesNoDialog(
        question.c_str(),
        [self, run, onLoaded, onLoadFailed] {
            if (!self) {
                return;
            }
            const AssetBundleDownloader& list = AssetBundleDownloader::Instance();
            // Room is judged by the unpacked size, whereas the question above shows a figure made
            // from the download size. The check comes after the user's yes, right before the
            // start.
            if (!TitleAssetBundleDownloder::HasRoomFor(
                    Zavel::Common::Utility::StorageChecker::GetRemainStorageSize(),
                    list.CalculateAddDownloadUnpackFileSize())) {
                // The run ends when the user confirms this notice, without the download having
                // been started.
                SystemDialog::CreateOkDialogFromMessageMasterId(CapacityShortageId,
                                                                [run, onLoadFailed] {
                                                                    run->waiting = false;
                                                                    if (onLoadFailed) {
                                                                        onLoadFailed();
                                                                    }
                                                                });
                return;
            }
            // The count is taken before start. The dialog is tested after it because the success
            // callback passed on by start closes the dialog and clears the reference.
            const int total = list.GetAddDownloadFileCount();
            self->start(run, onLoaded, onLoadFailed);
            if (self->downloadDialog) {
                self->downloadDialog->downloadTotalFileNum = total;
            }
        },
        [self, run, onLoadCancel] {
            if (self && self->downloadDialog) {
                self->downloadDialog->Close();
                self->downloadDialog = nullptr;
            }
            run->waiting = false;
            if (onLoadCancel) {
                onLoadCancel();
            }
        });
}

void SettingAssetBundleDownloader::start(const std::shared_ptr<Run>& run, const Action& onLoaded,
                                         const Action& onLoadFailed) {
    engine::Ref<SettingAssetBundleDownloader> self(this);
    AssetBundleDownloader::Instance().DownloadAddDownloadAssetBundle(
        [self](int count) {
            if (self && self->downloadDialog) {
                self->downloadDialog->UpdateDownloadProgressText(count);
            }
        },
        [self, run, onLoaded] {
            // The run is released even if the component has gone, so this stands outside the
            // check. The progress dialog is closed before onLoaded, which can then open something
            // of its own.
            run->waiting = false;
            if (self && self->downloadDialog) {
                self->downloadDialog->Close();
                self->downloadDialog = nullptr;
            }
            if (onLoaded) {
                onLoaded();
            }
        },
        [self, run, onLoadFailed](std::int64_t code) {
            if (self) {
                self->onError(code, run, onLoadFailed);
            }
        });
}

void SettingAssetBundleDownloader::onError(std::int64_t code, const std::shared_ptr<Run>& run,
                                           const Action& onLoadFailed) {
    // The sign picks the recovery: 0 and above leads back to the title, while a negative code such
    // as -1 offers a retry.
    if (code >= 0) {
        // The content server answered with an error: start again from the title. The task
        // stays waiting; the scene change ends it.
        SystemDialog::CreateOkDialogFromMessageMasterId(
            ServerErrorId, [] { SceneManager::Instance()->LoadScene(SceneBuildIndex::Title); });
        return;
    }
    Zavel::Scenes::Common::Dialog::Download::ShowDownloadRetryDialog(
        [run] {
            run->retry = true;
            run->waiting = false;
        },
        [run, onLoadFailed] {
            // Declining leaves `retry` false, so the task ends after its wait instead of going
            // round again.
            run->waiting = false;
            if (onLoadFailed) {
                onLoadFailed();
            }
        });
}

}  // namespace Zavel::Scenes::Setting::Download
