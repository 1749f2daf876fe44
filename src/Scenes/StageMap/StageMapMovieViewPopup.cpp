/*
 * Plays one stage's movie in a popup over the map and hands control back through a callback. Play
 * checks that the movie exists, makes the popup and starts the load; the bytes go to playMovie,
 * which starts the player and a task that waits for its end. Skipping pauses the player behind a
 * question and stops it on Yes, so that same task still does the closing. Failed loads, a missing
 * player and a played movie all meet in finish.
 */
#include "Scenes/StageMap/StageMapMovieViewPopup.h"

#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Movies/MoviePlayRunning.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/StageMapIdLoader.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/StageMap/StageMapPopupOpening.h"
#include "Scenes/StageMap/StageMapReport.h"
#include "engine/assets/byte_assets.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/movie/movie_component.h"

namespace Zavel::Scenes::StageMap {

namespace {
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::StageMapIdLoader;
}  // namespace

StageMapMovieViewPopup* StageMapMovieViewPopup::Play(StageMapClearEffectHost host,
                                                     const std::string& stageMapId,
                                                     const std::string& stageId,
                                                     std::function<void()> onFinish) {
    // Checked before anything is made, so a stage without a movie goes straight on and the map
    // does not leave its normal view.
    if (!StageMapIdLoader::IsStageMapStageMovieFileExist(stageMapId, stageId)) {
        if (onFinish) {
            onFinish();
        }
        return nullptr;
    }
    auto* popup = InstantiatePopupOrClose<StageMapMovieViewPopup>(
        Zavel::Common::Resource::AssetBundle::AssetBundleItem::
            Scenes__StageMap__StageMapMovieViewPopup__UITemplates__StageMapMovieView,
        "stage movie", onFinish);
    if (!popup) {
        return nullptr;
    }
    popup->host = std::move(host);
    // Moved only after the popup was made: InstantiatePopupOrClose needs it to release the caller
    // when the template is missing.
    popup->onFinishCallback = std::move(onFinish);
    popup->host.ChangeViewMode(true);
    if (popup->skipButton) {
        // Skipping works on the player, so the button stays hidden until playMovie has started it.
        popup->skipButton->Owner().SetActive(false);
    }
    // The bytes can come after the popup has gone; the Ref is then empty and the callback does
    // nothing.
    engine::Ref<StageMapMovieViewPopup> self(popup);
    StageMapIdLoader::LoadStageMapStageMovie(
        stageMapId, stageId, nullptr,
        [self, where = stageMapId + "/" + stageId](std::shared_ptr<engine::TextAsset> movie) {
            if (!self) {
                return;
            }
            if (!movie || movie->bytes.empty()) {
                // Without its bytes the movie ends at once, or the map would wait behind it.
                ReportOnce("no movie bytes for " + where);
                self->finish();
                return;
            }
            self->playMovie(movie);
        });
    return popup;
}

void StageMapMovieViewPopup::playMovie(const std::shared_ptr<engine::TextAsset>& movie) {
    if (!movieController) {
        ReportOnce("the stage movie popup has no movie controller");
        finish();
        return;
    }
    Zavel::Common::Sounds::SoundManager::Instance()->StopBgm();
    engine::MoviePlayer& player = movieController->Player();
    player.SetData(movie->bytes);
    player.Start();
    // Set before the task starts: isPlaying is false without it, and checkPlayFinish would close
    // the popup at once.
    isPlayStarted = true;
    if (skipButton) {
        skipButton->Owner().SetActive(true);
        engine::Ref<StageMapMovieViewPopup> self(this);
        skipButton->SetOnClickAction([self] {
            if (self) {
                self->skip();
            }
        });
    }
    StartTask(checkPlayFinish());
}

void StageMapMovieViewPopup::skip() {
    engine::MoviePlayer& player = movieController->Player();
    player.Pause(true);
    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
        Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_popup_001);
    engine::Ref<StageMapMovieViewPopup> self(this);
    Zavel::Common::Dialog::SystemDialog::CreateYesNoDialogFromMessageMasterId(
        "G_stage_movie_skip",
        [self] {
            if (self && self->movieController) {
                // Yes does not call finish itself: the stopped player ends the wait in
                // checkPlayFinish, which does.
                self->movieController->Player().Stop();
            }
        },
        [self] {
            if (self && self->movieController) {
                self->movieController->Player().Pause(false);
            }
        });
}

bool StageMapMovieViewPopup::isPlaying() const {
    // Until the bytes have come there is nothing to wait for here: the load ends the popup.
    return isPlayStarted && movieController &&
           Zavel::Common::Movies::IsPlayRunning(movieController->Player());
}

engine::Task StageMapMovieViewPopup::checkPlayFinish() {
    co_await engine::WaitWhile{[this] { return isPlaying(); }};
    finish();
}

void StageMapMovieViewPopup::finish() {
    host.ChangeViewMode(false);
    host.PlayMapBgm();
    // The callback is taken out before it runs, so it runs once at most even if finish is entered
    // again. The map's view and music are back by then, as the caller may open its next popup from
    // it.
    if (auto done = std::exchange(onFinishCallback, nullptr)) {
        done();
    }
    engine::SceneObject::Destroy(&Owner());
}

void StageMapMovieViewPopup::OnCloned(const engine::CloneMap& map) {
    PopupBase::OnCloned(map);
    movieController = map.Remap(movieController);
    skipButton = map.Remap(skipButton);
}

}  // namespace Zavel::Scenes::StageMap
