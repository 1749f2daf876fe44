#include "Scenes/Common/Notice/NoticeManager.h"

#include <gtest/gtest.h>

#include <string>

#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/AnimationPlayer.h"
#include "MakeNotice.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "tests/support/notice_banner_bundles.h"

namespace Zavel::Scenes::Common::Notice {
namespace {

using TestSupport::MakeNotice;
using Utility::DateUtility;

using Type = NoticeManager::NoticeData::NoticeType;

class NoticeManagerTest : public testing::Test {
protected:
    void SetUp() override {
        harness.GetRuntime().Scenes().Register(0, "Empty", [] {});
        RegisterBanner();
        harness.Boot();
        manager = NoticeManager::Instance();
    }
    // The server offset is process-wide: each test starts on the device clock.
    void TearDown() override { ServerAhead(0); }

    void ServerAhead(std::int64_t milliseconds) {
        DateUtility::UpdateTimeSpan(DateUtility::DateTime::FromUnixMilliseconds(
            harness.GetClock().WallUnixMilliseconds() + milliseconds));
    }
    std::string DeviceTimePlus(std::int64_t milliseconds) {
        return DateUtility::DateTime::FromUnixMilliseconds(
                   harness.GetClock().WallUnixMilliseconds() + milliseconds)
            .ToIsoString();
    }

    // The banner is built in code, as the app builds it; its bundle is not on the device yet.
    void RegisterBanner() {
        harness.GetRuntime().Templates().Register(
            std::string(NoticeManager::NoticeTemplate), [](engine::SceneObject& parent) {
                auto* object = engine::SceneObject::Create("Notice", &parent);
                object->AddComponent<engine::Image>();
                auto* banner = object->AddComponent<UINotice>();
                banner->waitTime = 1.0f;
                banner->textMessage =
                    object->AddComponent<Zavel::Common::UIComponents::UIText::UIText>();
                banner->animationPlayer =
                    object->AddComponent<Zavel::Common::Animation::AnimationPlayer>();
                banner->imageIcon =
                    engine::SceneObject::Create("Icon", object)->AddComponent<engine::Image>();
                return object;
            });
    }
    // The banner's bundles arrive with the downloaded content.
    void DeliverBannerTemplate() { TestSupport::ShelveNoticeBanner(shelf); }

    // The text on show, or "" while the banner is hidden.
    std::string Shown() const {
        const UINotice* banner = manager->Notice();
        if (!banner || banner->GetState() == UINotice::State::Hide) {
            return "";
        }
        return std::string(banner->textMessage.Get()->GetText());
    }

    engine::testing::Harness harness;
    TestSupport::BundleShelf shelf;
    NoticeManager* manager = nullptr;
};

// The banner waits for its bundle, not for its builder, and shows the content's pictures.
TEST_F(NoticeManagerTest, NoticesWaitForTheBannerThenShowInTurn) {
    manager->OpenRequest(MakeNotice(Type::ranking, "first"));
    manager->OpenRequest(MakeNotice(Type::exchange, "second"));
    harness.StepFrames(30);
    EXPECT_EQ(manager->Notice(), nullptr);

    DeliverBannerTemplate();
    ASSERT_TRUE(TestSupport::StepUntilLoaded(harness, [&] { return Shown() == "first"; }));
    const UINotice* banner = manager->Notice();
    const auto* base = banner->Owner().GetComponent<engine::Image>();
    ASSERT_TRUE(base->GetSprite());
    EXPECT_EQ(base->GetSprite()->name, "PanTelop01");
    ASSERT_TRUE(banner->imageIcon.Get()->GetSprite());
    EXPECT_EQ(banner->imageIcon.Get()->GetSprite()->name, "IcnTelopMission01");
    harness.StepFrames(50);
    EXPECT_EQ(Shown(), "first");  // stays for its wait time
    EXPECT_TRUE(harness.StepUntil([&] { return Shown() == "second"; }, 30));
    EXPECT_TRUE(harness.StepUntil([&] { return Shown().empty(); }, 90));
}

TEST_F(NoticeManagerTest, PauseHoldsTheNextNoticeUntilPlay) {
    DeliverBannerTemplate();
    manager->SetState(NoticeManager::State::Pause);
    manager->OpenRequest(MakeNotice(Type::mission, "m1"));
    manager->OpenRequest(MakeNotice(Type::mission, "m2"));  // a mission notice is queued already
    harness.StepFrames(30);
    EXPECT_EQ(Shown(), "");
    manager->SetState(NoticeManager::State::Play);
    EXPECT_TRUE(harness.StepUntil([&] { return Shown() == "m1"; }, 5));
    EXPECT_TRUE(harness.StepUntil([&] { return Shown().empty(); }, 90));
    harness.StepFrames(90);
    EXPECT_EQ(Shown(), "");
}

TEST_F(NoticeManagerTest, ExpiredNoticeIsSkippedAndTheNextFollowsAtOnce) {
    DeliverBannerTemplate();
    manager->OpenRequest(MakeNotice(Type::ranking, "old", "2020-01-01T00:00:00Z"));
    manager->OpenRequest(MakeNotice(Type::ranking, "new", "2999-01-01T00:00:00Z"));
    EXPECT_TRUE(harness.StepUntil([&] { return Shown() == "new"; }, 5));
}

// Expiry follows the server's clock, two hours ahead of the device's here: the first notice
// ran out an hour ago for the server although the device would still show it.
TEST_F(NoticeManagerTest, ExpiryFollowsTheServerClockNotTheDevice) {
    constexpr std::int64_t hour = 3'600'000;
    DeliverBannerTemplate();
    ServerAhead(2 * hour);
    manager->OpenRequest(MakeNotice(Type::ranking, "gone for the server", DeviceTimePlus(hour)));
    manager->OpenRequest(MakeNotice(Type::ranking, "still on", DeviceTimePlus(3 * hour)));
    EXPECT_TRUE(harness.StepUntil([&] { return Shown() == "still on"; }, 5));
}

// The banner's text goes through the game's text widget, which unescapes it.
TEST_F(NoticeManagerTest, TheTextIsUnescapedByTheTextWidget) {
    DeliverBannerTemplate();
    manager->OpenRequest(MakeNotice(Type::exchange, "two\\nlines"));
    EXPECT_TRUE(harness.StepUntil([&] { return Shown() == "two\nlines"; }, 5)) << Shown();
}

TEST_F(NoticeManagerTest, TapWhileStayingClosesOnTheNextFrame) {
    DeliverBannerTemplate();
    manager->OpenRequest(MakeNotice(Type::ranking, "tap me"));
    ASSERT_TRUE(harness.StepUntil(
        [&] { return manager->Notice() && manager->Notice()->GetState() == UINotice::State::Wait; },
        5));
    UINotice* banner = manager->Notice();
    engine::PointerEvent tap;
    banner->OnPointerClick(tap);
    EXPECT_EQ(banner->GetState(), UINotice::State::Close);
    harness.StepFrames(2);
    EXPECT_EQ(banner->GetState(), UINotice::State::Hide);
}

TEST_F(NoticeManagerTest, KeepsTheLastCheckTime) {
    manager->SetLastCheckDt(1'711'972'800);
    EXPECT_EQ(NoticeManager::Instance()->LastCheckDt(), 1'711'972'800);
}

}  // namespace
}  // namespace Zavel::Scenes::Common::Notice
