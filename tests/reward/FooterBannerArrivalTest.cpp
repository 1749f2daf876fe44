// The footer menu's banner strip in the app against the local server, on the project's own
// content: the home's menu shows the server's banner notices with their pictures from the
// content server, in banner order; a tap on a banner opens its notice and the strip turns by
// itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIPageScrollRect/UIPageScrollRect.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/AreaMap/AreaMap.h"
#include "Scenes/AreaMap/AreaMapScene.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Frame/AreaMapFrame.h"
#include "Scenes/Common/Footer/FooterMenu.h"
#include "Scenes/Information/InformationDetailsPopup.h"
#include "Scenes/Information/UIRotationBanner.h"
#include "Scenes/Information/UIRotationBannerList.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/image.h"
#include "tests/network/ContentAppFixture.h"
#include "tests/support/expect_pixel.h"

namespace Zavel::Scenes::Information {
namespace {

// The banners' flat colours (content/img/README.md), in their banner order.
constexpr engine::Color kLoginBonusBanner{236 / 255.0f, 120 / 255.0f, 60 / 255.0f, 1};
constexpr engine::Color kNewMapBanner{70 / 255.0f, 160 / 255.0f, 90 / 255.0f, 1};
// Above the middle of a page: the stripes run along the bottom.
constexpr engine::Vec2 kAboveTheMiddle{0, -8};

class FooterBannerArrivalTest : public Zavel::TestSupport::ContentAppFixture {
protected:
    FooterBannerArrivalTest() : ContentAppFixture("footer_banner_arrival") {
        AreaMap::AreaMapScene::Register(harness.GetRuntime().Scenes());
    }

    // The home's strip once every banner's picture has come.
    UIRotationBannerList* StripWithItsPictures() {
        UIRotationBannerList* strip = nullptr;
        EXPECT_TRUE(Pump([&] {
            auto* menu = engine::SceneObject::FindFirstActive<Common::Footer::FooterMenu>();
            strip = menu ? menu->rotationBanner->GetComponent<UIRotationBannerList>() : nullptr;
            if (strip == nullptr || strip->Banners().empty()) {
                return false;
            }
            for (const auto& banner : strip->Banners()) {
                const auto* image = banner->Owner().GetComponent<engine::Image>();
                if (!image->Enabled() || !image->GetSprite()) {
                    return false;
                }
            }
            return true;
        }));
        return strip;
    }
};

TEST_F(FooterBannerArrivalTest, TheHomesStripShowsTheServersBannersAndOpensAndTurnsThem) {
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHomePastTheNewOpens());
    ASSERT_NO_FATAL_FAILURE(TapThroughTheLoginBonuses());
    ASSERT_TRUE(Pump([] {
        auto* map = engine::SceneObject::FindFirstActive<AreaMap::AreaMap>();
        return map && !map->touchStopper->ActiveSelf();
    }));
    auto* frame = engine::SceneObject::FindFirstActive<AreaMap::AreaMapFrame>();
    ASSERT_NE(frame, nullptr);
    Tap(ScreenCentreOf(frame->menuButton->Owner()));

    UIRotationBannerList* strip = StripWithItsPictures();
    ASSERT_NE(strip, nullptr);
    // The authored notices number their banners 3, 1, 2, and the one numbered 5 has no
    // picture: three pages, in banner order.
    ASSERT_EQ(strip->Banners().size(), 3u);
    EXPECT_EQ(strip->PagerIndexImages().size(), 3u);
    EXPECT_EQ(strip->CurrentPageNum(), 0);
    // Once the menu has slid in.
    harness.StepFrames(60);
    backend.SaveScreenshot(::testing::TempDir() + "footer_banners.png");
    const engine::Vec2 page = ScreenCentreOf(strip->bannerScroll->Owner()) + kAboveTheMiddle;
    Zavel::TestSupport::ExpectPixel(backend, page, kLoginBonusBanner);

    // A tap on the page opens its notice.
    Tap(ScreenCentreOf(strip->bannerScroll->Owner()));
    auto* details = static_cast<InformationDetailsPopup*>(nullptr);
    ASSERT_TRUE(Pump([&] {
        details = engine::SceneObject::FindFirstActive<InformationDetailsPopup>();
        return details != nullptr;
    }));
    EXPECT_EQ(details->titleText->GetViewText(), "ログインボーナス実施中");
    Tap(ScreenCentreOf(details->closeButton->Owner()));
    ASSERT_TRUE(Pump(
        [] { return engine::SceneObject::FindFirstActive<InformationDetailsPopup>() == nullptr; }));

    // Ten seconds after it last moved the strip turns to the next banner by itself.
    ASSERT_TRUE(harness.StepUntil([&] { return strip->CurrentPageNum() == 1; }, 60 * 12));
    harness.StepFrames(90);
    Zavel::TestSupport::ExpectPixel(backend, page, kNewMapBanner);
}

}  // namespace
}  // namespace Zavel::Scenes::Information
