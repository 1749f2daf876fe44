/*
 * Presses the back key once and checks that the manager shows its image on the next frame and
 * hides it again after two seconds.
 */
#include <gtest/gtest.h>

#include "Common/AndroidBackKey/AndroidBackKeyManager.h"
#include "engine/core/scene_object.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"

using Zavel::Common::AndroidBackKey::AndroidBackKeyManager;

TEST(AndroidBackKeyManager, AHeldKeyShowsTheNoticeForTwoSeconds) {
    engine::testing::Harness h;
    auto* root = engine::SceneObject::Create("AndroidBackKeyManager");
    auto* image = engine::SceneObject::Create("InvalidImage", root)->AddComponent<engine::Image>();
    auto* manager = root->AddComponent<AndroidBackKeyManager>();
    manager->SetInvalidImage(image);
    h.StepFrames(1);
    EXPECT_FALSE(manager->IsInvalidImageShown());

    h.PressBackKey();
    h.StepFrames(1);
    EXPECT_TRUE(manager->IsInvalidImageShown());
    // At 60 frames a second, 110 frames are about 1.83 s and the 15 after them reach 2.08 s, so
    // the two checks lie on either side of the limit.
    h.StepFrames(110, 1.0 / 60.0);
    EXPECT_TRUE(manager->IsInvalidImageShown()) << "still up before 2 s";
    h.StepFrames(15, 1.0 / 60.0);
    EXPECT_FALSE(manager->IsInvalidImageShown());
}
