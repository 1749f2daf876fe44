#pragma once

#include "engine/movie/movie_player.h"

namespace Zavel::Common::Movies {

// Whether a play that was started still holds its popup: while paused (a skip question is
// open), preparing or playing. It has ended once stopped, played to its end or failed.
inline bool IsPlayRunning(const engine::MoviePlayer& player) {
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

}  // namespace Zavel::Common::Movies
