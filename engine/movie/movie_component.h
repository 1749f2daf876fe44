#pragma once

#include <filesystem>

#include "engine/core/component.h"
#include "engine/movie/movie_player.h"

namespace engine {

// The movie controller component: a MoviePlayer stepped in this component's update, so
// state changes, frames and cue points arrive on the main thread, before anything a
// subclass does in its own OnUpdate after calling this one. Show the player's
// FrameTexture() on a UI image or a sprite.
class MovieComponent : public Component {
public:
    MoviePlayer& Player() { return player; }

    // Setting a path stops the player and plays that file from now on.
    const std::filesystem::path& MoviePath() const { return player.File(); }
    void SetMoviePath(std::filesystem::path path) { player.SetFile(std::move(path)); }

    bool PlayOnStart() const { return playOnStart; }
    void SetPlayOnStart(bool value) { playOnStart = value; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    MoviePlayer player;
    bool playOnStart = false;
};

}  // namespace engine
