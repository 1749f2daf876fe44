/*
 * Adds up frame time while playable and starts the opening movie once the limit is passed. The
 * movie's end restarts the title music and the count, so the cycle repeats until TrySetPlayable
 * stops it.
 */
#include "Scenes/Title/OpeningPlayer.h"

#include "Common/Sounds/SoundManager.h"
#include "Scenes/Common/Popup/OpeningMoviePopup.h"
#include "engine/core/time.h"

namespace Zavel::Scenes::Title {

namespace {
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;
using Zavel::Scenes::Common::Popup::OpeningMoviePopup;
}  // namespace

bool OpeningPlayer::TrySetPlayable(bool playable) {
    if (playable && OpeningMoviePopup::IsFileExist()) {
        ResetLeaveSecondsToPlay();
    } else {
        isPlayable = false;
    }
    // Asking for true without the movie file gives false; asking for false always gives true.
    return isPlayable == playable;
}

void OpeningPlayer::ResetLeaveSecondsToPlay() {
    leaveSeconds = 0;
    isPlayable = true;
}

void OpeningPlayer::OnUpdate() {
    if (!isPlayable) {
        return;
    }
    leaveSeconds += static_cast<float>(engine::Time::DeltaTime());
    if (leaveSeconds > PlayIntervalSeconds) {
        playMovie();
    }
}

void OpeningPlayer::playMovie() {
    // Stops the count first, so later frames cannot start a second movie over this one.
    isPlayable = false;
    // One checker for every movie: its count is back at 0 whenever the next one can start.
    if (!movieChecker) {
        movieChecker = std::make_unique<Zavel::Common::Utility::LoadChecker>();
        // Capturing `this` works because the player owns the checker that holds the callback.
        movieChecker->SetOnAllFinish([this] { onMovieFinished(); });
    }
    SoundManager::Instance()->StopBgm();
    OpeningMoviePopup::Play(movieChecker.get());
}

void OpeningPlayer::onMovieFinished() {
    SoundManager::Instance()->PlayBgm(InBuildSoundCueName::zvl_bgm_menu_title);
    ResetLeaveSecondsToPlay();
}

}  // namespace Zavel::Scenes::Title
