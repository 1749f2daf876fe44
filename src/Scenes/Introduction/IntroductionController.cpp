/*
 * Runs the introduction as a chain of steps, entered at the one that matches the given progress.
 * The first run goes through cuts, the starter card and the puzzle setup; a cleared puzzle leads
 * through its result to the asset download, the opening movie and the area map. Steps start the
 * next one from callbacks, which hold the controller by reference and test it before use, since it
 * may be gone by then. Initialize must come before StartIntroduction for the background to fade
 * in.
 */
#include "Scenes/Introduction/IntroductionController.h"

#include <memory>
#include <stdexcept>

#include "Common/Data/GlobalDataManager.h"
#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/IntroductionPuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/IntroductionPuzzleStartGameResponse.h"
#include "Common/Network/Http/Protocol/IntroductionSaveRequest.h"
#include "Common/Network/Http/Protocol/IntroductionSaveResponse.h"
#include "Common/Sounds/SoundManager.h"
#include "Scenes/AreaMap/AreaMapReturn.h"
#include "Scenes/Common/Introduction/Popup/IntroductionPopup.h"
#include "Scenes/Common/Popup/OpeningMoviePopup.h"
#include "Scenes/Introduction/IntroductionCharaCardEffectPopup.h"
#include "Scenes/Introduction/IntroductionGameStart.h"
#include "Scenes/Introduction/IntroductionPuzzleResultPopup.h"
#include "Scenes/Introduction/IntroductionPuzzleSetupPopup.h"
#include "Scenes/SceneManager.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Introduction {

namespace {
namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Scenes::Common::Introduction::Popup::IntroductionPopup;
using Zavel::Common::Network::Http::HttpManager;
using Zavel::Common::Network::Http::RequestOption;
using Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;
using CutType = IntroductionPopup::CutType;
using Self = engine::Ref<IntroductionController>;

void playBgm(InBuildSoundCueName cue) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayBgm(cue);
    }
}

// Saves `progress`, then runs `next` if the controller is still there.
void save(IntroductionProgress progress, RequestOption option, Self self,
          void (IntroductionController::*next)()) {
    // The next step waits for the answer, so it doesn't start on progress that was not saved;
    // errors are left to the option's ErrorCallback.
    HttpManager::SendRequest<Protocol::IntroductionSaveRequest, Protocol::IntroductionSaveResponse>(
        Protocol::IntroductionSaveRequest(progress, "", 0),
        [self, next](const Protocol::IntroductionSaveResponse&) {
            if (self) {
                (self.Get()->*next)();
            }
        },
        std::move(option));
}
}  // namespace

void IntroductionController::OnCreate() {
    downloder = Owner().AddComponent<Scenes::Title::TitleAssetBundleDownloder>();
}

void IntroductionController::Initialize(IntroductionBackground* introductionBackground) {
    background = introductionBackground;
}

void IntroductionController::StartIntroduction(const IntroductionData& data) {
    // Entering with download_started goes straight to the download: the puzzle result isn't shown
    // again, but the download is started anew.
    switch (data.currentProgress) {
        case IntroductionProgress::name_inputed:
            doFirstIntroduction(data);
            return;
        case IntroductionProgress::puzzle_cleared:
            showIntroPuzzleResult(data);
            return;
        case IntroductionProgress::download_started:
            doAssetBundleDownload();
            return;
        case IntroductionProgress::download_finished:
            playOpeningMovie();
            return;
        // Other progress values have no step here and count as a caller's error.
        default:
            throw std::invalid_argument("invalid progress");
    }
}

