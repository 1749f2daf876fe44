// A newly opened play icon in the app against the local server, walked by taps at screen points:
// hidden while the first arrival's building and map open, then brought into view, pressed for
// half a second and announced by its open dialog; it stands in its normal look after OK, and the
// next arrival reveals nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Scenes/AreaMap/Implement/Hierarchy/PlayIcon/AreaMapPlayIcon.h"
#include "engine/core/time.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/areamap/AreaMapAppFixture.h"
#include "tests/framework/NewestDialog.h"
#include "tests/support/expect_pixel.h"

namespace Zavel::Scenes::AreaMap {
namespace {

// The template's normal look.
constexpr engine::Color kNormalLook{0.9f, 0.35f, 0.6f, 1};
using State = AreaMapPlayIcon::State;

class AreaMapPlayIconRevealTest : public AreaMapAppFixture {
protected:
    AreaMapPlayIconRevealTest() : AreaMapAppFixture("area_map_play_icon_reveal") {}

    static AreaMapPlayIcon* CharaStageIcon() {
        for (auto* icon : Scroll().field->GetComponentsInChildren<AreaMapPlayIcon>()) {
            if (icon->PlayIconData().playIconId == "playicon_charastage") {
                return icon;
            }
        }
        return nullptr;
    }
    static bool MapTakesTouches() {
        auto* map = engine::SceneObject::FindFirstActive<AreaMap>();
        return map && !map->touchStopper->ActiveSelf();
    }
};

TEST_F(AreaMapPlayIconRevealTest, ANewPlayIconIsRevealedAfterTheMapsWithItsDialogOnce) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHomeWithTheStandardSet());
    AreaMapPlayIcon* icon = CharaStageIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->PlayIconData().isNewOpen);
    EXPECT_EQ(icon->CurrentState(), State::hide);

    // The new map's dialog comes first, with the icon still hidden.
    ASSERT_TRUE(StepAtPaceUntil([] { return DialogCount() > 0; }, 900));
    EXPECT_EQ(framework_test::NewestDialogBody(), "はじまりの森が開放されました！");
    EXPECT_EQ(icon->CurrentState(), State::hide);
    Tap(kOk);

    // Then the icon, in view after a second's scroll, pressed for half a second before its own
    // dialog, closed to touches meanwhile.
    ASSERT_TRUE(harness.StepUntil([&] { return icon->CurrentState() == State::onTap; }, 120));
    const std::int64_t pressed = engine::Time::FrameCount();
    EXPECT_EQ(DialogCount(), 0u);
    ASSERT_TRUE(harness.StepUntil([] { return DialogCount() > 0; }, 60));
    EXPECT_NEAR(static_cast<double>(engine::Time::FrameCount() - pressed), 30, 2);
    EXPECT_EQ(framework_test::NewestDialogBody(), "キャラクターステージが開放されました！");
    EXPECT_EQ(StartsOf("zvl_se_menu_buildopen_dialog").size(), 2u) << "the map's and the icon's";
    EXPECT_EQ(StartsOf("zvl_vo_buildopen_chara_card_001_01_01").size(), 2u)
        << "the card's opening voice with each, unlocked by the server";
    EXPECT_EQ(icon->CurrentState(), State::onTap);
    EXPECT_FALSE(MapTakesTouches());
    Tap(kOk);
    EXPECT_EQ(icon->CurrentState(), State::normal);
    ASSERT_NO_FATAL_FAILURE(FinishTheArrival());
    engine::SceneObject* look = icon->Owner().Find("NormalImage");
    ASSERT_NE(look, nullptr);
    Zavel::TestSupport::ExpectPixel(backend, ScreenCentreOf(*look), kNormalLook);

    // The next arrival: the icon stands from the start, and nothing is announced.
    ASSERT_NO_FATAL_FAILURE(ReturnHome());
    icon = CharaStageIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->PlayIconData().isNewOpen);
    EXPECT_EQ(icon->CurrentState(), State::normal);
    ASSERT_TRUE(harness.StepUntil([] { return MapTakesTouches(); }, 600));
    EXPECT_EQ(DialogCount(), 0u);
}

}  // namespace
}  // namespace Zavel::Scenes::AreaMap
