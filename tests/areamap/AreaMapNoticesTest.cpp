// The home's pop-up notices in the app against the local server: after the map's own sequence,
// each notice the server marks to pop up opens alone, in the answer's order, and the next opens
// only once a tap at its close button has closed the one before; the login bonuses follow, and
// the banners play only after them. The server tells each notice once, so the next arrival is
// quiet. Without its template in the content, a notice closes at once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/InformationData.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Notice/NoticeManager.h"
#include "Scenes/Information/InformationDetailsPopup.h"
#include "Scenes/Information/UIContentsText.h"
#include "Scenes/LoginBonus/LoginBonusPopupBase.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/areamap/AreaMapAppFixture.h"
#include "tests/localserver/notice_fixtures.h"
#include "tests/support/expect_pixel.h"
#include "tests/support/log_capture.h"

namespace Zavel::Scenes::AreaMap {
namespace {

using Information::InformationDetailsPopup;
using NoticeState = Common::Notice::NoticeManager::State;

// The server's notices: three that pop up, between them one that does not, and one published
// in 2099.
std::filesystem::path PopupNoticeFixtures() {
    using localserver::testing::NoticeJson;
    return localserver::testing::FixturesWithNotices(
        std::filesystem::path(::testing::TempDir()) /
            ("area_map_notices_fixtures_" + std::to_string(::getpid())),
        {NoticeJson("news_1", true), NoticeJson("plain", false), NoticeJson("news_2", true),
         NoticeJson("news_3", true), NoticeJson("future", true, "2099-01-01T00:00:00.000Z")});
}

class AreaMapNoticesTest : public AreaMapAppFixture {
protected:
    AreaMapNoticesTest() : AreaMapAppFixture("area_map_notices", PopupNoticeFixtures()) {}

    // The notice popups on screen.
    static std::vector<InformationDetailsPopup*> Notices() {
        std::vector<InformationDetailsPopup*> shown;
        for (engine::SceneObject* root : engine::SceneObject::LoadedRoots()) {
            for (auto* popup : root->GetComponentsInChildren<InformationDetailsPopup>()) {
                if (popup->Owner().ActiveInHierarchy() && !popup->Owner().IsDestroyRequested()) {
                    shown.push_back(popup);
                }
            }
        }
        return shown;
    }
    static bool LoginBonusShown() {
        return engine::SceneObject::FindFirstActive<LoginBonus::LoginBonusPopupBase>() != nullptr;
    }
    static NoticeState Banners() { return Common::Notice::NoticeManager::Instance()->GetState(); }
    // The one notice on screen, once the one before has gone.
    InformationDetailsPopup* NextNotice(const std::string& title) {
        EXPECT_TRUE(harness.StepUntil(
            [&] {
                const auto shown = Notices();
                return shown.size() == 1 && shown[0]->titleText->GetViewText() == title;
            },
            1200))
            << title;
        const auto shown = Notices();
        return shown.size() == 1 ? shown[0] : nullptr;
    }
};

TEST_F(AreaMapNoticesTest, EachPopupNoticeOpensAloneInTurnBeforeTheLoginBonusesAndOnlyOnce) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHomeWithTheStandardSet([] {
        // Before the content is on the device the popup's template is missing: it says so and
        // its close action runs at once, so that an arrival would go on.
        Zavel::TestSupport::LogCapture log;
        int closed = 0;
        Zavel::Common::Network::Http::Protocol::Data::InformationData data;
        data.title = "t";
        EXPECT_EQ(InformationDetailsPopup::Open(data, [&closed] { ++closed; }), nullptr);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(log.Count("hold no template"), 1);
        EXPECT_TRUE(Notices().empty());
    }));
    // The first map's open dialog is the map's own sequence: no notice before its end.
    ASSERT_TRUE(StepAtPaceUntil([] { return DialogCount() > 0; }, 900));
    EXPECT_TRUE(Notices().empty());
    ASSERT_NO_FATAL_FAILURE(TapThroughTheNewOpens());

    for (const char* id : {"news_1", "news_2", "news_3"}) {
        SCOPED_TRACE(id);
        InformationDetailsPopup* notice = NextNotice(std::string("お知らせ ") + id);
        ASSERT_NE(notice, nullptr);
        auto* body = notice->contentsRoot->GetComponentInChildren<Information::UIContentsText>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->text->GetViewText(), std::string("本文 ") + id);
        EXPECT_FALSE(LoginBonusShown()) << "the login bonuses wait for the notices";
        EXPECT_NE(Banners(), NoticeState::Play);
        harness.StepFrames(10);
        EXPECT_EQ(Notices().size(), 1u) << "the next waits for this one to close";
        if (std::string(id) == "news_1") {
            backend.SaveScreenshot(::testing::TempDir() + "area_map_notice.png");
            // The popup's plate, right of its title and over the map.
            const engine::Vec2 title = ScreenCentreOf(notice->titleText->Owner());
            Zavel::TestSupport::ExpectPixel(backend, title + engine::Vec2{0, -60},
                                            Common::Dialog::TemplateParts::FrameColor);
        }
        Tap(ScreenCentreOf(notice->closeButton->Owner()));
    }
    ASSERT_NO_FATAL_FAILURE(TapThroughTheLoginBonuses());
    ASSERT_TRUE(harness.StepUntil([] { return Banners() == NoticeState::Play; }, 600));
    EXPECT_TRUE(Notices().empty());

    // Told once: the next arrival opens none.
    ASSERT_NO_FATAL_FAILURE(ReturnHome());
    ASSERT_TRUE(harness.StepUntil([] { return Banners() == NoticeState::Play; }, 1200));
    harness.StepFrames(30);
    EXPECT_TRUE(Notices().empty());
}

}  // namespace
}  // namespace Zavel::Scenes::AreaMap
