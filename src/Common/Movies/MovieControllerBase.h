#pragma once

#include "Common/Movies/MovieInfomation.h"
#include "engine/movie/movie_component.h"

namespace Zavel::Common::Movies {

// What both movie controllers add to the engine's movie component: the record, named cue-point
// actions, and the end of play with its callback and optional self-destruction.
class MovieControllerBase : public engine::MovieComponent {
public:
    const MovieInfomation& GetMovieInfomation() const { return movieInfomation; }
    // Also makes the record's movie the one to play.
    void SetMovieInfomation(MovieInfomation info);

protected:
    void OnCreate() override;

    bool isPlayEnded();
    // Runs the end callback, then destroys the object when the record asks for it.
    void onPlayEnd();

    MovieInfomation movieInfomation;
    bool isInitialized = false;
    bool isPrepared = false;

private:
    void onCuePoint(const engine::MovieCuePoint& cue);
};

}  // namespace Zavel::Common::Movies
