// The settings pages in the app against the local server, opened and left by taps: the
// volumes and when they are stored, the terms, the help list, the balance, the rights page,
// and the menu's lock around a page that is still on its way.
#include <gtest/gtest.h>

#include <string>

#include "Common/SavePrefs/SavePrefs.h"
#include "Common/Sounds/SoundVolume.h"
#include "Common/UIComponents/UIToggleButton/UIToggleButton.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Tutorial/TutorialPopup.h"
#include "Scenes/Setting/Balance/BalanceController.h"
#include "Scenes/Setting/Contract/ContractController.h"
#include "Scenes/Setting/HelpMenu/HelpMenuController.h"
#include "Scenes/Setting/HelpMenu/UIHelpMenuListItem.h"
#include "Scenes/Setting/PushNotice/PushNoticeController.h"
#include "Scenes/Setting/Rights/RightsController.h"
#include "Scenes/Setting/Sound/SoundSettingController.h"
#include "tests/network/SettingAppFixture.h"

namespace Zavel::Scenes::Setting {
namespace {

using Menu::UISettingMenuView;
using Zavel::Common::SavePrefs::SaveKey;
using Zavel::Common::SavePrefs::SavePrefs;
using Zavel::Common::Sounds::SoundVolume;

class SettingPagesTest : public Zavel::TestSupport::SettingAppFixture {
protected:
    // The stored volumes are reached through static calls, not through this fixture, so a record
    // could be left from elsewhere. It is deleted before the settings open, and a test that finds
    // one later knows it was written during its own run.
    SettingPagesTest() {
        SavePrefs::DeleteKey(SaveKey::SoundVolume);
        OpenSettings();
    }
    // False when the view does not turn up in time, so callers assert on it before they look for
    // the page. The null check guards the read of the type.
    bool PumpUntilView(SettingViewType type) {
        return Zavel::TestSupport::StepUntilLoaded(harness, [this, type] {
            return Settings()->CurrentView() && Settings()->CurrentView()->GetViewType() == type;
        });
    }
    // Reads the store afresh on each call and is empty while no record exists; check it before
    // dereferencing.
    static std::optional<SoundVolume> Saved() {
        return SavePrefs::Get<SoundVolume>(SaveKey::SoundVolume);
    }
    void TapButton(const engine::Ref<Zavel::Common::UIComponents::UIButton>& button) {
        Tap(ScreenCentreOf(button->Owner()));
    }
};

// All pages are visited in one session, so each case also needs the one before to have given the
// menu back. A page that kept the lock would make the next tap do nothing and fail the wait for
// its view.
TEST_F(SettingPagesTest, EveryPageOpensUnderItsTitleAndBackReturnsToAFreeMenu) {
    struct Case {
        engine::Ref<Item> UISettingMenuView::*item;
        SettingViewType type;
        const char* title;
        const char* request;  // null: none
    };
    const Case cases[] = {
        {&UISettingMenuView::soundSettingItem, SettingViewType::Sound, "G_setting_title_005",
         nullptr},
        {&UISettingMenuView::helpMenuItem, SettingViewType::HelpMenu, "G_setting_title_003",
         "tutorial/guide"},
        {&UISettingMenuView::balanceItem, SettingViewType::Balance, "G_setting_title_013", nullptr},
        {&UISettingMenuView::contractItem, SettingViewType::Contract, "G_setting_title_014",
         "license/info"},
        {&UISettingMenuView::rightsItem, SettingViewType::Rights, "G_setting_title_015", nullptr},
        {&UISettingMenuView::pushNoticeItem, SettingViewType::PushNotice, "G_setting_title_006",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TapItem(c.item);
        if (c.request) {
            // Waiting for the log entry proves that the page asked the server; seeing the view
            // alone would not.
            ASSERT_TRUE(Pump([&] { return !server.Log().EntriesFor(c.request).empty(); }));
        }
        ASSERT_TRUE(PumpUntilView(c.type));
        EXPECT_EQ(TitleBar(), Message(c.title));
        EXPECT_FALSE(MenuView()->Owner().ActiveSelf()) << "the page replaces the menu";
        // The menu alone makes a depth of 1, and an open page adds one.
        EXPECT_EQ(Settings()->StackDepth(), 2u);
        TapBack();
        EXPECT_EQ(Settings()->CurrentView(), MenuView());
        EXPECT_TRUE(MenuView()->Owner().ActiveSelf());
        EXPECT_EQ(TitleBar(), Message("G_setting_title_001"));
        EXPECT_FALSE(MenuView()->IsExecuting());
        EXPECT_EQ(returns, 0) << "back on a page stays in the scene";
    }
}

TEST_F(SettingPagesTest, ATapWhileAPageIsOnItsWayDoesNothing) {
    // The fault must be set before the tap, since the delay is what holds the page back long
    // enough for the other taps to fall in between.
    SetFault("license/info*1=delay:0.3");
    const std::size_t logged = server.Log().Size();
    TapItem(&UISettingMenuView::contractItem);
    // One more entry in the log means the server has the request. The taps that follow therefore
    // come while the page is still waiting for its answer.
    ASSERT_TRUE(PumpUntilLogged(logged + 1));
    TapItem(&UISettingMenuView::balanceItem);
    TapItem(&UISettingMenuView::helpMenuItem);
    ASSERT_TRUE(PumpUntilView(SettingViewType::Contract));
    // Checked only after the terms page has arrived, by when a tap that got through would have
    // left its trace: a balance page, or a logged request for the help list.
    EXPECT_EQ(Find<Balance::BalanceController>(), nullptr);
    EXPECT_TRUE(server.Log().EntriesFor("tutorial/guide").empty());
}

// Both paths run on the same menu, so the second round works only if the first failure released
// it.
TEST_F(SettingPagesTest, AFailedTermsOrHelpRequestLeavesTheMenuFree) {
    for (const char* path : {"license/info", "tutorial/guide"}) {
        SCOPED_TRACE(path);
        SetFault(std::string(path) + "*1=error:SHOW_MESSAGE:E1:refused");
        // The path is made a string for the comparison, because two plain character pointers would
        // be compared by address and not by text.
        TapItem(std::string(path) == "license/info" ? &UISettingMenuView::contractItem
                                                    : &UISettingMenuView::helpMenuItem);
        ASSERT_TRUE(Pump([] { return DialogCount() > 0; })) << "the pipeline's own dialog";
        Tap(kOk);
        harness.StepFrames(5);
        EXPECT_EQ(Settings()->CurrentView(), MenuView());
        EXPECT_FALSE(MenuView()->IsExecuting());
    }
}

// The label shows tenths of the stored value: 7 stands for 0.7. Three presses take the music from
// 7 to 10 and the fourth is ignored; seven take the voice from 7 to 0 and the eighth is ignored.
// The effects are left alone to show that the controls do not touch each other.
TEST_F(SettingPagesTest, VolumesStepWithinTheirBoundsAndAreStoredOnBack) {
    TapItem(&UISettingMenuView::soundSettingItem);
    ASSERT_TRUE(PumpUntilView(SettingViewType::Sound));
    auto* view = Find<Sound::UISoundSetting>();
    ASSERT_NE(view, nullptr);
    for (const auto* control : {view->bgm.Get(), view->se.Get(), view->voice.Get()}) {
        EXPECT_EQ(control->itemText->GetViewText(), "7") << "the default without a saved record";
        EXPECT_FLOAT_EQ(control->gaugeBar->FillAmount(), 0.7f);
    }
    for (int i = 0; i < 4; ++i) {
        TapButton(view->bgm->plusButton);
    }
    EXPECT_EQ(view->bgm->itemText->GetViewText(), "10") << "the fourth press does nothing";
    EXPECT_FLOAT_EQ(view->bgm->gaugeBar->FillAmount(), 1.0f);
    for (int i = 0; i < 8; ++i) {
        TapButton(view->voice->minusButton);
    }
    EXPECT_EQ(view->voice->itemText->GetViewText(), "0");
    EXPECT_EQ(view->se->itemText->GetViewText(), "7");
    EXPECT_FALSE(Saved()) << "heard at once, stored only when the page goes";

    TapBack();
    // An assertion and not an expectation, because the lines below dereference the result.
    ASSERT_TRUE(Saved());
    EXPECT_FLOAT_EQ(Saved()->BGM, 1.0f);
    EXPECT_FLOAT_EQ(Saved()->SE, 0.7f);
    EXPECT_FLOAT_EQ(Saved()->Voice, 0.0f);

    TapItem(&UISettingMenuView::soundSettingItem);
    ASSERT_TRUE(PumpUntilView(SettingViewType::Sound));
    // The page is looked up again, since the earlier pointer belongs to the visit that has ended.
    EXPECT_EQ(Find<Sound::UISoundSetting>()->bgm->itemText->GetViewText(), "10")
        << "a new visit reads what was stored";
}

TEST_F(SettingPagesTest, VolumesAreStoredWhenTheAppPausesOrThePageGoesWithTheScene) {
    TapItem(&UISettingMenuView::soundSettingItem);
    ASSERT_TRUE(PumpUntilView(SettingViewType::Sound));
    auto* view = Find<Sound::UISoundSetting>();
    TapButton(view->se->minusButton);
    harness.GetRuntime().SetApplicationPaused(true);
    harness.StepFrames(1);
    // Resumed before the check, so the next press reaches a running app.
    harness.GetRuntime().SetApplicationPaused(false);
    ASSERT_TRUE(Saved()) << "a pause stores the volumes";
    EXPECT_FLOAT_EQ(Saved()->SE, 0.6f);

    TapButton(view->se->minusButton);
    // The scene is loaded directly and no back tap is made, so the page gets no ordinary closing.
    SceneManager::Instance()->LoadScene(SceneBuildIndex::AreaMap);
    ASSERT_TRUE(StepUntilScene(SceneBuildIndex::AreaMap));
    ASSERT_TRUE(Saved());
    EXPECT_FLOAT_EQ(Saved()->SE, 0.5f) << "leaving with the scene stores them too";
}

// The two buttons must stay opposites, and the page's status and the mask over the details must
// follow them, with the mask shown while the switch is off. The steps end on off, so finding it on
// after reopening shows that the choice was not carried over.
TEST_F(SettingPagesTest, ThePushSwitchActsAsAPairAndIsOnAgainAtTheNextOpening) {
    using PushNotice::PushNotificationType;
    TapItem(&UISettingMenuView::pushNoticeItem);
    ASSERT_TRUE(PumpUntilView(SettingViewType::PushNotice));
    auto* page = Find<PushNotice::PushNoticeController>();
    // This reference is good only until the back tap; after reopening, the page is found anew.
    auto& item = *page->generalNotification;
    EXPECT_EQ(item.titleLabelText->GetViewText(), Message("G_setting_push_001"));
    struct Step {
        engine::Ref<Zavel::Common::UIComponents::UIToggleButton> PushNotice::UINotificationItem::*
            tap;
        bool on;  // afterwards
    };
    const Step steps[] = {
        {&PushNotice::UINotificationItem::onButton, true},  // the selected half: no change
        {&PushNotice::UINotificationItem::offButton, false},
        {&PushNotice::UINotificationItem::offButton, false},
        {&PushNotice::UINotificationItem::onButton, true},
        {&PushNotice::UINotificationItem::offButton, false},
    };
    for (const Step& step : steps) {
        Tap(ScreenCentreOf((item.*step.tap)->Owner()));
        EXPECT_EQ(item.onButton->IsSelected, step.on);
        EXPECT_EQ(item.offButton->IsSelected, !step.on);
        EXPECT_EQ(page->Status(PushNotificationType::All), step.on);
        EXPECT_EQ(page->detailNotificationMaskImage->Owner().ActiveSelf(), !step.on);
    }
    TapBack();
    TapItem(&UISettingMenuView::pushNoticeItem);
    ASSERT_TRUE(PumpUntilView(SettingViewType::PushNotice));
    EXPECT_TRUE(
        Find<PushNotice::PushNoticeController>()->generalNotification->onButton->IsSelected);
}

TEST_F(SettingPagesTest, TheTermsPageShowsTheServersTextAsItStands) {
    TapItem(&UISettingMenuView::contractItem);
    ASSERT_TRUE(PumpUntilView(SettingViewType::Contract));
    const std::string text = Find<Contract::ContractController>()->contractText->GetViewText();
    // Only the beginning is compared, so the rest of the terms may change freely; the full text is
    // printed on a failure.
    EXPECT_TRUE(text.starts_with("ザベル 利用規約")) << text;
}

TEST_F(SettingPagesTest, TheHelpListHoldsCategoriesAndArticlesAndOnlyArticlesOpen) {
    TapItem(&UISettingMenuView::helpMenuItem);
    ASSERT_TRUE(PumpUntilView(SettingViewType::HelpMenu));
    auto* help = Find<HelpMenu::HelpMenuController>();
    // Categories are headings and hold no pages; for articles, pages is the number of content
    // entries.
    struct Row {
        const char* label;
        bool category;
        std::size_t pages;
    };
    const Row rows[] = {{"あそびかた", true, 0},
                        {"パズルのきほん", false, 1},
                        {"フィーバー", false, 2},
                        {"おしらせ", true, 0}};
    // Must stop the test on a mismatch, since the loop indexes the models by this table's length.
    ASSERT_EQ(help->Models().size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].label);
        EXPECT_EQ(help->Models()[i].LabelText, rows[i].label);
        EXPECT_EQ(help->Models()[i].IsCategory, rows[i].category);
        EXPECT_EQ(help->Models()[i].Contents.size(), rows[i].pages);
    }
    // Four rows have the indices 0 to 3, so 4 is the first one past the end and must give null,
    // not a stray row.
    EXPECT_EQ(help->FindCellDataAt(4), nullptr);
    harness.StepFrames(3);

