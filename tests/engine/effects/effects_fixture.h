#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/headless_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"

namespace engine {

// A 64 × 64 screen seen by a camera at the origin, 8 pixels a unit: world (x, y) lands on
// screen (32 + 8x, 32 + 8y). Frames are drawn headless.
class EffectsFixture {
public:
    EffectsFixture() {
        Screen::SetSize(64, 64);
        SceneObject* eye = SceneObject::Create("camera");
        eye->GetTransform().SetPosition({0, 0, -10});
        eye->AddComponent<Camera>()->SetOrthographicSize(4);
    }
    ~EffectsFixture() { Screen::SetSize(640, 1136); }

    const DrawList& Frame() {
        harness.StepFrames(1);
        return static_cast<HeadlessBackend&>(rendering.Backend()).LastDrawList();
    }

    static Vec2 Screen(Vec2 world) { return {32 + 8 * world.x, 32 + 8 * world.y}; }

    testing::Harness harness;
    RenderSystem rendering{harness.GetRuntime()};
};

}  // namespace engine
