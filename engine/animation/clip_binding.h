#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace engine {

// A clip's tracks resolved against one animated object: each track's path and property found
// once, when the clip is taken up, rather than on every frame. Tracks whose object or property
// is missing are skipped, as a clip may be shared by objects that lack some of its parts.
class ClipBinding {
public:
    ClipBinding() = default;
    ClipBinding(ClipPtr clip, SceneObject& root) { Bind(std::move(clip), root); }

    // Takes up another clip, keeping the room of the last one's tracks: an animator that
    // changes state every few frames then allocates nothing.
    void Bind(ClipPtr clip, SceneObject& root);
    // Room for a clip of `tracks` tracks, so that taking it up later allocates nothing.
    void Reserve(std::size_t tracks) { bound.reserve(tracks); }

    const ClipPtr& Clip() const { return clip; }
    SceneObject* Root() const { return root.Get(); }
    // Writes every bound track's value at `time`.
    void Apply(double time) const;

private:
    struct Bound {
        const ClipTrack* track;
        BoundProperty property;
    };
    ClipPtr clip;
    Ref<SceneObject> root;
    std::vector<Bound> bound;
};

}  // namespace engine