    // The third cell is the second article: a tap on its title opens its two pages.
    HelpMenu::UIHelpMenuListItem* fever = nullptr;
    auto* list =
        help->Owner()
            .GetComponent<
                Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView>();
    ASSERT_NE(list, nullptr);
    for (const auto& ref : list->Cells()) {
        auto* cell = static_cast<HelpMenu::UIHelpMenuListItem*>(ref.Get());
        // The cells' order need not be the data order, so the article is picked by its data index.
        // Index 2 is the row with two pages in the table above.
        if (cell->DataIndex == 2) {
            fever = cell;
        }
        // A category shows its bar and hides the title button, which leaves nothing on it that
        // could open an article.
        if (cell->DataIndex == 0) {
            EXPECT_TRUE(cell->objCategoryBar->ActiveSelf());
            EXPECT_FALSE(cell->objHelpTitleButton->ActiveSelf());
        }
    }
    ASSERT_NE(fever, nullptr);
    Tap(ScreenCentreOf(*fever->objHelpTitleButton));
    auto* popup = Find<Common::Tutorial::TutorialPopup>();
    ASSERT_NE(popup, nullptr);
    // Matches the two content entries of that row, so the popup belongs to the article that was
    // tapped and not to its one-page neighbour.
    EXPECT_EQ(popup->TotalPage(), 2);
}

// The expected texts come from the user data in memory and not from fixed numbers. std::to_string
// puts in no grouping, so a label reading 1,234 would fail against 1234. Gems and coins are
// checked separately, paid and free each, which catches a label wired to the wrong count as long
// as the counts differ.
TEST_F(SettingPagesTest, TheBalanceShowsPaidAndFreeCountsAsPlainDigits) {
    TapItem(&UISettingMenuView::balanceItem);
    ASSERT_TRUE(PumpUntilView(SettingViewType::Balance));
    auto* page = Find<Balance::BalanceController>();
    const auto user = Zavel::Common::User::UserManager::Instance().UserData();
    EXPECT_EQ(page->fuboGem->paidBalanceText->GetViewText(), std::to_string(user->PaidFuboGem()));
    EXPECT_EQ(page->fuboGem->freeBalanceText->GetViewText(), std::to_string(user->FreeFuboGem()));
    EXPECT_EQ(page->fuboCoin->paidBalanceText->GetViewText(), std::to_string(user->PaidFuboCoin()));
    EXPECT_EQ(page->fuboCoin->freeBalanceText->GetViewText(), std::to_string(user->FreeFuboCoin()));
    EXPECT_EQ(page->fuboGem->paidLabelText->GetViewText(), Message("G_setting_money_003"));
    EXPECT_EQ(page->attentionText->GetViewText(), Message("G_setting_money_006"));
}

}  // namespace
}  // namespace Zavel::Scenes::Setting
