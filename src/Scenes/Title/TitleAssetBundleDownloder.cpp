/*
 * Runs the content download as a chain of coroutines: the bundle list first, then the choice of a
 * set, then the files. The downloader answers through callbacks, so each stage shares an Attempt
 * with them and waits until its `waiting` flag drops, then reads the other flags to retry, cancel
 * or finish. Retries start the stage again with a fresh Attempt, while downloadDialog stays open
 * across them and keeps the player's choice. Callbacks that use the component hold a reference and
 * test it first.
 */
#include "Scenes/Title/TitleAssetBundleDownloder.h"

#include <utility>

#include "Common/AssetBundle/AssetBundleDownloader.h"
#include "Common/Dialog/SystemDialog.h"
#include "Common/Loading/LoadingManager.h"
#include "Common/Master/MasterManager.h"
#include "Common/Utility/StorageChecker.h"
#include "Scenes/Common/Dialog/Download/DownloadConfirmDialog.h"
#include "Scenes/Common/Dialog/Download/DownloadRetryDialog.h"
#include "Scenes/SceneManager.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::Title {

namespace {
using Zavel::Common::AssetBundle::AssetBundleDownloader;
using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::Loading::LoadingManager;
using Zavel::Scenes::Common::Dialog::Download::DownloadConfirmDialog;
using Zavel::Scenes::Common::Dialog::Download::DownloadDialog;

std::string sizeButtonText(float megabytes) {
    const std::string format =
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
            TitleAssetBundleDownloder::SizeButtonId);
    return engine::Format(format, static_cast<double>(megabytes));
}
}  // namespace

// One download attempt's outcome, shared with the bundle downloader's callbacks.
struct TitleAssetBundleDownloder::Attempt {
    // The stage waits on this flag alone, so a callback sets `retry` or `cancelled` before
    // clearing it.
    bool waiting = true;
    bool retry = false;
    // When neither this nor `retry` is set at the end of the wait, the attempt counts as a
    // success.
    bool cancelled = false;
};

float TitleAssetBundleDownloder::GetDisplayDownloadSize(std::int64_t size) {
    const float megabytes = static_cast<float>(size) / 1024.0f / 1024.0f;
    // For example, 5000 bytes are about 0.0048 MB and show as 0.01, 52428800 bytes show as 50, and
    // 0 stays 0.
    return megabytes > 0 && megabytes < 0.01f ? 0.01f : megabytes;
}

void TitleAssetBundleDownloder::LoadAssetBundle(std::int32_t version, std::string hash,
                                                OnLoaded onLoaded, OnLoadCancel onLoadCancel) {
    StartTask(
        loadAssetBundle(version, std::move(hash), std::move(onLoaded), std::move(onLoadCancel)));
}

engine::Task TitleAssetBundleDownloder::loadAssetBundle(std::int32_t version, std::string hash,
                                                        OnLoaded onLoaded,
                                                        OnLoadCancel onLoadCancel) {
    co_await initAssetBundle(version, std::move(hash), std::move(onLoaded),
                             std::move(onLoadCancel));
}

engine::Task TitleAssetBundleDownloder::initAssetBundle(std::int32_t version, std::string hash,
                                                        OnLoaded onLoaded,
                                                        OnLoadCancel onLoadCancel) {
    // The result comes back through a shared flag, which the list callback also holds, so it stays
    // valid however late that callback runs.
    auto listed = std::make_shared<bool>(false);
    // `onLoadCancel` is copied here, not moved, because the file stage below needs it again.
    co_await downloadAssetBundleListAsync(version, std::move(hash), onLoadCancel, listed);
    // An unset flag means that the player cancelled and `onLoadCancel` has already been called, so
    // nothing more is reported.
    if (!*listed) {
        co_return;
    }
    // Only the standard set decides: optional bundles alone start nothing here.
    if (AssetBundleDownloader::Instance().GetStandardDownloadFileCount() == 0) {
        if (onLoaded) {
            onLoaded(0);
        }
        co_return;
    }
    co_await downloadAssetsAsync(std::move(onLoaded), std::move(onLoadCancel));
}

