#pragma once

#include "Common/Movies/MovieControllerBase.h"

namespace Zavel::Common::Movies {

// A movie on a renderer in the scene: prepared when it starts, sized to the movie on its first
// frame, and calling back once each time a play reaches its end.
class MovieController : public MovieControllerBase {
public:
    // World units per movie pixel of an auto-scaled movie.
    static constexpr float AutoScalePerPixel = 0.009f;

    void Prepare();
    bool IsPlayEnd() { return isPlayEnded(); }
    bool IsReady() { return Player().State() == engine::MovieState::Ready; }
    // Seconds, from the shown frame.
    float GetPlayTime();
    // Seconds, from the movie's header.
    float GetPlayLength();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void autoScale(int movieWidth, int movieHeight);

    // The end of the current play has been reported: the player rests at its end until it is
    // started or prepared again, and the callback is for the end, not for each frame of rest.
    bool isPlayEndNotified = false;
};

}  // namespace Zavel::Common::Movies
