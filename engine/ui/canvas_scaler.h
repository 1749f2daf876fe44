#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/tree_revision.h"

namespace engine {

// Scales a root canvas so that a layout authored for the reference screen fits the real one.
// Expand fits the whole reference inside the screen: a screen narrower than the reference's
// aspect is matched by width, any other by height. Width and Height match one axis always.
class CanvasScaler : public Component {
public:
    enum class Match { Expand, Width, Height };

    Vec2 ReferenceResolution() const { return referenceResolution; }
    // Both sides must be positive.
    void SetReferenceResolution(Vec2 value);
    Match GetMatch() const { return match; }
    void SetMatch(Match value) { TreeRevision::Assign(match, value); }

    // Screen pixels per canvas unit for a screen of `pixels`.
    float ScaleFor(Vec2 pixels) const;

private:
    Vec2 referenceResolution{640, 1136};
    Match match = Match::Expand;
};

}  // namespace engine
