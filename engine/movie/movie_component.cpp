/*
 * Steps a movie player each update and hands its frame texture to a surface through a callback.
 * Both SetSurface forms and the update end in present, which calls the callback only when the
 * texture object differs from the last one handed over.
 */
#include "engine/movie/movie_component.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/clone_map.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

// The shown texture is left null, so the copy hands its first frame to its own surface.
MovieComponent::MovieComponent(const MovieComponent& other)
    : Component(other),
      player(other.player),
      playOnStart(other.playOnStart),
      surface(other.surface),
      show(other.show) {}

void MovieComponent::SetSurface(Component& target, ShowFrame showFrame) {
    surface = Ref<Component>(&target);
    show = std::move(showFrame);
    // Forgetting the last texture makes present hand the current one to the new target.
    shown = nullptr;
    present();
}

void MovieComponent::SetSurface(SpriteRenderer& target, float pixelsPerUnit) {
    if (!std::isfinite(pixelsPerUnit) || pixelsPerUnit <= 0) {
        throw std::invalid_argument("a movie sprite needs a pixels-per-unit above 0");
    }
    SetSurface(target, [pixelsPerUnit](Component& c, const TexturePtr& frame) {
        // The cast relies on the surface being a SpriteRenderer, or its clone after a remap.
        static_cast<SpriteRenderer&>(c).SetSprite(CreateSprite(frame, pixelsPerUnit));
    });
}

void MovieComponent::OnStart() {
    if (playOnStart) {
        player.Start();
    }
}

void MovieComponent::OnUpdate() {
    // Movies keep real time, like sound: a paused game pauses them explicitly.
    player.Update(Time::UnscaledDeltaTime());
    present();
}

void MovieComponent::OnCloned(const CloneMap& map) {
    // Points a cloned controller at the cloned surface in place of the original's.
    surface = map.Remap(surface);
}

void MovieComponent::present() {
    const TexturePtr& frame = player.FrameTexture();
    // Compares texture pointers, so new pixels in the same texture do not call the callback again.
    if (!frame || frame == shown || !show || !surface) {
        return;
    }
    shown = frame;
    show(*surface, frame);
}

}  // namespace engine
