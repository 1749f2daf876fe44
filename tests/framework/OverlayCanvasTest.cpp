/*
 * Boots the app's managers and checks that the touch effect, the notice and the back key each draw
 * on a canvas with the sorting order meant for them. The other tests follow one notice banner from
 * request to dismissal and look for the tap effect in the rendered pixels. Anything the managers
 * need, such as the banner's bundle or a render system, is set up before Boot, and their objects
 * are fetched only after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Common/AndroidBackKey/AndroidBackKeyManager.h"
#include "Common/Loading/LoadingManager.h"
#include "Common/Touch/TouchEffectManager.h"
#include "Common/Touch/UITouchEffect.h"
#include "Common/Transition/TransitionAnimator.h"
#include "Common/UIComponents/UIOverlayCanvas/UIOverlayCanvas.h"
#include "Scenes/Common/Notice/NoticeManager.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "tests/common/MakeNotice.h"
#include "tests/framework/SceneChangeFixture.h"
#include "tests/support/notice_banner_bundles.h"

namespace {

using Order = Zavel::Common::UIComponents::UIOverlayCanvas::SortOrder;
using Zavel::Scenes::Common::Notice::NoticeManager;
using Zavel::Scenes::Common::Notice::UINotice;

using OverlayCanvases = framework_test::SceneChangeFixture;

// The drawing order of the canvas that `object` sits on.
int OrderOf(engine::SceneObject& object) {
    for (engine::SceneObject* at = &object; at; at = at->Parent()) {
        if (auto* canvas = at->GetComponent<engine::Canvas>()) {
            return canvas->SortingOrder();
        }
    }
    ADD_FAILURE() << object.Name() << " is on no canvas";
    // The failure is already recorded; the value only lets the caller carry on.
    return -1;
}

TEST_F(OverlayCanvases, EachManagerDrawsOnItsOwnOverlayInTheSystemsOrder) {
    Boot();
    const struct {
        const char* name;
        // A function and not a reference, so the manager is looked up when the case is run. The
        // lambdas spell out their return type because a deduced one would drop the reference and
        // return a copy.
        std::function<engine::SceneObject&()> object;
        Order order;
    } cases[] = {
        {"touch effect",
         []() -> engine::SceneObject& {
             return Zavel::Common::Touch::TouchEffectManager::Instance()->Owner();
         },
         Order::TouchEffect},
        {"notice", []() -> engine::SceneObject& { return NoticeManager::Instance()->Owner(); },
         Order::Notice},
        {"back key",
         []() -> engine::SceneObject& {
             return Zavel::Common::AndroidBackKey::AndroidBackKeyManager::Instance()->Owner();
         },
         Order::AndroidBackKey},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OrderOf(c.object()), static_cast<int>(c.order)) << c.name;
    }
    // The orders stack as the system's overlays do.
    EXPECT_LT(static_cast<int>(Order::AndroidBackKey), static_cast<int>(Order::FadeTransition));
    EXPECT_LT(static_cast<int>(Order::Loading), static_cast<int>(Order::Notice));
    EXPECT_LT(static_cast<int>(Order::Notice), static_cast<int>(Order::TouchEffect));
}

TEST_F(OverlayCanvases, TheAppsNoticeBannerShowsTheNoticeOnTheNoticeOverlay) {
    Zavel::TestSupport::BundleShelf shelf;
    // Shelved before the notice is requested, so that the banner can be loaded when the manager
    // needs it.
    Zavel::TestSupport::ShelveNoticeBanner(shelf);
    Boot();
    NoticeManager::Instance()->OpenRequest(Zavel::TestSupport::MakeNotice(
        Zavel::TestSupport::NoticeData::NoticeType::ranking, "ランキング開催中"));
    // The banner is absent until it has loaded and then slides in, so null has to be allowed for
    // while waiting for it to come to rest.
    ASSERT_TRUE(h.StepUntil(
        [] {
            const UINotice* banner = NoticeManager::Instance()->Notice();
            return banner && banner->GetState() == UINotice::State::Wait;
        },
        60));
    UINotice* banner = NoticeManager::Instance()->Notice();
    EXPECT_EQ(banner->textMessage.Get()->GetText(), "ランキング開催中");
    EXPECT_EQ(OrderOf(banner->Owner()), static_cast<int>(Order::Notice));

    // A tap on the banner, hanging from the top edge, slides it out long before its time.
    if (!engine::EventSystem::Current()) {
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    // Screen points count from the lower left, so 1136 - 50 = 1086 lies 50 below the top edge.
    const engine::Vec2 onBanner{320, 1136 - 50};
    h.TouchDown(0, onBanner);
    // Press and release fall in separate frames, so each is seen as a step of its own.
    h.StepFrames(1);
    h.TouchUp(0, onBanner);
    h.StepFrames(1);
    // One frame after the release the banner has left Wait, though it need not be hidden yet; the
    // next check gives the slide 30 frames.
    EXPECT_NE(banner->GetState(), UINotice::State::Wait);
    EXPECT_TRUE(h.StepUntil([&] { return banner->GetState() == UINotice::State::Hide; }, 30));
}

TEST_F(OverlayCanvases, ATouchShowsTheTapEffectWhereItLanded) {
    auto owned = std::make_unique<engine::SoftwareBackend>();
    // Fetched before the move, since the render system owns the backend from then on.
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(h.GetRuntime(), std::move(owned));
    Boot();
    // The reference for both comparisons below, read once the app is up and before anything is
    // touched.
    const engine::Color before = backend->PixelAt(150, 300);
    h.TouchDown(0, {150, 300});
    // The finger stays down while the pixels are read and is lifted only at the end of the test.
    h.StepFrames(2);
    backend->SaveScreenshot(testing::TempDir() + "zavel_tap_effect.png");
    auto* effect = Zavel::Common::Touch::TouchEffectManager::Instance()
                       ->Owner()
                       .GetComponentInChildren<Zavel::Common::Touch::UITouchEffect>(false);
    ASSERT_NE(effect, nullptr);
    const engine::Color at = backend->PixelAt(150, 300);
    // The red channel must rise by more than 0.3 under the finger, while the distant point may
    // drift by 0.02 at most. Together they show a local effect and not a change of the whole
    // screen.
    EXPECT_GT(at.r, before.r + 0.3f);
    EXPECT_NEAR(backend->PixelAt(400, 900).r, before.r, 0.02f) << "away from the touch";
    h.TouchUp(0, {150, 300});
}

}  // namespace
