#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/movie/movie_player.h"

namespace engine {

class SpriteRenderer;

// The movie controller component: a MoviePlayer stepped in this component's update, so
// state changes, frames and cue points arrive on the main thread, before anything a
// subclass does in its own OnUpdate after calling this one. The frames show on a surface:
// a sprite renderer, a UI raw image or anything else that takes a texture.
class MovieComponent : public Component {
public:
    // Puts the frame texture on `target`; reaches the target only through its argument, so
    // that a copied controller shows its movie on the copied surface.
    using ShowFrame = std::function<void(Component& target, const TexturePtr& frame)>;

    MovieComponent() = default;
    // The movie, the play-on-start switch and the surface, not the play.
    MovieComponent(const MovieComponent& other);

    MoviePlayer& Player() { return player; }

    // Setting a path stops the player and plays that file from now on.
    const std::filesystem::path& MoviePath() const { return player.File(); }
    void SetMoviePath(std::filesystem::path path) { player.SetFile(std::move(path)); }

    bool PlayOnStart() const { return playOnStart; }
    void SetPlayOnStart(bool value) { playOnStart = value; }

    // The player makes its frame texture while preparing and a new one for a later movie of
    // another size; `show` hands each one to `target` (at once when there is one already).
    // A destroyed target is left alone. For a UI image:
    //   movie->SetSurface(*image, [](Component& c, const TexturePtr& t) {
    //       static_cast<RawImage&>(c).SetTexture(t); });
    void SetSurface(Component& target, ShowFrame show);
    // The frames as the sprite of `target`, `pixelsPerUnit` texels to a world unit. Throws
    // std::invalid_argument for a pixels-per-unit that is not above 0.
    void SetSurface(SpriteRenderer& target, float pixelsPerUnit = 100);

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnCloned(const CloneMap& map) override;

private:
    void present();

    MoviePlayer player;
    bool playOnStart = false;
    Ref<Component> surface;
    ShowFrame show;
    TexturePtr shown;  // the frame texture the surface has
};

}  // namespace engine
