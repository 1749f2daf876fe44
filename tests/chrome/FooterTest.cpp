/*
 * Drives the footer bar and the footer menu through taps at screen points and checks the badges,
 * rows and texts they show. The menu's outgoing requests end in a recording object that notes each
 * one and keeps the callback handed over, so a test plays the popup's close or the scene's return
 * itself. Badge counts reach the menu through the shared user manager, and server log messages are
 * collected in the fixture. The destinations and the log sender are globals: the fixture sets them
 * before a test body and clears them after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/Error/ServerLog.h"
#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIPageScrollRect/UIPageScrollRect.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Common/Footer/FooterMenu.h"
#include "Scenes/Common/Footer/FooterMenuDestinations.h"
#include "Scenes/Common/Footer/PickupRanking.h"
#include "Scenes/Information/UIRotationBanner.h"
#include "Scenes/Information/UIRotationBannerList.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"
#include "tests/support/bundle_shelf.h"

using Zavel::Common::Error::ServerLog;
using Zavel::Common::Network::Http::Protocol::Data::FooterMenuData;
using Zavel::Common::Network::Http::Protocol::Data::RankingCharaRankData;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;
using Zavel::Scenes::Common::Footer::Footer;
using Zavel::Scenes::Common::Footer::FooterMenu;
using Zavel::Scenes::Common::Footer::FooterMenuDestinations;
using Zavel::Scenes::Common::Footer::PickupRanking;
using BadgeType = Zavel::Common::User::Data::BadgeData::BadgeType;
using chrome_test::CentreOf;
using chrome_test::kReleaseFrames;

namespace {

// Screen points of the footer's buttons at the bottom of a screen.
constexpr engine::Vec2 kFooterLeft{90, 50};
// Both points are tapped whether or not a button is shown there, so a hidden button is also proved
// to ignore the tap.
constexpr engine::Vec2 kFooterCenter{320, 50};

// While installed, it answers the menu's requests by adding a word to `asked` instead of opening
// anything. The callbacks it keeps run only when a test calls them, which lets the test pick the
// moment and the argument.
struct RecordingDestinations : FooterMenuDestinations {
    std::vector<std::string> asked;
    // Takes the mission count left when the popup closes: the menu turns 120 into "99+" and hides
    // the badge on 0.
    std::function<void(int)> missionClose;
    // Shared by the ranking and exchange requests. The later request replaces the earlier
    // callback, so a test has to run it before it asks for the next scene.
    std::function<void()> returnAction;
    void OpenMissionPopup(std::function<void(int)> onClose) override {
        asked.push_back("mission");
        missionClose = std::move(onClose);
    }
    void LoadRankingScene(std::function<void()> sceneReturnAction) override {
        asked.push_back("ranking");
        returnAction = std::move(sceneReturnAction);
    }
    void LoadExchangeScene(std::function<void()> sceneReturnAction) override {
        asked.push_back("exchange");
        returnAction = std::move(sceneReturnAction);
    }
    // Keeps only the number of notices. Opening a menu with default data already leaves "banner 0"
    // in `asked`, and the tests that count requests include that entry.
    void StartRotationBanner(engine::SceneObject&,
                             const std::vector<InformationData>& informationList) override {
        asked.push_back("banner " + std::to_string(informationList.size()));
    }
};

// Writes to the shared user manager, not to a menu. The tests call it before Open, so the menu
// finds the counts when it is built.
void SetBadges(const Zavel::Common::Json::OrderedMap<BadgeType, std::string>& badges) {
    Zavel::Common::User::UserManager::Instance().BadgeData()->Update(badges);
}

struct FooterTest : chrome_test::ChromeFixture {
    FooterTest() {
        // `{0}` takes the rank, so rank 3 reads "3位"; the second text is what the tests expect for
        // a rank of 0 or -1.
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_ranking_dialog_0014", "{0}位"},
            {"G_ranking_dialog_0026", "未参加"},
        });
        FooterMenuDestinations::Set(destinations);
        // The lambda keeps this fixture's address in a global, so the sender must be cleared
        // before `reports` goes away.
        ServerLog::SetSender(
            [this](const ServerLog::Request& report) { reports.push_back(report.message); });
        // With the menu's template on the shelf, Open can return a menu that the test uses on its
        // very next line, with no load to wait for.
        ShelveTemplate(
            shelf, AssetPath(AssetBundleItem::Scenes__Common__FooterMenu__UITemplates__FooterMenu));
    }
    // Runs while the members still exist, so the sender is gone before the vector it writes to.
    // Uninstall is called after each test, also after those that never installed recording loads.
    ~FooterTest() override {
        FooterMenuDestinations::Set(nullptr);
        ServerLog::SetSender(nullptr);
        chrome_test::RecordingLoads::Uninstall();
    }

    // Each of the three callbacks has its own counter, so a test can tell a return from a menu
    // press or a header update.
    FooterMenu* Open(const FooterMenuData& data = {}) {
        return FooterMenu::Open(
            data, [this] { ++returns; }, [this] { ++menuPresses; }, [this] { ++headerUpdates; });
    }
    // Taps at the menu button's point as it is now (the popup canvas draws in screen points),
    // and waits out the release clip.
    void TapButton(const engine::Ref<Zavel::Common::UIComponents::UIButton>& button) {
        Tap(CentreOf(button->Owner()), kReleaseFrames);
    }
    // The text is compared for a hidden badge too: a count of 0 hides the badge, yet its text
    // still reads "0".
    static void ExpectBadge(const engine::Ref<engine::SceneObject>& badge,
                            const engine::Ref<Zavel::Common::UIComponents::UIText::UIText>& text,
                            bool shown, const std::string& count) {
        EXPECT_EQ(badge->ActiveSelf(), shown);
        EXPECT_EQ(text->GetText(), count);
    }

    Zavel::TestSupport::BundleShelf shelf;
    // Made by the member initialiser, so it exists when the constructor body passes it to Set. The
    // fixture keeps its own pointer to read `asked` and to run the stored callbacks.
    std::shared_ptr<RecordingDestinations> destinations = std::make_shared<RecordingDestinations>();
    std::vector<std::string> reports;
    int returns = 0, menuPresses = 0, headerUpdates = 0;
};

}  // namespace

// A null action hides its button. In the case {true, false} the left button is active and its tap
// counts 1, while the centre button is inactive and its tap counts 0.
TEST_F(FooterTest, AFooterShowsOnlyTheButtonsGivenAnActionAndTheyAct) {
    struct Case {
        bool left, center;
    };
    for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << c.left << c.center);
        // Installed anew in each pass, so the template request waits in this pass's recorder until
        // it is released.
        auto loads = chrome_test::RecordingLoads::Install();
        int lefts = 0, centers = 0;
        Footer* footer = nullptr;
        Footer::Create(
            nullptr, [&](Footer* made) { footer = made; },
            c.left ? std::function<void()>([&] { ++lefts; }) : nullptr,
            c.center ? std::function<void()>([&] { ++centers; }) : nullptr);
        EXPECT_EQ(footer, nullptr) << "the template arrives later";
        // Release is given part of the path and must find a waiting request. Both asserts stop the
        // test before a null footer is used.
        ASSERT_TRUE(loads->Release("Footer/UITemplates/Footer"));
        ASSERT_NE(footer, nullptr);
        // Create is given no parent, so the footer is hung under the screen here before its
        // buttons can be tapped at screen points.
        footer->Owner().SetParent(&Screen(), false);
        h.StepFrames(1);
        EXPECT_EQ(footer->leftButton->Owner().ActiveSelf(), c.left);
        EXPECT_EQ(footer->centerButton->Owner().ActiveSelf(), c.center);
        Tap(kFooterLeft, kReleaseFrames);
        Tap(kFooterCenter, kReleaseFrames);
        EXPECT_EQ(lefts, c.left ? 1 : 0);
        EXPECT_EQ(centers, c.center ? 1 : 0);
        // Removed at the end of the pass, so the next pass's taps meet only the footer made there.
        engine::SceneObject::Destroy(&footer->Owner());
        h.StepFrames(1);
    }
}

// A failed load still answers: the callback comes with null and the checker finishes, so a caller
// that waits on either one is not left hanging.
TEST_F(FooterTest, AMissingFooterTemplateDeliversNothing) {
    auto loads = chrome_test::RecordingLoads::Install();
    loads->missing.insert(AssetPath(AssetBundleItem::Scenes__Common__Footer__UITemplates__Footer));
    Zavel::Common::Utility::LoadChecker checker;
    // Needed beside `footer`, because a null footer alone does not tell a null delivery from a
    // callback that never came.
    bool called = false;
    Footer* footer = nullptr;
    Footer::Create(
        &checker,
        [&](Footer* made) {
            called = true;
            footer = made;
        },
        [] {}, nullptr);
    // The load counts as open as soon as Create returns, so a wait on the checker cannot end
    // before the template has answered.
    EXPECT_FALSE(checker.IsFinish());
    loads->ReleaseAll();
    EXPECT_TRUE(called);
    EXPECT_EQ(footer, nullptr);
    EXPECT_TRUE(checker.IsFinish());
}

// 0 hides the badge, 1 and 99 appear as written, and 100 is the first count cut to "99+".
TEST_F(FooterTest, BadgesShowTheirCountsAndOverNinetyNineAsNinetyNinePlus) {
    SetBadges({{BadgeType::mission, "0"},
               {BadgeType::collection, "99"},
               {BadgeType::friend_, "100"},
               {BadgeType::profile, "1"}});
    FooterMenu* menu = Open();
    ExpectBadge(menu->missionNewBadge, menu->missionNewCountText, false, "0");
    ExpectBadge(menu->collectionNewBadge, menu->collectionNewCountText, true, "99");
    ExpectBadge(menu->friendNewBadge, menu->friendNewCountText, true, "99+");
    ExpectBadge(menu->profileNewBadge, menu->profileNewCountText, true, "1");
    // Opening the menu asks for the banner strip and nothing else, whatever the badges say.
    EXPECT_EQ(destinations->asked, std::vector<std::string>{"banner 0"});
}

// Presents and information leave the menu button's badge off even above zero, while a count of 1
// in any one of the four menu types turns it on.
TEST_F(FooterTest, OnlyTheMenuCountsShowTheMenuButtonsBadge) {
    SetBadges({{BadgeType::presentbox, "3"}, {BadgeType::information, "2"}});
    EXPECT_FALSE(FooterMenu::IsShowBadgeIcon());
    for (const BadgeType type :
         {BadgeType::mission, BadgeType::collection, BadgeType::friend_, BadgeType::profile}) {
        // Drops the counts set before, so a true answer can come only from the one type set next.
        Zavel::Common::User::UserManager::Reset();
        SetBadges({{type, "1"}});
        EXPECT_TRUE(FooterMenu::IsShowBadgeIcon()) << static_cast<int>(type);
    }
}

// Rows follow the order of the list, not the size of the rank: chara_a goes to the first row
// although its rank is -1. Ranks -1 and 0 both read as not taking part, and 1 is the first rank
// shown as a number.
TEST_F(FooterTest, ThePickupRankingFillsItsRowsByRank) {
    auto loads = chrome_test::RecordingLoads::Install();
    FooterMenuData data;
    data.rankingCharaRankList = {{"chara_a", -1}, {"chara_b", 0}, {"chara_c", 1}};
    PickupRanking& ranking = *Open(data)->pickupRanking;
    EXPECT_TRUE(ranking.Owner().ActiveSelf());
    EXPECT_EQ(ranking.ranking1RankText->GetText(), "未参加");
    EXPECT_EQ(ranking.ranking2RankText->GetText(), "未参加");
    EXPECT_EQ(ranking.ranking3RankText->GetText(), "1位");
    // The icons are asked for in row order, also for the characters without a rank.
    EXPECT_EQ(loads->PendingPaths(),
              (std::vector<std::string>{"Ids/Character/chara_a/ranking_icon_chara_a",
                                        "Ids/Character/chara_b/ranking_icon_chara_b",
                                        "Ids/Character/chara_c/ranking_icon_chara_c"}));
    // The recorder looks at this set on release, so a path marked after its request was made still
    // fails to load.
    loads->missing.insert("Ids/Character/chara_b/ranking_icon_chara_b");
    loads->ReleaseAll();
    ASSERT_NE(ranking.ranking1CharaIcon->GetSprite(), nullptr);
    EXPECT_EQ(ranking.ranking1CharaIcon->GetSprite()->name,
              "Ids/Character/chara_a/ranking_icon_chara_a");
    EXPECT_EQ(ranking.ranking2CharaIcon->GetSprite(), nullptr) << "a missing icon stays empty";
    // Neither a row without a rank nor a missing icon is worth a server log message.
    EXPECT_TRUE(reports.empty());
}

// Rank 12 stands above rank 3 because the list has them in that order. The third row loses its
// text and its icon together, and no icon has to arrive for the rows to be right.
TEST_F(FooterTest, TwoRankingsHideTheThirdRow) {
    chrome_test::RecordingLoads::Install();
    FooterMenuData data;
    data.rankingCharaRankList = {{"chara_a", 12}, {"chara_b", 3}};
    PickupRanking& ranking = *Open(data)->pickupRanking;
    EXPECT_EQ(ranking.ranking1RankText->GetText(), "12位");
    EXPECT_EQ(ranking.ranking2RankText->GetText(), "3位");
    EXPECT_TRUE(ranking.ranking2CharaIcon->Owner().ActiveSelf());
    EXPECT_FALSE(ranking.ranking3RankText->Owner().ActiveSelf());
    EXPECT_FALSE(ranking.ranking3CharaIcon->Owner().ActiveSelf());
}

// Four entries are one more than there are rows. None is filled, not even from the first three
// entries, and no icon is requested.
TEST_F(FooterTest, FourRankingsAreReportedOncePerRunAndFillNoRow) {
    auto loads = chrome_test::RecordingLoads::Install();
    FooterMenuData data;
    data.rankingCharaRankList = {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    // The first menu is destroyed before the second opens, so the single report shows that the
    // memory of having reported outlives a menu.
    for (int opening = 0; opening < 2; ++opening) {
        FooterMenu* menu = Open(data);
        EXPECT_EQ(menu->pickupRanking->ranking1RankText->GetText(), "");
        engine::SceneObject::Destroy(&menu->Owner());
        h.StepFrames(1);
    }
    EXPECT_EQ(reports, std::vector<std::string>{
                           "サーバから受信したピックアップランキング件数が3件以上ある"});
    EXPECT_TRUE(loads->PendingPaths().empty());
}

TEST_F(FooterTest, TheMissionButtonIsDeadWhileTheMenuSlidesIn) {
    SetBadges({{BadgeType::mission, "4"}});
    FooterMenu* menu = Open();
    // The panel slides in over 0.25 s: tap the button where it is on the way.
    h.StepFrames(10);
    // Ten frames at 60 a second are about 0.17 s, so the slide is still under way. The player must
    // still be running after this tap, or the tap would prove nothing about the slide.
    TapButton(menu->missionButton);
    EXPECT_TRUE(menu->animationPlayer->IsPlay());
    EXPECT_EQ(destinations->asked, std::vector<std::string>{"banner 0"});

    // The frames spent on the first tap have let the slide end, so the same button now adds one
    // request after the banner's.
    TapButton(menu->missionButton);
    ASSERT_EQ(destinations->asked.size(), 2u);
    EXPECT_EQ(destinations->asked.back(), "mission");
    // Plays the popup closing with 120 missions left. The badge is redrawn without reopening the
    // menu, and the header is told once.
    destinations->missionClose(120);
    ExpectBadge(menu->missionNewBadge, menu->missionNewCountText, true, "99+");
    EXPECT_EQ(headerUpdates, 1);
    destinations->missionClose(0);
    ExpectBadge(menu->missionNewBadge, menu->missionNewCountText, false, "0");
}

// Both scenes get a callback that leads to the return action given to Open, hence two returns. The
// menu stays active and its own button's action does not run.
TEST_F(FooterTest, RankingAndExchangeLeaveTheMenuOpenWithTheWayBack) {
    FooterMenu* menu = Open();
    // Twenty frames are about 0.33 s, past the 0.25 s slide, so the buttons take taps.
    h.StepFrames(20);
    TapButton(menu->rankingButton);
    ASSERT_EQ(destinations->asked.back(), "ranking");
    // Must run before the next tap, since the exchange request overwrites this callback.
    destinations->returnAction();
    TapButton(menu->exchangeStageButton);
    ASSERT_EQ(destinations->asked.back(), "exchange");
    destinations->returnAction();
    EXPECT_EQ(returns, 2);
    EXPECT_TRUE(menu->Owner().ActiveSelf());
    EXPECT_EQ(menuPresses, 0);
}

TEST_F(FooterTest, TheMenuButtonRunsItsActionAtOnceAndClosesAfterTheClip) {
    // A Ref, unlike a raw pointer, turns false once its object is destroyed, so it can still be
    // asked after the menu has closed.
    engine::Ref<FooterMenu> menu = Open();
    h.StepFrames(20);
    // A plain tap without the wait of TapButton: stepping frame by frame stops at the moment the
    // action has run and the menu still exists.
    h.Tap(0, CentreOf(menu->menuButton->Owner()));
    ASSERT_TRUE(h.StepUntil([&] { return menuPresses == 1; }, kReleaseFrames));
    EXPECT_TRUE(menu) << "the closing clip runs first";
    h.StepFrames(20);
    EXPECT_FALSE(menu);
}

// The app's own banner strip in the footer: the footer's notices as they come, turning on their
// own only with two or more, and arrows that do nothing without.
TEST_F(FooterTest, TheBannerStripTurnsTheFootersNoticesOnlyWithTwoOrMore) {
    struct Case {
        int notices;
        bool scrolls;
        int pageAfterTwelveSeconds;
        int pageAfterAnArrow;
    };
    // Takes away the recording destinations set by the fixture, which would only note "banner N"
    // and build no strip.
    FooterMenuDestinations::Set(nullptr);
    // With three notices the strip goes from page 0 to 1 by itself and the arrow takes it to 2.
    // With none or one it stays on page 0 both times.
    for (const Case& c : {Case{0, false, 0, 0}, Case{1, false, 0, 0}, Case{3, true, 1, 2}}) {
        SCOPED_TRACE(c.notices);
        FooterMenuData data;
        for (int i = 0; i < c.notices; ++i) {
            data.informationList.push_back({});
            data.informationList.back().informationId = "n" + std::to_string(i);
            data.informationList.back().bannerImgId = "banner.png";
        }
        FooterMenu* menu = Open(data);
        auto* strip =
            menu->rotationBanner->GetComponent<Zavel::Scenes::Information::UIRotationBannerList>();
        ASSERT_NE(strip, nullptr);
        // Each notice has its banner and its pager mark, also a single notice that cannot turn.
        EXPECT_EQ(static_cast<int>(strip->Banners().size()), c.notices);
        EXPECT_EQ(static_cast<int>(strip->PagerIndexImages().size()), c.notices);
        EXPECT_EQ(strip->bannerScroll->Enabled(), c.scrolls);
        // Twelve seconds at 60 frames a second, enough for exactly one automatic turn in the case
        // that scrolls.
        h.StepFrames(60 * 12);
        EXPECT_EQ(strip->CurrentPageNum(), c.pageAfterTwelveSeconds);
        TapButton(strip->rightPageButton);
        // Gives the turn started by the arrow a second to finish before the page number is read.
        h.StepFrames(60);
        EXPECT_EQ(strip->CurrentPageNum(), c.pageAfterAnArrow);
        engine::SceneObject::Destroy(&menu->Owner());
        h.StepFrames(2);
    }
}
