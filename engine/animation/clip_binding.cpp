/*
 * Resolves a clip's tracks into property writers once, then samples each track into its writer
 * whenever Apply is called.
 */
#include "engine/animation/clip_binding.h"

#include "engine/core/scene_object.h"

namespace engine {

void ClipBinding::Bind(ClipPtr clipToBind, SceneObject& rootObject) {
    clip = std::move(clipToBind);
    root = &rootObject;
    // Cleared before the null check, so binding no clip leaves Apply nothing to write.
    bound.clear();
    if (!clip) {
        return;
    }
    for (const ClipTrack& track : clip->Tracks()) {
        SceneObject* target =
            track.path == "." || track.path.empty() ? &rootObject : rootObject.Find(track.path);
        const ClipProperty* property = ClipProperties::Find(track.property);
        if (!target || !property) {
            continue;
        }
        if (BoundProperty p = property->bind(*target)) {
            // The raw track pointer stays valid because `clip` holds on to the clip that owns it.
            bound.push_back({&track, std::move(p)});
        }
    }
}

void ClipBinding::Apply(double time) const {
    for (const Bound& b : bound) {
        if (b.property.owner) {
            b.property.write(b.track->Sample(time));
        }
    }
}

}  // namespace engine
