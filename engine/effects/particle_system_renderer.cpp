/*
 * Draws each living particle of the system on the same object as a quad of two triangles in one
 * draw command. The quad's shape and texture coordinates come from the sprite once, before the
 * loop; position, size and colour come from each particle. Without a camera, a system or
 * particles, no command is begun.
 */
#include "engine/effects/particle_system_renderer.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/effects/particle_system.h"
#include "engine/render/camera.h"

namespace engine {

void ParticleSystemRenderer::SetSprite(SpritePtr value) {
    sprite = std::move(value);
    // Reads the member, since the parameter has been moved from.
    SetTexture(sprite ? sprite->texture : nullptr);
}

void ParticleSystemRenderer::Emit(DrawList& out) const {
    Camera* camera = RenderCamera();
    const auto* system = Owner().GetComponent<ParticleSystem>();
    if (!camera || !system || system->Particles().empty()) {
        return;
    }
    // These values stand when there is no usable sprite: a square showing the whole texture.
    float w = 1, h = 1, u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (sprite && sprite->rect.width > 0 && sprite->rect.height > 0) {
        float longer = std::max(sprite->rect.width, sprite->rect.height);
        // The longer side becomes 1: a sprite of 64 by 32 gives w 1 and h 0.5, so a particle of
        // size 2 is drawn 2 by 1.
        w = sprite->rect.width / longer, h = sprite->rect.height / longer;
        if (const Texture* t = sprite->texture.get(); t && t->Width() > 0 && t->Height() > 0) {
            u0 = sprite->rect.x / t->Width(), u1 = sprite->rect.XMax() / t->Width();
            v0 = sprite->rect.y / t->Height(), v1 = sprite->rect.YMax() / t->Height();
        }
    }
    Color tint = Tint();
    DrawCommand& command = BeginCommand(out, *camera);
    // Not reserved to the count: while the particles grow, that would move the vertices to a
    // new block every frame, where inserting doubles the storage when it runs out.
    for (const Particle& p : system->Particles()) {
        float hw = w * p.size * 0.5f, hh = h * p.size * 0.5f;
        auto at = [&](float dx, float dy) {
            // The corner offsets are added in world space, so the owner's rotation and scale do
            // not turn or stretch the quads.
            Vec3 s = camera->WorldToScreenPoint(p.position + Vec3{dx, dy, 0});
            return Vec2{s.x, s.y};
        };
        Color c = p.color * tint;
        Vertex bl{at(-hw, -hh), {u0, v0}, c}, br{at(hw, -hh), {u1, v0}, c};
        Vertex tr{at(hw, hh), {u1, v1}, c}, tl{at(-hw, hh), {u0, v1}, c};
        command.vertices.insert(command.vertices.end(), {tl, tr, br, br, bl, tl});
    }
}

}  // namespace engine
