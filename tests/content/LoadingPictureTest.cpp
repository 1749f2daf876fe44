/*
 * Checks two loading-screen pictures: the tip picture, fetched from a shelved bundle by tip id,
 * and the mascot's block, read from the in-build bundle by the saved main character. Where a test
 * needs a bundle or a saved setting, it puts it in place before the component runs, then steps
 * frames and reads the image's state. The fixture gives the settings a path of its own and removes
 * them on both sides of a test, so no saved character carries over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Common/Loading/ScreenLoading/FuboAnimation.h"
#include "Common/Loading/ScreenLoading/Tips.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "engine/core/scene_object.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "tests/common/ServerLogCapture.h"
#include "tests/content/InBuildShelf.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/stored_settings_files.h"
#include "tests/support/test_temp_path.h"

namespace Zavel::ContentTest {
namespace {

using TestSupport::BundleShelf;
using TestSupport::SpriteEntries;
using Zavel::Common::Loading::ScreenLoading::FuboAnimation;
using Zavel::Common::Loading::ScreenLoading::Tips;

class LoadingPictureTest : public ::testing::Test {
protected:
    LoadingPictureTest() {
        // Removed before the path is set, so settings left there by an earlier run are not taken
        // for this test's.
        TestSupport::RemoveStoredSettings(prefs);
        engine::StoredSettings::SetSharedPath(prefs);
    }
    ~LoadingPictureTest() override { TestSupport::RemoveStoredSettings(prefs); }

    // A tips screen whose picture sits on a child image.
    Tips* MakeTips() {
        // Built inactive, as a template is, so its creation hook sees its fields.
        engine::SceneObject* root = engine::SceneObject::Create("CanvasTips");
        root->SetActive(false);
        engine::SceneObject* picture = engine::SceneObject::Create("TipsImage", root);
        auto* tips = root->AddComponent<Tips>();
        tips->tipsImage = picture->AddComponent<engine::Image>();
        root->SetActive(true);
        return tips;
    }

    const std::filesystem::path prefs = TestSupport::TestTempPath("content_loading_prefs");
    engine::testing::Harness h;
    BundleShelf shelf;
    TestSupport::ServerLogCapture log;
};

TEST_F(LoadingPictureTest, TheTipsScreenShowsItsPictureOnceLoaded) {
    // The 8 is the picture's side in pixels, which comes back as the sprite's width at the end.
    shelf.Add("Ids/Tips/tip01", SpriteEntries("Ids/Tips/tip01.png", 8, shelf.Scratch()));
    Tips* tips = MakeTips();
    h.StepFrames(1);
    engine::Image* image = tips->tipsImage.Get();
    EXPECT_FALSE(image->Owner().ActiveSelf()) << "hidden until the picture arrives";

    Zavel::Common::Network::Http::Protocol::Data::TipsData data;
    data.tipsId = "tip01";
    tips->Init(data);
    TestSupport::StepUntilLoaded(h, [&] { return image->Owner().ActiveSelf(); });
    EXPECT_TRUE(image->Owner().ActiveSelf());
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->rect.width, 8);
}

TEST_F(LoadingPictureTest, ATipWithoutPictureStaysHiddenAndIsNotReported) {
    Tips* tips = MakeTips();
    h.StepFrames(1);
    Zavel::Common::Network::Http::Protocol::Data::TipsData data;
    data.tipsId = "tip_without_picture";
    tips->Init(data);
    // Nothing is shelved under this id, so there is no arrival to wait for; a fixed three frames
    // give a wrong show or report time to appear.
    h.StepFrames(3);
    EXPECT_FALSE(tips->tipsImage->Owner().ActiveSelf());
    EXPECT_TRUE(log.reports.empty());
}

TEST_F(LoadingPictureTest, TheMascotWearsTheMainCharactersInBuildBlockBeforeTheFirstDownload) {
    InBuildShelf inBuild(SpriteEntries(
        "Assets/_Zavel/Resources/InBuild/Ids/Block/c7/cha_block_c7_v00.png", 12, shelf.Scratch()));
    // The saved id c7 has to match the c7 in the shelved path, and it is set before the component
    // exists so that the first frame can find it.
    Zavel::Common::SavePrefs::SavePrefs::Set(Zavel::Common::SavePrefs::SaveKey::MainDeckCharaCardId,
                                             std::string("c7"));
    engine::SceneObject* object = engine::SceneObject::Create("Fubo");
    auto* image = object->AddComponent<engine::Image>();
    object->AddComponent<FuboAnimation>();
    h.StepFrames(1);
    EXPECT_TRUE(image->Enabled());
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->rect.width, 12);
}

TEST_F(LoadingPictureTest, WithoutAMainCharacterTheMascotStaysHidden) {
    engine::SceneObject* object = engine::SceneObject::Create("Fubo");
    auto* image = object->AddComponent<engine::Image>();
    object->AddComponent<FuboAnimation>();
    // One frame is the same wait that shows the picture in the test above, so a disabled image
    // here does not come from stopping early.
    h.StepFrames(1);
    EXPECT_FALSE(image->Enabled());
}

}  // namespace
}  // namespace Zavel::ContentTest
