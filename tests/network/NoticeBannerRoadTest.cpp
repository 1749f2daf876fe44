#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Scenes/Common/Notice/NoticeManager.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/common/MakeNotice.h"
#include "tests/network/ContentAppFixture.h"
#include "tests/support/expect_pixel.h"

namespace Zavel::TestSupport {
namespace {

using Scenes::Common::Notice::NoticeManager;
using Scenes::Common::Notice::UINotice;

// The banner's background and icon as the project's content draws them.
constexpr engine::Color kBackground{41 / 255.0f, 51 / 255.0f, 92 / 255.0f, 1};
constexpr engine::Color kIcon{1, 204 / 255.0f, 51 / 255.0f, 1};

class NoticeBannerRoadTest : public ContentAppFixture {
protected:
    NoticeBannerRoadTest() : ContentAppFixture("notice_banner_road") {}

    static const UINotice* Banner() { return NoticeManager::Instance()->Notice(); }
};

// A notice that comes before the first download waits for the banner's bundle; the standard
// set brings it, and the banner slides in with the content's pictures.
TEST_F(NoticeBannerRoadTest, ANoticeWaitsForTheContentAndShowsItsPictures) {
    ArriveHomeWithTheStandardSet([this] {
        // As the pipeline hands over a notice of an answer's common part.
        NoticeManager::Instance()->OpenRequest(
            MakeNotice(NoticeData::NoticeType::ranking, "開催中"));
        harness.StepFrames(60);
        EXPECT_EQ(Banner(), nullptr) << "no banner before the content is on the device";
    });
    // The slide-in runs on the frames' clock.
    ASSERT_TRUE(harness.StepUntil(
        [] {
            const UINotice* banner = Banner();
            return banner && banner->GetState() == UINotice::State::Wait;
        },
        300));

    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    harness.StepFrames(1);
    backend->SaveScreenshot(::testing::TempDir() + "zavel_notice_banner.png");
    const engine::Vec2 centre = ScreenAt(Banner()->Owner());
    // Right of the text, inside the 600-wide plate.
    ExpectPixel(*backend, engine::Vec2{centre.x + 288, centre.y}, kBackground);
    ExpectPixel(*backend, ScreenAt(Banner()->imageIcon.Get()->Owner()), kIcon);
}

}  // namespace
}  // namespace Zavel::TestSupport
