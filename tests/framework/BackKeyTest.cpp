#include <gtest/gtest.h>

#include "Common/AndroidBackKey/AndroidBackKeyManager.h"
#include "engine/core/scene_object.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"

using Zavel::Common::AndroidBackKey::AndroidBackKeyManager;

namespace {

class BackKeyOn : public AndroidBackKeyManager {
public:
    bool android = true;

protected:
    bool IsAndroidPlatform() const override { return android; }
};

}  // namespace

TEST(AndroidBackKeyManager, AHeldKeyShowsTheNoticeForTwoSecondsOnAndroidOnly) {
    engine::testing::Harness h;
    auto* root = engine::SceneObject::Create("AndroidBackKeyManager");
    auto* image = engine::SceneObject::Create("InvalidImage", root)->AddComponent<engine::Image>();
    auto* manager = root->AddComponent<BackKeyOn>();
    manager->SetInvalidImage(image);
    h.StepFrames(1);
    EXPECT_FALSE(manager->IsInvalidImageShown());

    manager->android = false;
    h.PressBackKey();
    h.StepFrames(2);
    EXPECT_FALSE(manager->IsInvalidImageShown()) << "another platform ignores the key";

    manager->android = true;
    h.PressBackKey();
    h.StepFrames(1);
    EXPECT_TRUE(manager->IsInvalidImageShown());
    h.StepFrames(110, 1.0 / 60.0);
    EXPECT_TRUE(manager->IsInvalidImageShown()) << "still up before 2 s";
    h.StepFrames(15, 1.0 / 60.0);
    EXPECT_FALSE(manager->IsInvalidImageShown());
}
