/*
 * Follows sounds from the interface objects that trigger them to the starts recorded by the sound
 * backend. One test taps a real button on a canvas, the other sends a notice through the manager
 * to a banner built from a small template. The sheets are offered by the fixture's constructor,
 * but the button's in-built sheet must still be loaded by the test before its cue can play.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/Notice/NoticeManager.h"
#include "Scenes/Common/Notice/UINotice.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/common/MakeNotice.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/SoundFixture.h"
#include "tests/support/notice_banner_bundles.h"

using engine::SceneObject;
using Zavel::Common::UIComponents::UIButton;
using Zavel::Scenes::Common::Notice::NoticeManager;
using Zavel::Scenes::Common::Notice::UINotice;

namespace {

// The middle of a 640 x 1136 screen, where the button made below lies.
constexpr engine::Vec2 kCentre{320, 568};

struct SoundWiringTest : framework_test::SoundSetUp, framework_test::FrameworkFixture {
    SoundWiringTest() {
        sheets->inBuild["InBuild/Sounds/zvl_se_common_tap_back"] =
            framework_test::OneCueSheet("zvl_se_common_tap_back");
        sheets->downloaded["Sounds/zvl_se_menu_notice"] =
            framework_test::OneCueSheet("zvl_se_menu_notice");
    }
    // Builds what a tap needs to reach a button: a canvas with a raycaster, and an image of 200 x
    // 100 as the button's target graphic. The empty click action leaves the sound as the only
    // effect to observe.
    UIButton* MakeButton() {
        auto* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        auto* o = SceneObject::Create("Button", canvas);
        engine::RectTransform::Of(*o).SetSizeDelta({200, 100});
        auto* button = o->AddComponent<UIButton>();
        button->SetTargetGraphic(o->AddComponent<engine::Image>());
        button->SetOnClickAction([] {});
        // Lets the new objects go through a frame before the first tap.
        h.StepFrames(1);
        return button;
    }
};

TEST_F(SoundWiringTest, AButtonPlaysItsClickSoundWhenTapped) {
    Sound().LoadInBuildCueSheets(std::array{std::string("InBuild/Sounds/zvl_se_common_tap_back")});
    UIButton* button = MakeButton();
    button->PlaySePattern = UIButton::SePattern::zvl_se_common;
    button->CommonCueName = UIButton::SeCommonCueName::zvl_se_common_tap_back;
    Tap(kCentre, 20);
    // Each recorded start reads as the sheet's path, a slash and the cue name, hence the repeated
    // name.
    EXPECT_EQ(Starts(), std::vector<std::string>{
                            "InBuild/Sounds/zvl_se_common_tap_back/zvl_se_common_tap_back"});
    button->PlaySePattern = UIButton::SePattern::none;
    Tap(kCentre, 20);
    // `Starts()` still holds the first tap's entry, so a size of 1 means the second tap added
    // none.
    EXPECT_EQ(Starts().size(), 1u) << "a silent button plays nothing";
}

TEST_F(SoundWiringTest, ANoticePlaysItsSoundAsItSlidesIn) {
    // The shelf is a local that outlives every frame stepped below, so the banner's bundle stays
    // available throughout the test.
    Zavel::TestSupport::BundleShelf shelf;
    Zavel::TestSupport::ShelveNoticeBanner(shelf);
    // The template has to be registered before the request, since the manager finds the banner by
    // this name. It carries just the text and animation player that the banner refers to.
    h.GetRuntime().Templates().Register(
        std::string(NoticeManager::NoticeTemplate), [](engine::SceneObject& parent) {
            auto* object = engine::SceneObject::Create("Notice", &parent);
            auto* banner = object->AddComponent<UINotice>();
            banner->textMessage =
                object->AddComponent<Zavel::Common::UIComponents::UIText::UIText>();
            banner->animationPlayer =
                object->AddComponent<Zavel::Common::Animation::AnimationPlayer>();
            return object;
        });
    // The state is set to Play before the request is made, and the frames that follow give the
    // manager time to open the banner.
    NoticeManager::Instance()->SetState(NoticeManager::State::Play);
    NoticeManager::Instance()->OpenRequest(
        Zavel::TestSupport::MakeNotice(NoticeManager::NoticeData::NoticeType::ranking, "first"));
    h.StepFrames(5);
    // The test never loads this sheet itself, so the notice code has to bring it in before playing
    // the cue.
    EXPECT_EQ(Starts(), std::vector<std::string>{"Sounds/zvl_se_menu_notice/zvl_se_menu_notice"});
    EXPECT_TRUE(IsRegistered("Sounds/zvl_se_menu_notice")) << "a permanent sheet stays";
}

}  // namespace
