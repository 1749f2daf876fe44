#include "engine/movie/movie_component.h"

#include "engine/core/time.h"

namespace engine {

void MovieComponent::OnStart() {
    if (playOnStart) {
        player.Start();
    }
}

void MovieComponent::OnUpdate() {
    // Movies keep real time, like sound: a paused game pauses them explicitly.
    player.Update(Time::UnscaledDeltaTime());
}

}  // namespace engine
