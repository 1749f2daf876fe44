#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/testing/harness.h"

namespace gacha_test {

// Draws one frame of the app in software, saves it beside the other test output (kept out of
// the repository) and hands it to `check`.
inline void Shot(engine::testing::Harness& harness, const std::string& name,
                 const std::function<void(engine::SoftwareBackend&)>& check) {
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    harness.StepFrames(1);
    backend->SaveScreenshot(::testing::TempDir() + name);
    check(*backend);
}

// A drawn colour as the placeholder look authored it, give or take blending and rounding.
inline bool Near(engine::Color c, engine::Color expected) {
    return std::fabs(c.r - expected.r) + std::fabs(c.g - expected.g) + std::fabs(c.b - expected.b) <
           0.06f;
}

}  // namespace gacha_test
