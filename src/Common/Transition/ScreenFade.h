#pragma once

#include <functional>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/ui/graphic.h"

namespace Zavel::Common::Transition {

// A full-screen cover whose coverage runs from 0 (screen visible) to 1 (covered); the cover
// graphic's alpha shows it.
class ScreenFade : public engine::Component {
public:
    float Coverage() const { return coverage; }
    void SetCover(engine::Graphic* graphic);
    // Moves the coverage linearly to 1 (FadeIn) or 0 (FadeOut) over `time` seconds of game
    // time, then sets it exactly and runs `onEnd`. A new fade replaces a running one.
    engine::TaskHandle FadeIn(float time, std::function<void()> onEnd);
    engine::TaskHandle FadeOut(float time, std::function<void()> onEnd);

protected:
    void OnCloned(const engine::CloneMap& map) override { cover = map.Remap(cover); }

private:
    engine::Task Fade(float target, float time, std::function<void()> onEnd);
    void Apply(float value);

    engine::Ref<engine::Graphic> cover;
    float coverage = 0;
};

}  // namespace Zavel::Common::Transition
