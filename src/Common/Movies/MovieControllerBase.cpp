/*
 * Ties the engine player to the movie record: cue points arrive through a callback set at
 * creation, while the end of play is polled by the derived controllers, which then call onPlayEnd.
 */
#include "Common/Movies/MovieControllerBase.h"

#include "engine/core/scene_object.h"

namespace Zavel::Common::Movies {

void MovieControllerBase::SetMovieInfomation(MovieInfomation info) {
    movieInfomation = std::move(info);
    // Read from the member, since info has been moved from.
    SetMoviePath(movieInfomation.moviePath);
}

void MovieControllerBase::OnCreate() {
    MovieComponent::OnCreate();
    Player().SetCuePointCallback([this](const engine::MovieCuePoint& cue) { onCuePoint(cue); });
    isInitialized = false;
}

bool MovieControllerBase::isPlayEnded() {
    return Player().IsFrameAvailable() && Player().State() == engine::MovieState::PlayEnded;
}

void MovieControllerBase::onPlayEnd() {
    if (movieInfomation.PlayEndCallback) {
        movieInfomation.PlayEndCallback();
    }
    if (movieInfomation.IsDestroy) {
        engine::SceneObject::Destroy(&Owner());
    }
}

void MovieControllerBase::onCuePoint(const engine::MovieCuePoint& cue) {
    // The player hands the name over with its padding NULs already removed.
    auto found = movieInfomation.CuePointCallbackDict.find(cue.name);
    // A cue without an entry is ignored, and so is an empty function, which would throw if called.
    if (found != movieInfomation.CuePointCallbackDict.end() && found->second) {
        found->second();
    }
}

}  // namespace Zavel::Common::Movies
