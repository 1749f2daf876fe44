/*
 * Checks that SetPivot moves the local position to make up for a changed pivot.
 */
#include <gtest/gtest.h>

#include "Common/Extensions/RectTransformExtensions.h"
#include "engine/core/scene_object.h"
#include "engine/testing/harness.h"

TEST(RectTransformExtensions, SetPivotKeepsTheRectangleInPlace) {
    engine::testing::Harness h;
    auto* o = engine::SceneObject::Create("Rect");
    auto& rect = engine::RectTransform::Of(*o);
    rect.SetSizeDelta({100, 50});
    const engine::Vec3 before = o->GetTransform().LocalPosition();
    Zavel::Common::Extensions::SetPivot(rect, {0, 0});
    const engine::Vec3 after = o->GetTransform().LocalPosition();
    // The pivot goes from the centre to the corner, half the size: -0.5 * 100 = -50 and -0.5 * 50
    // = -25.
    EXPECT_FLOAT_EQ(after.x - before.x, -50);
    EXPECT_FLOAT_EQ(after.y - before.y, -25);
}
