#include "Scenes/Common/Popup/OpeningMoviePopup.h"

#include "Scenes/Common/Popup/OpeningMovieData.h"
#include "engine/core/clone_map.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::Popup {

bool OpeningMoviePopup::IsFileExist() {
    return engine::Runtime::Current().Templates().Has(TemplatePath);
}

void OpeningMoviePopup::Play(Zavel::Common::Utility::LoadChecker* playFinishChecker) {
    if (playFinishChecker) {
        playFinishChecker->LoadStart();
    }
    auto* popup =
        engine::Runtime::Current().Templates().Instantiate<OpeningMoviePopup>(TemplatePath);
    if (playFinishChecker) {
        popup->playFinishChecker = playFinishChecker->Watched();
    }
    engine::Ref<OpeningMoviePopup> alive(popup);
    LoadMovieDataAsync(MovieDataPath, playFinishChecker,
                       [alive](const std::shared_ptr<const engine::DataAsset>& data) {
                           if (OpeningMoviePopup* shown = alive.Get()) {
                               shown->onMovieData(data);
                           }
                       });
}

void OpeningMoviePopup::OnCloned(const engine::CloneMap& map) {
    movieController = map.Remap(movieController);
    touchArea = map.Remap(touchArea);
}

void OpeningMoviePopup::onMovieData(const std::shared_ptr<const engine::DataAsset>& data) {
    if (!data) {
        // Nothing to play ends like a movie that cannot be played.
        close();
        return;
    }
    engine::MoviePlayer& player = movieController->Player();
    player.SetData(data->bytes);
    player.Start();
    isPlayStarted = true;
    touchArea->SetClickAction([this](const auto&) { movieController->Player().Stop(); });
    StartTask(waitPlayFinish());
}

bool OpeningMoviePopup::isPlaying() {
    if (!isPlayStarted) {
        return true;
    }
    const engine::MoviePlayer& player = movieController->Player();
    if (player.IsPaused()) {
        return true;
    }
    switch (player.State()) {
        case engine::MovieState::Stopped:
        case engine::MovieState::PlayEnded:
        case engine::MovieState::Error:
            return false;
        default:
            return true;
    }
}

engine::Task OpeningMoviePopup::waitPlayFinish() {
    co_await engine::WaitWhile{[this] { return isPlaying(); }};
    close();
}

void OpeningMoviePopup::close() {
    if (auto* checker = std::exchange(playFinishChecker, {}).Get()) {
        checker->LoadFinish();
    }
    engine::SceneObject::Destroy(&Owner());
}

}  // namespace Zavel::Scenes::Common::Popup