engine::Task TitleAssetBundleDownloder::downloadAssetBundleListAsync(std::int32_t version,
                                                                     std::string hash,
                                                                     OnLoadCancel onLoadCancel,
                                                                     std::shared_ptr<bool> listed) {
    auto attempt = std::make_shared<Attempt>();
    engine::Ref<TitleAssetBundleDownloder> self(this);
    LoadingManager::Instance()->ShowLoading();
    AssetBundleDownloader::Instance().DownloadAssetBundleList(
        version, hash,
        [attempt, listed] {
            LoadingManager::Instance()->HideLoading();
            *listed = true;
            // Cleared after `*listed` is set, because this lets the waiting task go on and its
            // caller then reads `*listed`.
            attempt->waiting = false;
        },
        [self, attempt](std::int64_t code) {
            // The loading display is hidden before the component is tested, so it goes away even
            // when the component no longer exists.
            LoadingManager::Instance()->HideLoading();
            if (!self) {
                return;
            }
            self->onDownloadError(
                code,
                [attempt] {
                    attempt->retry = true;
                    attempt->waiting = false;
                },
                [attempt] {
                    attempt->cancelled = true;
                    attempt->waiting = false;
                });
        });
    auto waiting = [attempt] { return attempt->waiting; };
    co_await engine::WaitWhile{waiting};
    if (attempt->retry) {
        // The retry gets a new Attempt but the same `listed`, so a success at any depth reaches
        // the first caller.
        co_await downloadAssetBundleListAsync(version, std::move(hash), std::move(onLoadCancel),
                                              std::move(listed));
    } else if (attempt->cancelled && onLoadCancel) {
        onLoadCancel();
    }
}

engine::Task TitleAssetBundleDownloder::downloadAssetsAsync(OnLoaded onLoaded,
                                                            OnLoadCancel onLoadCancel) {
    auto attempt = std::make_shared<Attempt>();
    // The dialog's presence tells a first try from a retry: only a first try asks which set to
    // fetch.
    if (!downloadDialog) {
        downloadDialog = DownloadDialog::CreateDialog();
        askWhichSet(attempt, onLoadCancel);
    } else {
        // A retry: the choice and the shown total stay.
        startSet(attempt, downloadDialog->IsAllDownload);
    }
    auto waiting = [attempt] { return attempt->waiting; };
    co_await engine::WaitWhile{waiting};
    if (attempt->retry) {
        // The retry leaves before the dialog is closed below, which is what keeps the dialog and
        // its `IsAllDownload` for the next round.
        co_await downloadAssetsAsync(std::move(onLoaded), std::move(onLoadCancel));
        co_return;
    }
    int count = 0;
    if (downloadDialog) {
        // The count is read before the dialog is closed and the reference dropped, since
        // `onLoaded` needs it afterwards.
        count = downloadDialog->DownloadedFileCount;
        downloadDialog->Close();
        downloadDialog = nullptr;
    }
    if (attempt->cancelled) {
        if (onLoadCancel) {
            onLoadCancel();
        }
    } else if (onLoaded) {
        onLoaded(count);
    }
}