// The lambdas are built from the last step to the first, since each captures the one that follows
// it. In running order: fade-in, Introduction1, Introduction2BeforeGetCard, the card popup,
// Introduction3BeforePuzzle, the puzzle setup, then the start request.
void IntroductionController::doFirstIntroduction(const IntroductionData& data) {
    playBgm(InBuildSoundCueName::zvl_bgm_introduction_slow_01);
    Self self(this);
    // Holds its own copy of data, because the steps run when the caller's reference may have
    // ended.
    auto setup = [self, data] {
        if (!self) {
            return;
        }
        if (self->background) {
            self->background->SetWhitePanelVisible(false);
        }
        IntroductionPuzzleSetupPopup::Create(data, [self] {
            if (SoundManager* sound = SoundManager::Instance()) {
                sound->PlaySe(InBuildSoundCueName::zvl_se_common_tap_003);
            }
            if (self) {
                self->StartTask(self->coPuzzleStartRequest());
            }
        });
    };
    auto card = [data, setup] {
        IntroductionCharaCardEffectPopup::Create(data, [setup] {
            IntroductionPopup::Create(CutType::Introduction3BeforePuzzle, setup);
        });
    };
    auto cuts = [card] {
        IntroductionPopup::Create(CutType::Introduction1, [card] {
            IntroductionPopup::Create(CutType::Introduction2BeforeGetCard, card);
        });
    };
    // Without a background there is no fade to wait for, so the cuts start at once.
    if (background) {
        StartTask(background->PlayFadeIn(cuts));
    } else {
        cuts();
    }
}

engine::Task IntroductionController::coPuzzleStartRequest() {
    // Shared by the callback and the coroutine, so an answer that comes after the coroutine is
    // gone still has a place to be written. It is empty until then, which is what the wait tests.
    auto answer = std::make_shared<std::optional<Protocol::IntroductionPuzzleStartGameResponse>>();
    HttpManager::SendRequest<Protocol::IntroductionPuzzleStartGameRequest,
                             Protocol::IntroductionPuzzleStartGameResponse>(
        Protocol::IntroductionPuzzleStartGameRequest(0, std::nullopt, 0),
        [answer](const Protocol::IntroductionPuzzleStartGameResponse& response) {
            *answer = response;
        });
    auto answered = [answer] { return answer->has_value(); };
    co_await engine::WaitUntil(answered);
    LoadTutorialPlay(**answer);
}

void IntroductionController::showIntroPuzzleResult(const IntroductionData& data) {
    Self self(this);
    auto onOk = [self] {
        IntroductionPopup::Create(CutType::Introduction4AfterPuzzle, [self] {
            if (self) {
                // Saved before the download begins, so a later start with this progress skips the
                // puzzle result.
                save(IntroductionProgress::download_started,
                     createRequestOptionOnErrorBackToTitle(), self,
                     &IntroductionController::doAssetBundleDownload);
            }
        });
    };
    auto onRetry = [self] {
        Zavel::Common::Dialog::SystemDialog::CreateYesNoDialogFromMessageMasterId(
            "G_tutorial_puzzle_result_retry",
            [self] {
                if (self) {
                    self->StartTask(self->coPuzzleStartRequest());
                }
            },
            nullptr);
    };
    IntroductionPuzzleResultPopup::Create(data, onOk, onRetry);
}

void IntroductionController::doAssetBundleDownload() {
    // Played here as well because a run entered at puzzle_cleared or download_started has not gone
    // through doFirstIntroduction.
    playBgm(InBuildSoundCueName::zvl_bgm_introduction_slow_01);
    const auto& global = Zavel::Common::Data::GlobalDataManager::Instance();
    Self self(this);
    downloder->LoadAssetBundle(
        global.LatestAssetBundleVersion(), global.LatestAssetBundleHash(),
        [self](int) {
            if (self) {
                // Saved before the movie, so a run broken off during it can resume at the movie
                // without downloading again.
                save(IntroductionProgress::download_finished,
                     createRequestOptionOnErrorBackToTitle(), self,
                     &IntroductionController::playOpeningMovie);
            }
        },
        [] { backToTitle(); });
}

void IntroductionController::playOpeningMovie() {
    // Reset before the callback is set, as assigning afterwards would drop it. The checker is a
    // member because the movie popup is given its address and may use it after this method
    // returns.
    movieChecker = {};
    movieChecker.SetOnAllFinish(
        [] { Scenes::AreaMap::ReturnToAreaMap(createRequestOptionOnErrorBackToTitle()); });
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->StopBgm();
    }
    Scenes::Common::Popup::OpeningMoviePopup::Play(&movieChecker);
}

// The callback captures nothing, so an error can still lead back to the title after the controller
// is gone.
RequestOption IntroductionController::createRequestOptionOnErrorBackToTitle() {
    RequestOption option;
    option.ErrorCallback = [] { backToTitle(); };
    return option;
}

void IntroductionController::backToTitle() {
    SceneManager::Instance()->LoadScene(SceneBuildIndex::Title);
}

}  // namespace Zavel::Scenes::Introduction
