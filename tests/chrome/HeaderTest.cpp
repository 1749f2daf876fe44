/*
 * Checks the header, and the row of buttons outside it, against user data written to the shared
 * user manager. The header polls that data, so a test sets the user, then makes a header or steps
 * a frame, and only then reads hearts, texts and colours. The stamina animation and the gem
 * countdown are followed frame by frame at 60 frames a second. Shop requests go to a recording
 * object that the one test using it installs and removes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <algorithm>
#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ColorConstants.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Common/Header/HeaderOutsideButton.h"
#include "Scenes/Common/Header/HeaderShops.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "tests/chrome/ChromeFixture.h"

using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;
using Zavel::Scenes::Common::Header::Header;
using Zavel::Scenes::Common::Header::HeaderOutsideButton;
using Zavel::Scenes::Common::Header::HeaderShops;

namespace {

// Names the parts of the long Update call so that a test gives just those it needs. A field left
// out stays empty, and Update then keeps the value it had: setting only maxCoin to 2000 leaves the
// 500 coins in place.
struct User {
    std::optional<std::int32_t> level = std::nullopt;
    std::optional<std::int64_t> startExp = std::nullopt, nowExp = std::nullopt,
                                endExp = std::nullopt;
    std::optional<std::int64_t> coin = std::nullopt, gem = std::nullopt, maxCoin = std::nullopt;
    std::optional<std::int32_t> stamina = std::nullopt, staminaMax = std::nullopt;
    std::optional<std::int64_t> remaining = std::nullopt;
};

void SetUser(const User& u) {
    // The arguments go by position, so their order must match Update's. A coin or gem amount
    // brings a second amount of 0 with it; when the amount is left out, that second value is left
    // out too and nothing of the pair changes.
    Zavel::Common::User::UserManager::Instance().UserData()->Update(
        std::nullopt, std::nullopt, std::nullopt, u.level, u.startExp, u.nowExp, u.endExp, u.coin,
        u.coin ? std::optional<std::int64_t>(0) : std::nullopt, u.gem,
        u.gem ? std::optional<std::int64_t>(0) : std::nullopt, u.maxCoin, u.stamina, u.staminaMax,
        u.remaining, std::int64_t{0}, std::nullopt,
        Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress::initialized);
}

// Notes the shops in the order they are opened, so one comparison checks which button leads where
// and that no tap opened a second shop.
struct RecordingShops : HeaderShops {
    std::vector<std::string> opened;
    void OpenHeartTradeShopDialog() override { opened.push_back("heart"); }
    void OpenCoinTradeShopDialog() override { opened.push_back("coin"); }
    void OpenFuboGemShop() override { opened.push_back("gem"); }
};

struct HeaderTest : chrome_test::ChromeFixture {
    HeaderTest() {
        // `{1:00}` pads the seconds to two digits, so 125 seconds read "2:05" and not "2:5".
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_header_fubocoin_001", "{0}/{1}"},
            {"G_header_stamina_001", ""},
            {"G_header_stamina_002", "+{0}"},
            {"G_header_stamina_003", "{0}:{1:00}"},
        });
    }
    Header* Make() {
        return OnScreen<Header>(
            AssetPath(AssetBundleItem::Scenes__Common__Header__UITemplates__Header));
    }
    // Counts the active icons wherever they stand in the list; it does not show that they are the
    // first ones.
    static int HeartsShown(Header* header) {
        int shown = 0;
        for (const auto& heart : header->staminaIconList) {
            shown += heart->Owner().ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
};

}  // namespace

TEST_F(HeaderTest, StaminaShowsHeartsAndTheTimeToTheNextOrTheSurplus) {
    struct Case {
        int stamina, max;
        std::int64_t remaining;
        int hearts;
        const char* text;
    };
    // The remaining time is in milliseconds: 125000 is 2 minutes 5 seconds. 7 of 5 fills the five
    // hearts and leaves "+2", and 10010 of 5 is 10005 over but stops at "+9999". Exactly full
    // shows neither time nor surplus.
    const Case cases[] = {
        {3, 5, 125000, 3, "2:05"}, {7, 5, 0, 5, "+2"},       {10010, 5, 0, 5, "+9999"},
        {5, 5, 0, 5, ""},          {0, 5, 61000, 0, "1:01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamina);
        SetUser({.stamina = c.stamina, .staminaMax = c.max, .remaining = c.remaining});
        // Read within the frame of creation: the clock would move the time to the next heart.
        Header* header = Make();
        EXPECT_EQ(HeartsShown(header), c.hearts);
        EXPECT_EQ(header->staminaText->GetText(), c.text);
        engine::SceneObject::Destroy(&header->Owner());
        h.StepFrames(1);
    }
}

TEST_F(HeaderTest, APendingGemCostCountsDownOverHalfASecondInTheConsumeColour) {
    SetUser({.gem = 1000});
    Header* header = Make();
    EXPECT_EQ(header->fuboGemText->GetText(), "1000");
    // The user still owns 1000 gems; only the shown number moves, towards 1000 - 300 = 700.
    header->SetDiffFuboGemCount(-300, true);
    std::vector<std::int64_t> shown;
    // 36 frames are 0.6 s, a little more than the half second of the countdown, so the last number
    // read is the final one.
    for (int frame = 0; frame < 36; ++frame) {
        h.StepFrames(1);
        shown.push_back(std::stoll(header->fuboGemText->GetText()));
        if (frame == 0) {
            // The poll draws before the tween's first step, so the number moves a frame later.
            EXPECT_EQ(header->fuboGemText->GetColor(),
                      Zavel::Scenes::Common::ColorConstants::ConsumeItemColor);
        }
    }
    // Sorted when read backwards means the number never rises on its way down. Equal neighbours
    // pass, as rounding may show the same number twice.
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend()));
    EXPECT_EQ(shown.back(), 700);
    // Out-quart: most of the way after the first quarter of the time.
    EXPECT_LT(shown[1], 1000);
    // About 7 of the 30 frames of the tween have passed. Out-quart has then covered about 65
    // percent, near 804, while an even countdown would still be at 930.
    EXPECT_LT(shown[7], 850);

    // The purchase goes through: the stored amount drops to 700 and the pending cost to 0, so the
    // number stays and only the colour goes back to white.
    SetUser({.gem = 700});
    header->SetDiffFuboGemCount(0, false);
    h.StepFrames(1);
    EXPECT_EQ(header->fuboGemText->GetText(), "700");
    EXPECT_EQ(header->fuboGemText->GetColor(), engine::Color::White());
}

TEST_F(HeaderTest, ACoinCapChangeAloneRedrawsTheCoinText) {
    SetUser({.coin = 500, .maxCoin = 1000});
    Header* header = Make();
    EXPECT_EQ(header->fuboCoinText->GetText(), "500/1000");
    // The coin amount is left out and stays 500. The header must therefore watch the cap as well
    // as the amount, or it would go on showing 1000.
    SetUser({.maxCoin = 2000});
    h.StepFrames(1);
    EXPECT_EQ(header->fuboCoinText->GetText(), "500/2000");
}

TEST_F(HeaderTest, TheGaugeFillsByTheLevelsExperienceAndIsFullForAnEmptyLevel) {
    struct Case {
        std::int64_t start, now, end;
        float fill;
    };
    // 150 between 100 and 200 is 50 of 100, or 0.5. From 300 to 300 there is no span to divide by,
    // and the gauge counts as full. 0 of 80 is empty.
    for (const Case& c :
         {Case{100, 150, 200, 0.5f}, Case{300, 300, 300, 1.0f}, Case{0, 0, 80, 0}}) {
        SCOPED_TRACE(c.start);
        SetUser({.level = 3, .startExp = c.start, .nowExp = c.now, .endExp = c.end});
        Header* header = Make();
        EXPECT_FLOAT_EQ(header->levelExpGauge->FillAmount(), c.fill);
        EXPECT_EQ(header->levelText->GetText(), "3");
        engine::SceneObject::Destroy(&header->Owner());
        h.StepFrames(1);
    }
}

TEST_F(HeaderTest, TheSpentHeartPlaysAndTheCallbackComesAFifthOfASecondAfterItsClip) {
    SetUser({.stamina = 4, .staminaMax = 5, .remaining = 100000});
    Header* header = Make();
    // The heart spent is the one just after those left: with 4 left it is the fifth icon, index 4.
    EXPECT_EQ(HeartsShown(header), 4);
    // Stays at -1 if the callback never comes, which then fails the time check at the end.
    double calledAt = -1;
    double started = engine::Time::ScaledTime();
    header->PlayStaminaAnimation([&] { calledAt = engine::Time::ScaledTime() - started; });
    // Right after the call the old text still stands, 100 seconds as "1:40". The extra heart and
    // the empty text come with the next frame.
    EXPECT_EQ(header->staminaText->GetText(), "1:40");
    h.StepFrames(1);
    EXPECT_EQ(HeartsShown(header), 5);
    EXPECT_EQ(header->staminaText->GetText(), "") << "the spent heart fills the row again";
    EXPECT_TRUE(header->staminaIconList[4]->IsPlay());
    h.StepFrames(60);
    // The clip runs 0.4 s, then 0.3 s pass.
    EXPECT_NEAR(calledAt, 0.7, 0.05);
}

// A start's answer lowers the stamina before the header has drawn it: the next frame hides the
// heart the animation plays, and the scene change that waits on the callback must still come.
TEST_F(HeaderTest, AHeartTheAnswersStaminaHidesStillFinishes) {
    SetUser({.stamina = 3, .staminaMax = 5, .remaining = 100000});
    Header* header = Make();
    h.StepFrames(1);
    // Lowered before the animation starts, so the spent heart is the third icon, index 2, which is
    // still on screen from the last draw.
    SetUser({.stamina = 2, .staminaMax = 5, .remaining = 100000});
    int called = 0;
    header->PlayStaminaAnimation([&] { ++called; });
    // One second, well past the 0.7 s of clip and pause, so a second call of the callback would
    // show in the count.
    h.StepFrames(60);
    EXPECT_EQ(HeartsShown(header), 3) << "the answer's two and the spent one";
    EXPECT_EQ(called, 1);
}

TEST_F(HeaderTest, TheSpentHeartIsClampedToTheIconsAndNoIconStillFinishes) {
    // Stamina 8 would point past the five icons, so the last one, index 4, plays in its place.
    SetUser({.stamina = 8, .staminaMax = 9, .remaining = 100000});
    Header* withFive = Make();
    int called = 0;
    withFive->PlayStaminaAnimation([&] { ++called; });
    h.StepFrames(1);
    EXPECT_TRUE(withFive->staminaIconList[4]->IsPlay());
    h.StepFrames(60);
    EXPECT_EQ(called, 1);

    // `called` already stands at 1 from the first header, so the callback of this one has to bring
    // it to 2.
    Header* bare = Make();
    bare->staminaIconList.clear();
    bare->PlayStaminaAnimation([&] { ++called; });
    // 15 frames are 0.25 s, short of the 0.3 s pause. Ten more make about 0.42 s, so the pause
    // holds even when there is no clip to wait for.
    h.StepFrames(15);
    EXPECT_EQ(called, 1);
    h.StepFrames(10);
    EXPECT_EQ(called, 2) << "0.3 s after, with no heart to play";
}

TEST_F(HeaderTest, PlusButtonsOpenTheirShops) {
    auto shops = std::make_shared<RecordingShops>();
    // The shops are a global, so the test puts null back at its end to keep its recorder out of
    // later tests.
    HeaderShops::Set(shops);
    Make();
    h.StepFrames(1);
    // Heart, coin and gem plus buttons (the header is at the top of the screen).
    for (const engine::Vec2 at :
         {engine::Vec2{306, 1098}, engine::Vec2{520, 1098}, engine::Vec2{520, 1050}}) {
        Tap(at, chrome_test::kReleaseFrames);
    }
    EXPECT_EQ(shops->opened, (std::vector<std::string>{"heart", "coin", "gem"}));
    HeaderShops::Set(nullptr);
}

TEST_F(HeaderTest, TheOutsideRowClosesUpShownGroupsAndCountsPresents) {
    auto* row = OnScreen<HeaderOutsideButton>(
        AssetPath(AssetBundleItem::Scenes__Common__Header__UITemplates__HeaderOutsideButton));
    // Read before Initialize, which moves the groups: these are the places the template gives
    // them.
    const engine::Vec3 slot0 = row->infomationGroup->GetTransform().LocalPosition();
    const engine::Vec3 slot1 = row->presentBoxGroup->GetTransform().LocalPosition();
    // With the information group hidden, the present box moves up into its slot and the settings
    // move into the present box's.
    row->Initialize(false, false, true, 3, true, true, [] {});
    EXPECT_FALSE(row->infomationGroup->ActiveSelf());
    EXPECT_EQ(row->presentBoxGroup->GetTransform().LocalPosition().y, slot0.y);
    EXPECT_EQ(row->settingGroup->GetTransform().LocalPosition().y, slot1.y);
    // Showing the group again must send the present box back to slot 1, so the places have to come
    // from the original slots and not from where the groups stand now.
    row->SetInfomationButtonEnable(true);
    EXPECT_EQ(row->presentBoxGroup->GetTransform().LocalPosition().y, slot1.y);

    struct Case {
        int count;
        bool mark;
        const char* text;
    };
    // No presents hide the mark although the text still reads "0"; 99 is shown as it is and 100 is
    // the first to read "99+".
    for (const Case& c : {Case{0, false, "0"}, Case{99, true, "99"}, Case{100, true, "99+"}}) {
        SCOPED_TRACE(c.count);
        row->SetPresentCount(c.count);
        EXPECT_EQ(row->presentNewIcon->ActiveSelf(), c.mark);
        EXPECT_EQ(row->presentBoxCountText->GetText(), c.text);
    }
}