// Shows both sizes on the two buttons and returns at once; the attempt goes on waiting until a
// button leads to a download or to the shortage message.
void TitleAssetBundleDownloder::askWhichSet(const std::shared_ptr<Attempt>& attempt,
                                            const OnLoadCancel&) {
    const AssetBundleDownloader& bundles = AssetBundleDownloader::Instance();
    DownloadConfirmDialog::CreateParameter parameter;
    parameter.standardDownloadSize =
        GetDisplayDownloadSize(bundles.CalculateStandardDownloadSize());
    parameter.allDownloadSize = GetDisplayDownloadSize(bundles.CalculateAllDownloadSize());
    parameter.ButtonLeftText = sizeButtonText(parameter.standardDownloadSize);
    parameter.ButtonRightText = sizeButtonText(parameter.allDownloadSize);
    engine::Ref<TitleAssetBundleDownloder> self(this);
    // One handler serves both buttons: false stands for the standard set on the left, true for
    // everything on the right.
    auto choose = [self, attempt](bool isAll) {
        if (!self) {
            return;
        }
        const AssetBundleDownloader& list = AssetBundleDownloader::Instance();
        // The storage check uses the unpacked size, while the buttons show the download size.
        const std::int64_t unpacked = isAll ? list.CalculateAllDownloadUnpackFileSize()
                                            : list.CalculateStandardDownloadUnpackFileSize();
        // Equal sizes pass: 300 bytes free hold a set that unpacks to 300, but 299 do not. A
        // shortage ends the attempt as a cancel once the message is closed, without offering a
        // retry.
        if (!HasRoomFor(Zavel::Common::Utility::StorageChecker::GetRemainStorageSize(), unpacked)) {
            SystemDialog::CreateOkDialogFromMessageMasterId(CapacityShortageId, [attempt] {
                attempt->cancelled = true;
                attempt->waiting = false;
            });
            return;
        }
        const int total =
            isAll ? list.GetAllDownloadFileCount() : list.GetStandardDownloadFileCount();
        self->startSet(attempt, isAll);
        if (self->downloadDialog) {
            self->downloadDialog->IsAllDownload = isAll;
            self->downloadDialog->Show(total);
        }
    };
    parameter.OnClickLeftButton = [choose] { choose(false); };
    parameter.OnClickRightButton = [choose] { choose(true); };
    DownloadConfirmDialog::CreateDialog(std::move(parameter));
}

void TitleAssetBundleDownloder::startSet(const std::shared_ptr<Attempt>& attempt, bool isAll) {
    // The callbacks keep their own reference to the dialog and test it, so a late count after the
    // dialog has gone is dropped.
    engine::Ref<DownloadDialog> dialog = downloadDialog;
    engine::Ref<TitleAssetBundleDownloder> self(this);
    auto onCount = [dialog](int count) {
        if (dialog) {
            dialog->UpdateDownloadCountText(count);
        }
    };
    // Completion touches only `waiting`; with both outcome flags still false, downloadAssetsAsync
    // goes on to `onLoaded`.
    auto onComplete = [attempt] { attempt->waiting = false; };
    auto onError = [self, attempt](std::int64_t code) {
        if (!self) {
            return;
        }
        self->onDownloadError(
            code,
            [attempt] {
                attempt->retry = true;
                attempt->waiting = false;
            },
            [attempt] {
                attempt->cancelled = true;
                attempt->waiting = false;
            });
    };
    AssetBundleDownloader& bundles = AssetBundleDownloader::Instance();
    if (isAll) {
        bundles.DownloadAllAssetBundle(onCount, onComplete, onError);
    } else {
        bundles.DownloadStandardAssetBundle(onCount, onComplete, onError);
    }
}

void TitleAssetBundleDownloder::onDownloadError(std::int64_t errorResponseCode,
                                                std::function<void()> onRetry,
                                                OnLoadCancel onLoadCancel) {
    // The sign of the code decides: 500, for example, leads to the message and the title, while -1
    // leads to the retry dialog.
    if (errorResponseCode >= 0) {
        // The content server answered with an error: start again from the title.
        SystemDialog::CreateOkDialogFromMessageMasterId(
            ServerErrorId, [] { SceneManager::Instance()->LoadScene(SceneBuildIndex::Title); });
        // Neither callback is called on this path, so the attempt is not resumed and the scene
        // change takes over.
        return;
    }
    Zavel::Scenes::Common::Dialog::Download::ShowDownloadRetryDialog(std::move(onRetry),
                                                                     std::move(onLoadCancel));
}

}  // namespace Zavel::Scenes::Title
