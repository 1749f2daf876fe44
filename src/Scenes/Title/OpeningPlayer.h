#pragma once

#include <memory>

#include "Common/Utility/LoadChecker.h"
#include "engine/core/component.h"

namespace Zavel::Scenes::Title {

// Plays the opening movie when the title has waited long enough for a tap. It counts only
// while the title takes touches and the movie content is on the device.
class OpeningPlayer : public engine::Component {
public:
    static constexpr float PlayIntervalSeconds = 90.0f;

    // With `playable` and the movie content present the count restarts at 0 and runs;
    // otherwise it stops. Returns whether the count's running state now equals `playable`.
    bool TrySetPlayable(bool playable);
    // Count 0 and running.
    void ResetLeaveSecondsToPlay();

    bool IsPlayable() const { return isPlayable; }
    float LeaveSeconds() const { return leaveSeconds; }

protected:
    void OnUpdate() override;

private:
    void playMovie();
    void onMovieFinished();

    bool isPlayable = false;
    float leaveSeconds = 0;
    // Lives as long as the player: the movie popup counts on it until it has closed.
    std::unique_ptr<Zavel::Common::Utility::LoadChecker> movieChecker;
};

}  // namespace Zavel::Scenes::Title
