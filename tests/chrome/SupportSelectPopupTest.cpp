/*
 * Plays through the support selection popup: its rows and prices, the question before a choice,
 * the coin check, releasing a support, scrolling and drawing. Open in the fixture builds the popup
 * and carries it past its loads, and the tests then tap at screen positions as a player would.
 * What the popup decides arrives in `handedBack`, while calls to the coin shop and the profile
 * popup end in two recorders set as the global handlers. Those handlers are cleared again when the
 * fixture goes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Header/HeaderShops.h"
#include "Scenes/Common/Profile/OtherProfilePopupOpener.h"
#include "Scenes/PuzzleSetup/SupportSelect/UISupportSelectPopup.h"
#include "engine/core/scene_object.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"
#include "tests/support/expect_pixel.h"

using Zavel::Common::Dialog::Implement::DialogManager::DialogManager;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;
using Zavel::Scenes::Common::Header::HeaderShops;
using Zavel::Scenes::Common::Profile::OtherProfilePopupOpener;
using Zavel::Scenes::PuzzleSetup::SupportSelect::UISupportListItem;
using Zavel::Scenes::PuzzleSetup::SupportSelect::UISupportSelectPopup;
using SupportData = UISupportSelectPopup::SupportData;
using SupportListResponse = UISupportSelectPopup::SupportListResponse;

namespace {

// Screen points of the two answers in the dialog that the popup opens. They are fixed positions,
// so they have to follow if that dialog's layout moves.
constexpr engine::Vec2 kYes{450, 408};
constexpr engine::Vec2 kNo{190, 408};

// Nickname and card id are derived from the user number, so a test can recognise a support by
// `userNo` alone. A `coin` of 0 makes the support free, and any other value is its price.
SupportData Support(std::int32_t userNo, std::int32_t coin, bool disabled = false) {
    SupportData data;
    data.userNo = userNo;
    data.nickName = "player" + std::to_string(userNo);
    data.charaCardId = "c" + std::to_string(userNo);
    data.coin = coin;
    data.score = 12345;
    data.skillRank = 3;
    data.isDisabled = disabled;
    return data;
}

// Counts the requests for the coin shop in place of opening one, so a test can tell that the popup
// asked for it.
struct RecordingShops : HeaderShops {
    int coinShops = 0;
    void OpenCoinTradeShopDialog() override { ++coinShops; }
};
// Keeps the user numbers in the order in which profiles were requested.
struct RecordingProfiles : OtherProfilePopupOpener {
    std::vector<std::int32_t> opened;
    void Open(std::int32_t userNo) override { opened.push_back(userNo); }
};

// The fixture shares ownership of both recorders with the global handlers, so a test can read them
// after the popup has used them.
struct SupportSelectPopupTest : chrome_test::ChromeFixture {
    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();
    std::shared_ptr<RecordingShops> shops = std::make_shared<RecordingShops>();
    std::shared_ptr<RecordingProfiles> profiles = std::make_shared<RecordingProfiles>();
    Zavel::TestSupport::BundleShelf shelf;
    // Gets one entry for each time the popup reports back. An empty vector means that it has not
    // reported yet, whereas an entry without a value means that it closed with no support chosen.
    std::vector<std::optional<SupportData>> handedBack;

    SupportSelectPopupTest() {
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_support_title_0001", "サポート選択"},
            {"G_support_button_0001", "無料"},
            {"G_support_dialog_0002", "サポートを変更しますか？"},
            {"G_support_dialog_0003", "サポートに設定しますか？"},
            {"G_support_dialog_0004", "選択できません"},
            {"G_puzzleSetup_check_005", "コインが足りません"},
        });
        HeaderShops::Set(shops);
        OtherProfilePopupOpener::Set(profiles);
        ShelveTemplate(
            shelf,
            AssetPath(
                AssetBundleItem::
                    Scenes__Common__PuzzleSetup__PuzzleSupportSelect__UITemplates__PuzzleSupportSelect));
        // The first figure is the coin balance that the price checks below are measured against.
        SetBalance(1000, 0);
    }
    ~SupportSelectPopupTest() override {
        // The handlers are global and would otherwise keep this test's recorders in use for the
        // next one.
        HeaderShops::Set(nullptr);
        OtherProfilePopupOpener::Set(nullptr);
        chrome_test::RecordingLoads::Uninstall();
    }

    // `committedCoins` is the total already planned for the stage, including the price of
    // `selected` if there is one. The popup subtracts that price again when another support is
    // chosen or the current one is released.
    UISupportSelectPopup* Open(std::vector<SupportData> list, std::optional<SupportData> selected,
                               std::int32_t committedCoins) {
        SupportListResponse response;
        response.supportList = std::move(list);
        UISupportSelectPopup::Open(
            "deckChara", std::move(selected), response, [](const SupportListResponse&) {},
            committedCoins, 0,
            [this](const std::optional<SupportData>& chosen) { handedBack.push_back(chosen); });
        // The popup is looked up in the scene, so the result is null if none became active. Tests
        // that open a second popup have to close the first one beforehand, or this could find the
        // old one.
        auto* popup = engine::SceneObject::FindFirstActive<UISupportSelectPopup>();
        loads->ReleaseAll();
        h.StepFrames(3);
        // Loads requested during the three frames above were not yet there for the first release.
        // This second round lets them finish, so the popup is fully shown on return.
        loads->ReleaseAll();
        h.StepFrames(2);
        return popup;
    }
    // The checked access turns a wrong row number into an exception instead of a read beyond the
    // list.
    UISupportListItem* Row(UISupportSelectPopup* popup, std::size_t i) {
        return popup->SupportList().at(i).Get();
    }
    // Aims at the select button and not at the row's centre, since a row also has a profile button
    // with a different effect.
    void TapSelect(UISupportSelectPopup* popup, std::size_t i) {
        Tap(chrome_test::CentreOf(Row(popup, i)->supportSelectButton->Owner()),
            chrome_test::kReleaseFrames);
    }
};

}  // namespace

TEST_F(SupportSelectPopupTest, RowsShowTheirPriceOrFreeLabelAndADisabledOneIgnoresTaps) {
    UISupportSelectPopup* popup =
        Open({Support(1, 0), Support(2, 300), Support(3, 0, true)}, std::nullopt, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->popupCanvasGroup->Alpha(), 1) << "shown once everything loaded";
    EXPECT_EQ(popup->titleText->GetText(), "サポート選択");
    ASSERT_EQ(popup->SupportList().size(), 3u);

    const auto& free = *Row(popup, 0)->supportSelectButton;
    EXPECT_EQ(free.priceText->GetText(), "無料");
    EXPECT_FALSE(free.priceIcon->Owner().ActiveSelf());
    const auto& paid = *Row(popup, 1)->supportSelectButton;
    EXPECT_EQ(paid.priceText->GetText(), "300");
    EXPECT_TRUE(paid.priceIcon->Owner().ActiveSelf());

    UISupportListItem* disabled = Row(popup, 2);
    EXPECT_TRUE(disabled->uiCharaCard->disabledCardImage->Owner().ActiveSelf());
    EXPECT_EQ(disabled->uiCharaCard->disabledCardMessageText->GetText(), "選択できません");
    EXPECT_TRUE(disabled->supportSelectButton->disableButtonRoot->ActiveSelf());
    EXPECT_FALSE(disabled->supportSelectButton->enableButtonRoot->ActiveSelf());
    // The tap lands on the disabled button. No dialog may open, neither the question nor the coin
    // shortage.
    TapSelect(popup, 2);
    EXPECT_TRUE(DialogManager::Instance().Dialogs().empty());

    // The expected 2 is the user number of the second row, not its index, which is 1.
    Tap(chrome_test::CentreOf(Row(popup, 1)->profileButton->Owner()), chrome_test::kReleaseFrames);
    EXPECT_EQ(profiles->opened, std::vector<std::int32_t>{2});
}

TEST_F(SupportSelectPopupTest, ChoosingAsksFirstThenClosesWithTheChoice) {
    // 100 committed plus 300 for the second support makes 400, well within the 1,000 coins, so the
    // popup asks for confirmation and reports no shortage.
    UISupportSelectPopup* popup = Open({Support(1, 0), Support(2, 300)}, std::nullopt, 100);
    engine::Ref<UISupportSelectPopup> alive = popup;
    TapSelect(popup, 1);
    EXPECT_EQ(framework_test::NewestDialogBody(), "サポートに設定しますか？");
    Tap(kNo, chrome_test::kReleaseFrames);
    EXPECT_TRUE(alive) << "No leaves the popup as it was";
    EXPECT_TRUE(handedBack.empty());

    // The same row is tapped again after No, which shows that the refusal left it selectable.
    TapSelect(popup, 1);
    Tap(kYes, chrome_test::kReleaseFrames);
    // Yes both closes the popup and reports the choice, and it does so exactly once.
    EXPECT_FALSE(alive);
    ASSERT_EQ(handedBack.size(), 1u);
    ASSERT_TRUE(handedBack[0].has_value());
    EXPECT_EQ(handedBack[0]->userNo, 2);
}

TEST_F(SupportSelectPopupTest, AChangeIsPricedByItsDifferenceAndAShortageOffersTheCoinShop) {
    // 700 committed (a 300 support among it) of 1,000 coins.
    UISupportSelectPopup* popup =
        Open({Support(1, 300), Support(2, 700), Support(3, 100)}, Support(1, 300), 700);
    // The support passed in as selected is matched to its row in the list, and that row carries
    // the mark from the start.
    EXPECT_TRUE(Row(popup, 0)->IsSelect());
    EXPECT_TRUE(Row(popup, 0)->selectedShowRoot->ActiveSelf());

    // 700 - 300 + 700 = 1,100 is beyond the coins.
    TapSelect(popup, 1);
    EXPECT_EQ(framework_test::NewestDialogBody(), "コインが足りません");
    // Yes means going to the shop here, not accepting the support, so nothing is handed back and
    // the popup remains usable for the next tap.
    Tap(kYes, chrome_test::kReleaseFrames);
    EXPECT_EQ(shops->coinShops, 1);
    EXPECT_TRUE(handedBack.empty());

    // A cheaper one lowers the total.
    TapSelect(popup, 2);
    EXPECT_EQ(framework_test::NewestDialogBody(), "サポートを変更しますか？");
    Tap(kYes, chrome_test::kReleaseFrames);
    ASSERT_EQ(handedBack.size(), 1u);
    EXPECT_EQ(handedBack[0]->userNo, 3);
}

TEST_F(SupportSelectPopupTest, ReleasingRefundsAndKeepsThePopupOpen) {
    UISupportSelectPopup* popup = Open({Support(1, 300)}, Support(1, 300), 500);
    engine::Ref<UISupportSelectPopup> alive = popup;
    // Tapping the row that is already selected releases it.
    TapSelect(popup, 0);
    EXPECT_TRUE(alive);
    EXPECT_FALSE(Row(popup, 0)->IsSelect());
    // The 300 of the released support comes off the 500 committed, which leaves 200.
    EXPECT_EQ(popup->CostChecker().TotalNeedCoin(), 200);
    EXPECT_TRUE(DialogManager::Instance().Dialogs().empty()) << "a release asks nothing";
    Tap(chrome_test::CentreOf(popup->closeButton->Owner()), chrome_test::kReleaseFrames);
    EXPECT_FALSE(alive);
    // One entry covers the release and the close together, so the result is reported a single
    // time.
    ASSERT_EQ(handedBack.size(), 1u);
    EXPECT_FALSE(handedBack[0].has_value()) << "closing afterwards hands back none";
}

TEST_F(SupportSelectPopupTest, ASupportNotInTheListOrAnEmptyListMarksNothing) {
    // User 9 is selected but has no row. The popup opens without a mark, and closing it hands back
    // no support instead of the unlisted one.
    UISupportSelectPopup* popup = Open({Support(1, 0)}, Support(9, 0), 0);
    EXPECT_FALSE(Row(popup, 0)->IsSelect());
    Tap(chrome_test::CentreOf(popup->closeButton->Owner()), chrome_test::kReleaseFrames);
    ASSERT_EQ(handedBack.size(), 1u);
    EXPECT_FALSE(handedBack[0].has_value());

    // An empty list must not leave the popup waiting for rows: it still becomes visible and can be
    // closed.
    popup = Open({}, std::nullopt, 0);
    EXPECT_TRUE(popup->SupportList().empty());
    EXPECT_EQ(popup->popupCanvasGroup->Alpha(), 1);
    Tap(chrome_test::CentreOf(popup->closeButton->Owner()), chrome_test::kReleaseFrames);
    // The vector keeps the entry of the first popup, so the second close makes it two.
    EXPECT_EQ(handedBack.size(), 2u);
}

// A drag that starts between two rows, where nothing takes the touch, still moves the list.
TEST_F(SupportSelectPopupTest, ADragBetweenRowsScrollsTheList) {
    std::vector<SupportData> list;
    // Ten rows give the list enough content to have something to scroll.
    for (std::int32_t userNo = 1; userNo <= 10; ++userNo) {
        list.push_back(Support(userNo, 0));
    }
    UISupportSelectPopup* popup = Open(list, std::nullopt, 0);
    ASSERT_NE(popup, nullptr);
    engine::SceneObject& first = Row(popup, 0)->Owner();
    const engine::Vec2 before = chrome_test::CentreOf(first);
    // Halfway between the centres of two neighbouring rows.
    const engine::Vec2 gap = (before + chrome_test::CentreOf(Row(popup, 1)->Owner())) * 0.5f;
    h.TouchDown(0, gap);
    h.StepFrames(1);
    // Eight moves of 30 add up to the 240 at which the touch is lifted. A frame after each move
    // lets the list follow the finger step by step instead of seeing one jump.
    for (int step = 1; step <= 8; ++step) {
        h.TouchMove(0, gap + engine::Vec2{0, 30.0f * static_cast<float>(step)});
        h.StepFrames(1);
    }
    h.TouchUp(0, gap + engine::Vec2{0, 240});
    h.StepFrames(60);
    // Asks for only part of the 240 dragged, so the test does not depend on exactly how far the
    // list follows or where it comes to rest.
    EXPECT_GT(chrome_test::CentreOf(first).y, before.y + 100);
    EXPECT_TRUE(handedBack.empty()) << "a drag chooses nothing";
}

TEST_F(SupportSelectPopupTest, TheListDrawsItsRowsWithTheChosenOneFramed) {
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    // The render system has to exist before the popup's frames are stepped, because the screenshot
    // and the pixel checks read what those frames drew.
    engine::RenderSystem render(h.GetRuntime(), std::move(owned));
    // The second support is passed as the selected one, so its row is framed without any tap.
    Open({Support(1, 0), Support(2, 300)}, Support(2, 300), 300);
    h.StepFrames(1);
    backend.SaveScreenshot(
        (std::filesystem::temp_directory_path() / "zavel_support_select.png").string());
    using Zavel::TestSupport::ExpectPixel;
    ExpectPixel(backend, {30, 100}, {1.0f, 0.98f, 0.92f, 1});
    ExpectPixel(backend, {300, 760}, {0.93f, 0.88f, 0.78f, 1});
    ExpectPixel(backend, {320, 624}, {0.95f, 0.55f, 0.16f, 1});
    ExpectPixel(backend, {10, 10}, {0, 0, 0, 1});
}
