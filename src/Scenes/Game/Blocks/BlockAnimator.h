#pragma once

#include <vector>

#include "Scenes/Game/Blocks/BlockAnime.h"

namespace Zavel::Scenes::Game::Blocks {

// Records the animations a block asks for; whether the current one has ended is set from
// outside (a test, or the presentation once it drives real clips).
class BlockAnimator {
public:
    void SetAnimeState(EBlockAnime state) {
        current = state;
        ended = false;
        requested.push_back(state);
    }
    EBlockAnime Current() const { return current; }
    bool IsCurrentAnimeEnd() const { return ended; }
    void SetAnimeEnd(bool value) { ended = value; }
    void SetEnable(bool value) { enabled = value; }
    bool Enabled() const { return enabled; }
    void SetPause(bool value) { paused = value; }
    bool Paused() const { return paused; }
    const std::vector<EBlockAnime>& Requested() const { return requested; }
    void ClearRequested() { requested.clear(); }

private:
    EBlockAnime current = EBlockAnime::Idle;
    bool ended = false;
    bool enabled = true;
    bool paused = false;
    std::vector<EBlockAnime> requested;
};

}  // namespace Zavel::Scenes::Game::Blocks
