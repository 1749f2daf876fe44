// The puzzle setup popup against the local server: opened from a "stage/info" answer, a bought
// item and a carried paid support go into one "puzzle/startGame" that the server prices itself,
// and the Game scene loads with the answer's play; the start checks' dialogs send one start per
// Yes, and a stale check never starts a second one.
#include "tests/network/PuzzleSetupServerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Common/Error/ServerLog.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRespone.h"
#include "Common/Network/Http/Protocol/SupportListRequest.h"
#include "Common/Network/Http/Protocol/SupportListResponse.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/PuzzleSetup/UIPuzzleSetupItem.h"
#include "Scenes/Common/PuzzleSetup/UIPuzzleSetupItemList.h"
#include "Scenes/Common/PuzzleSetup/UISupportSettings.h"
#include "Scenes/Gacha/GachaSceneDataPack.h"
#include "Scenes/PuzzleSetup/SupportSelect/UISupportListItem.h"
#include "Scenes/PuzzleSetup/SupportSelect/UISupportSelectButton.h"
#include "Scenes/PuzzleSetup/SupportSelect/UISupportSelectPopup.h"
#include "Scenes/PuzzleSetup/UIComponents/UIPuzzleSetupDeck.h"
#include "Scenes/PuzzleSetup/UIComponents/UIPuzzleSetupDeckList.h"
#include "Scenes/SceneManager.h"
#include "engine/storage/files.h"
#include "tests/common/ServerLogCapture.h"
#include "tests/support/content_assets.h"
#include "tests/support/expect_pixel.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::PuzzleSetup {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Common::Dialog::ButtonReplaceDialog;
using Zavel::Scenes::Common::PuzzleSetup::PuzzleSupportSettingsHolder;
using PuzzleItem = Protocol::Data::StageInfoPuzzleItem::PuzzleItem;

// The tests drive the popup by taps, then read the local server's log, the player's balance and
// the scene manager for what came of it. Where requests are counted, Starts() is read just before
// the tap under test and compared afterwards, because a test may already have sent a start of its
// own while preparing. Open and TapStartForADialog can hand back null, so their results are
// asserted before use.
class PuzzleSetupServerTest : public PuzzleSetupServerFixture {};

TEST_F(PuzzleSetupServerTest, ABoughtItemAndAPaidSupportStartWithTheServersOwnCharge) {
    // The player's one free support goes on an earlier start, so the carried one is paid.
    ASSERT_TRUE((Call<Protocol::PuzzleStartGameRequest, Protocol::PuzzleStartGameRespone>(
        Protocol::PuzzleStartGameRequest("stagemap_001", "stage_001_01", 1, std::nullopt, 9002))));
    // Asked for after the start above, so the prices in it are the ones left once the free support
    // is spent. Its second entry is the player later sent as supportUserNo 9002.
    const auto supports = Call<Protocol::SupportListRequest, Protocol::SupportListResponse>(
        Protocol::SupportListRequest("chara_card_001_01", false));
    ASSERT_TRUE(supports && supports->supportList);
    const auto paid = supports->supportList->at(1);
    ASSERT_EQ(paid.coin, 300);
    // Stored before the popup opens, because the popup takes the carried support from this holder.
    // The key is the puzzle type, the stagemap and the character card together; another card or
    // stagemap would leave the popup without it and its total would not open at 300.
    PuzzleSupportSettingsHolder::SetSupportData(
        Zavel::Common::Network::Http::Protocol::Data::PuzzleType::stagemap, "stagemap_001",
        "chara_card_001_01", paid);
    // Read after the preparing start and before the popup's own, so the difference checked at the
    // end belongs to one start alone.
    const std::int64_t coinsBefore =
        Zavel::Common::User::UserManager::Instance().UserData()->GetTotalFuboCoin();

    PuzzleSetupPopup* popup = Open("stage_001_01");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CostChecker().TotalNeedCoin(), 300) << "the carried support's price";
    // The row is found by its item id, so the test does not depend on the order of the list. It
    // stays null when the item is not on sale, which the assertion below catches before the tap.
    Zavel::Scenes::Common::PuzzleSetup::UIPuzzleSetupItem* combo = nullptr;
    for (const auto& row : popup->setupItemList->ItemList()) {
        if (row->ItemData().Item.itemId == PuzzleItem::puzzle_item_combo) {
            combo = row.Get();
        }
    }
    ASSERT_NE(combo, nullptr);
    TapAt(combo->selectButton->Owner());
    ASSERT_EQ(popup->CostChecker().TotalNeedCoin(), 500) << "the 200-coin item bought";

    // The preparing start is already in the log, so the count is taken here and the new request is
    // read from the back of the entries.
    const std::size_t before = Starts();
    TapAt(popup->gameStartButton->Owner());
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::Game));
    const auto starts = server.Log().EntriesFor("puzzle/startGame");
    ASSERT_EQ(starts.size(), before + 1) << "one start";
    ASSERT_TRUE(starts.back().body.has_value());
    const auto& body = *starts.back().body;
    EXPECT_EQ(localserver::TextAt(body, "stageId"), "stage_001_01");
    EXPECT_EQ(localserver::IntegerAt(body, "deckNo"), 1);
    EXPECT_EQ(localserver::IntegerAt(body, "supportUserNo"), 9002);
    // As gives a null pointer for a value of another kind, so the kind and the size are both
    // asserted before the front entry is read.
    const auto* items = body.Find("puzzleItemList")->As<localserver::Json::JsonArray>();
    ASSERT_TRUE(items != nullptr && items->size() == 1u);
    EXPECT_EQ(*items->front().As<std::string>(), "puzzle_item_combo");
    // 300 for the support and 200 for the item: the 500 the popup showed is also what has left the
    // balance after the answer.
    EXPECT_EQ(Zavel::Common::User::UserManager::Instance().UserData()->GetTotalFuboCoin(),
              coinsBefore - 500)
        << "the server charged the item and the support, as its answer says";

    // An open scene may still be loading. The test goes on stepping until the scene's object
    // exists and the manager reports no load in progress, so it does not end in the middle of one.
    ASSERT_TRUE(Zavel::TestSupport::StepUntilLoaded(harness, [this] {
        return harness.Find("GameScene") && !SceneManager::Instance()->IsSceneLoading();
    }));
}

// The support popup starts from what the setup commits even when the balance has fallen below
// it: no shortage at opening, a paid support refused and left unchosen, a free one still taken.
TEST_F(PuzzleSetupServerTest, ASupportPricedPastTheBalanceIsNeitherChosenNorStored) {
    namespace Dialog = Zavel::Scenes::Common::Dialog;
    // This test opens the support popup as well, so its template has to be on the shelf before the
    // support button is first tapped.
    chrome_test::ChromeFixture::ShelveTemplate(
        shelf,
        Dialog::AssetPath(
            Dialog::AssetBundleItem::
                Scenes__Common__PuzzleSetup__PuzzleSupportSelect__UITemplates__PuzzleSupportSelect));
    PuzzleSetupPopup* popup = Open("stage_001_01");
    ASSERT_NE(popup, nullptr);
    // The 200-coin item, unless an earlier setup of the stage left it chosen.
    for (const auto& row : popup->setupItemList->ItemList()) {
        if (row->ItemData().Item.itemId == PuzzleItem::puzzle_item_combo &&
            !row->ItemData().IsUse) {
            TapAt(row->selectButton->Owner());
        }
    }
    // 200 is the item's price alone, so no paid support was carried into this test and the totals
    // below start from a known sum.
    ASSERT_EQ(popup->CostChecker().TotalNeedCoin(), 200);

    UIComponents::UIPuzzleSetupDeckList& decks = *popup->setupDeckList;
    // The support button belongs to the page of the deck now selected. The reference is used for
    // both openings, so the deck must not be changed in between.
    auto& slot = decks.DeckPages()
                     .at(static_cast<std::size_t>(decks.SelectDeckIndex()))
                     ->supportSettings->supportButton->Owner();
    // Taps the support button and waits until the popup has faded in fully, since a tap during the
    // fade could be lost. The wait uses EXPECT because a fatal assertion cannot be used in a
    // lambda that returns a value; the caller asserts the pointer instead.
    const auto openSupport = [&] {
        harness.Tap(0, ScreenPoint(slot));
        harness.StepFrames(kReleaseFrames);
        SupportSelect::UISupportSelectPopup* opened = nullptr;
        EXPECT_TRUE(Pump([&] {
            opened = engine::SceneObject::FindFirstActive<SupportSelect::UISupportSelectPopup>();
            return opened && opened->popupCanvasGroup->Alpha() == 1;
        }));
        return opened;
    };
    // The first opening fetches the list, whose answer brings the server's balance; the second
    // opens from the cache after the balance fell.
    SupportSelect::UISupportSelectPopup* support = openSupport();
    ASSERT_NE(support, nullptr);
    TapAt(support->closeButton->Owner());
    // 150 is below the 200 the setup already commits. Set any earlier, it would be overwritten by
    // the balance that comes with the first opening's answer.
    chrome_test::ChromeFixture::SetBalance(150, 0);
    support = openSupport();
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(framework_test::NewestSystemDialog(), nullptr) << "nothing refused at opening";
    EXPECT_EQ(support->CostChecker().TotalNeedCoin(), 200) << "seeded with the setup's total";
    ASSERT_EQ(support->SupportList().size(), 3u);

    // The expected text is taken from the message master by its key, so the check holds whatever
    // the wording is.
    const std::string shortage =
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
            "G_puzzleSetup_check_005");
    harness.Tap(0,
                chrome_test::CentreOf(support->SupportList().at(1)->supportSelectButton->Owner()));
    harness.StepFrames(kReleaseFrames);
    EXPECT_EQ(framework_test::NewestDialogBody(), shortage) << "the 300-coin support";
    // After the dialog is closed the total must be back at 200, not 500 (200 for the item and 300
    // for the refused support), and no support may be left selected.
    TapAt(framework_test::NewestSystemDialog()->buttonBottomLeft->Owner());
    EXPECT_EQ(support->CostChecker().TotalNeedCoin(), 200);
    EXPECT_FALSE(support->SelectedSupportData());

    // A free support rises nothing, so the fallen balance does not stand in its way.
    harness.Tap(0,
                chrome_test::CentreOf(support->SupportList().at(0)->supportSelectButton->Owner()));
    harness.StepFrames(kReleaseFrames);
    // A dialog comes up here too, but it must be another one than the shortage. Its right button
    // accepts the support.
    ASSERT_NE(framework_test::NewestSystemDialog(), nullptr);
    EXPECT_NE(framework_test::NewestDialogBody(), shortage);
    TapAt(framework_test::NewestSystemDialog()->buttonBottomRight->Owner());
    // The choice reaches the deck list some frames after the tap, so it is waited for and not read
    // at once.
    ASSERT_TRUE(Pump([&] { return decks.SelectedSupportData().has_value(); }));
    EXPECT_EQ(decks.SelectedSupportData()->userNo, 9001);
    EXPECT_EQ(popup->CostChecker().TotalNeedCoin(), 200);
    // The deck list holds the choice for this popup, the holder carries it to a later one. Both
    // must name user 9001, or the next setup would open with something else than was chosen here.
    const auto* stored = PuzzleSupportSettingsHolder::GetSupportData(
        Zavel::Common::Network::Http::Protocol::Data::PuzzleType::stagemap, "stagemap_001",
        "chara_card_001_01");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->userNo, 9001);
}

// Setup data the popup cannot show as sent is reported once and never leaves for the Error
// scene: an unknown or doubled current deck opens on a deck, no stage or no deck opens nothing.
TEST_F(PuzzleSetupServerTest, BadSetupDataIsReportedOnceAndTheScreenStaysUsable) {
    namespace Protocol = Zavel::Common::Network::Http::Protocol;
    using SetupData = Protocol::Data::StageMapPuzzleSetupData;
    // One way to spoil good data: `spoil` edits a copy of the server's answer, `opens` tells
    // whether a popup is still expected, and `report` is a part of the message that must be logged
    // once.
    struct Case {
        const char* name;
        std::function<void(SetupData&)> spoil;
        bool opens;
        const char* report;
    };
    // 99 matches no deck. Pushing the front deck a second time gives two decks with the current
    // number, so the number no longer names one of them. The last two take away what the popup
    // cannot do without.
    const Case cases[] = {
        {"unknown current deck", [](SetupData& d) { d.currentDeckNo = 99; }, true,
         "currentDeckNo:99"},
        {"doubled current deck", [](SetupData& d) { d.deckList->push_back(d.deckList->front()); },
         true, "currentDeckNo:1"},
        {"no deck", [](SetupData& d) { d.deckList->clear(); }, false, "no stage or no deck"},
        {"no stage", [](SetupData& d) { d.stageData.reset(); }, false, "no stage or no deck"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case resets the log and captures its own reports, so a report from the case before
        // cannot be counted in this one.
        Zavel::Common::Error::ServerLog::Reset();
        Zavel::TestSupport::ServerLogCapture log;
        const auto info = Call<Protocol::StageInfoRequest, Protocol::StageInfoResponse>(
            Protocol::StageInfoRequest("stagemap_001", "stage_001_01"));
        // The spoilers dereference the deck list and copy its front entry, so both must be known
        // to exist before they run.
        ASSERT_TRUE(info && info->puzzleSetupData && info->puzzleSetupData->deckList &&
                    !info->puzzleSetupData->deckList->empty());
        SetupData data = *info->puzzleSetupData;
        c.spoil(data);
        int closed = 0;
        // The Ref turns false once the popup is gone. That lets the wait below serve both kinds of
        // case: a popup closed by its back button and one that never opened.
        engine::Ref<PuzzleSetupPopup> popup =
            PuzzleSetupPopup::Open(data, std::nullopt, nullptr, [&closed] { ++closed; });
        if (c.opens) {
            ASSERT_TRUE(harness.StepUntil([&] { return popup && popup->IsOpen(); }, 600));
            // Both spoiled numbers fall back to the first deck: 99 because nothing matches it, the
            // doubled one because the first of the two is taken.
            EXPECT_EQ(popup->setupDeckList->SelectDeckIndex(), 0);
            TapAt(popup->backButton->Owner());
        }
        ASSERT_TRUE(harness.StepUntil([&] { return !popup; }, 120));
        // The close callback runs exactly once, also when nothing was opened, so a caller waiting
        // on it is neither left hanging nor called twice.
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(SceneManager::Instance()->ActiveScene(), SceneBuildIndex::Splash);
        EXPECT_EQ(std::count_if(
                      log.reports.begin(), log.reports.end(),
                      [&](const auto& r) { return r.message.find(c.report) != std::string::npos; }),
                  1);
    }
}

// Three checks run on one popup: the first is answered No, the second is left through a failing
// way to deck edit, the third is answered Yes. A single start may come of all three.
TEST_F(PuzzleSetupServerTest, APropWarningStartsOncePerYesAndAStaleCheckNeverStarts) {
    // A fatal assertion inside a helper only leaves the helper. The wrapper ends the test as well,
    // so it does not go on with a stage that was not cleared.
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_001_01", 10000));
    PuzzleSetupPopup* popup = Open("stage_001_02");
    ASSERT_NE(popup, nullptr);
    const std::size_t before = Starts();

    // No: nothing is sent.
    ButtonReplaceDialog* warning = TapStartForADialog(popup);
    ASSERT_NE(warning, nullptr);
    const std::string propWarning =
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
            "G_puzzleSetup_check_003");
    EXPECT_FALSE(propWarning.empty());
    EXPECT_EQ(warning->textBody->GetViewText(), propWarning);
    TapAt(warning->buttonBottomLeft->Owner());
    // The extra frames give a start sent by mistake the time to reach the log before the count is
    // compared.
    harness.StepFrames(10);
    EXPECT_EQ(Starts(), before);

    // The way to deck edit fails, so its check waits on; a new check replaces it.
    SetFault("deckEdit/loadScene*1=error:NONE:E1:");
    warning = TapStartForADialog(popup);
    ASSERT_NE(warning, nullptr);
    TapAt(warning->buttonMainCenter->Owner());
    // First the request must have reached the server, then the frames after it let the failed
    // answer be handled. Checking the scene at once would prove nothing.
    ASSERT_TRUE(Pump([&] { return !server.Log().EntriesFor("deckEdit/loadScene").empty(); }));
    harness.StepFrames(30);
    EXPECT_EQ(SceneManager::Instance()->ActiveScene(), SceneBuildIndex::Splash)
        << "the failed way out leaves the popup where it is";
    EXPECT_EQ(Starts(), before);

    warning = TapStartForADialog(popup);
    ASSERT_NE(warning, nullptr);
    TapAt(warning->buttonBottomRight->Owner());
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::Game));
    // Stepping on after the Game scene is open gives the abandoned check its chance to send a
    // second start, which the count below would show as before + 2.
    harness.StepFrames(30);
    EXPECT_EQ(Starts(), before + 1) << "one Yes, one start, the stale check none";
}

// A refusal must leave the popup able to send again. The refused request is in the server's log as
// well, so two taps make before + 2.
TEST_F(PuzzleSetupServerTest, AStartTheServerRefusedMayBeTriedAgain) {
    PuzzleSetupPopup* popup = Open("stage_001_01");
    ASSERT_NE(popup, nullptr);
    const std::size_t before = Starts();
    // The *1 limits the fault to one answer, so the second tap meets the server's normal handling.
    SetFault("puzzle/startGame*1=error:SHOW_MESSAGE:S3405:コインが足りません");
    TapAt(popup->gameStartButton->Owner());
    ASSERT_TRUE(Pump([&] { return framework_test::NewestSystemDialog() != nullptr; }))
        << "the refusal is shown";
    harness.StepFrames(kReleaseFrames);
    ButtonReplaceDialog* refusal = framework_test::NewestSystemDialog();
    ASSERT_NE(refusal, nullptr);
    // Which button the refusal shows is not assumed: the first of the three that exists and is
    // active in the hierarchy is tapped, and the loop stops there so the dialog gets one tap.
    for (auto* button : {refusal->buttonMainCenter.Get(), refusal->buttonBottomCenter.Get(),
                         refusal->buttonBottomRight.Get()}) {
        if (button && button->Owner().ActiveInHierarchy()) {
            TapAt(button->Owner());
            break;
        }
    }
    ASSERT_TRUE(
        harness.StepUntil([&] { return framework_test::NewestSystemDialog() == nullptr; }, 60));
    harness.StepFrames(10);
    EXPECT_EQ(SceneManager::Instance()->ActiveScene(), SceneBuildIndex::Splash);

    TapAt(popup->gameStartButton->Owner());
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::Game));
    EXPECT_EQ(Starts(), before + 2) << "the second tap sent the start again";
}

// Takes the place of the header's shops and counts the calls, so the test can tell that the heart
// shop was asked for without opening it.
struct RecordingShops : Zavel::Scenes::Common::Header::HeaderShops {
    int heartShops = 0;
    void OpenHeartTradeShopDialog() override { ++heartShops; }
};

TEST_F(PuzzleSetupServerTest, WithoutStaminaOnlyTheHeartShopIsOfferedAndNothingIsSent) {
    // The test keeps its own pointer to the shops it hands over, to read the counter after the
    // tap.
    auto shops = std::make_shared<RecordingShops>();
    Zavel::Scenes::Common::Header::HeaderShops::Set(shops);
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_001_01", 10000));
    // The prop box is full on this stage too: the stamina question comes alone.
    PuzzleSetupPopup* popup = Open("stage_001_02");
    ASSERT_NE(popup, nullptr);
    // The popup reports the pictures this test's content lacks, and each report's answer
    // brings the player's stamina back: let them land before the stamina is taken away.
    std::size_t reports = 0;
    // Each new report restarts the clock, and the wait ends once 500 ms pass without one. Real
    // time is measured, not frames, because the answers come from a server that does not run by
    // the test's frames.
    auto settledSince = std::chrono::steady_clock::now();
    ASSERT_TRUE(Pump([&] {
        const std::size_t sent = server.Log().EntriesFor("client/error/log").size();
        const auto now = std::chrono::steady_clock::now();
        if (sent != reports) {
            reports = sent;
            settledSince = now;
        }
        return now - settledSince > std::chrono::milliseconds(500);
    }));
    auto& user = *Zavel::Common::User::UserManager::Instance().UserData();
    // Changes the user data in place, without a request, so the server knows nothing of it and a
    // later answer could undo it; hence the wait above. The introduction progress is handed back
    // as it stands.
    user.Update(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                0, 5, std::int64_t{300000}, std::int64_t{300000}, std::nullopt,
                user.CurrentIntroductionProgress());
    const std::size_t before = Starts();

    ButtonReplaceDialog* question = TapStartForADialog(popup);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->textBody->GetViewText(),
              Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
                  "G_puzzleSetup_check_004"));
    EXPECT_FALSE(question->buttonMainCenter->Owner().ActiveSelf()) << "no way to deck edit";
    // The right button, which sends the start in the prop warning, leads to the heart shop here,
    // so the count of starts must stay as it was.
    TapAt(question->buttonBottomRight->Owner());
    EXPECT_EQ(shops->heartShops, 1);
    harness.StepFrames(30);
    EXPECT_EQ(Starts(), before);
    EXPECT_EQ(SceneManager::Instance()->ActiveScene(), SceneBuildIndex::Splash);
}

TEST_F(PuzzleSetupServerTest, AScreenshotShowsTheWindowAndItsButtons) {
    PuzzleSetupPopup* popup = Open("stage_001_01");
    ASSERT_NE(popup, nullptr);
    // One frame is stepped first so that the opened popup is in the picture that is saved and
    // probed.
    harness.StepFrames(1);
    backend.SaveScreenshot(
        (std::filesystem::temp_directory_path() / "zavel_puzzle_setup_popup.png").string());
    namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
    using Zavel::TestSupport::ExpectPixel;
    // The buttons' plates, beside their labels.
    ExpectPixel(backend, ScreenPoint(popup->gameStartButton->Owner(), {-70, 0}), Parts::OkColor);
    // The plates are probed 70 to the left of the button's centre and the window 100 to the left,
    // so the plate has to end somewhere between the two.
    ExpectPixel(backend, ScreenPoint(popup->backButton->Owner(), {-70, 0}), Parts::CancelColor);
    // The window, left of the back button.
    ExpectPixel(backend, ScreenPoint(popup->backButton->Owner(), {-100, 0}), Parts::FrameColor);
}

// The two counters tell how often each of the popup's cue sheets is held: 1 and 1 while it is
// open, 0 and 0 after either way out. Opening it a second time also shows that nothing was left
// over, as a missed release would make the count 2.
TEST_F(PuzzleSetupServerTest, TheItemSoundsAreHeldWhileOpenAndReleasedOnEachWayOut) {
    Zavel::Common::Sounds::SoundManager& sound = *Zavel::Common::Sounds::SoundManager::Instance();
    const auto held = [&] {
        return std::pair{sound.CueSheetCounter(kSetSheet), sound.CueSheetCounter(kReleaseSheet)};
    };
    PuzzleSetupPopup* popup = Open("stage_001_01");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(held(), std::pair(1, 1)) << "loaded before the popup is shown";
    TapAt(popup->backButton->Owner());
    EXPECT_EQ(held(), std::pair(0, 0)) << "the back button";

    popup = Open("stage_001_01");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(held(), std::pair(1, 1));
    TapAt(popup->gameStartButton->Owner());
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::Game));
    EXPECT_EQ(held(), std::pair(0, 0)) << "the start";
}

// The warnings' centre buttons show the content's own pictures: the gacha's when the coins are
// at their cap, deck edit's when the prop box is full.
TEST_F(PuzzleSetupServerTest, AWarningsCentreButtonShowsItsContentPicture) {
    namespace Dialog = Zavel::Scenes::Common::Dialog;
    // A stage whose start check raises a warning, whether the coins must be put at their cap for
    // it, and the picture and colour its centre button should then show.
    struct Case {
        const char* stageId;
        bool coinsAtCap;
        Dialog::AssetBundleItem sprite;
        engine::Color colour;
    };
    // The coins stay at their cap once set: that case comes last.
    const Case cases[] = {
        {"stage_001_02", false,
         Dialog::AssetBundleItem::
             Scenes__Common__PuzzleSetup__PuzzleSetupBtnReplaceDialog__UITextures__BtnDeck01,
         engine::Color{40 / 255.f, 170 / 255.f, 160 / 255.f, 1}},
        {"stage_001_01", true,
         Dialog::AssetBundleItem::
             Scenes__Common__PuzzleSetup__PuzzleSetupBtnReplaceDialog__UITextures__BtnGacha01,
         engine::Color{200 / 255.f, 80 / 255.f, 160 / 255.f, 1}},
    };
    // Both pictures are shelved before the first popup opens, so each is there when its warning
    // asks for it.
    for (const Case& c : cases) {
        Zavel::TestSupport::ShelveContentPicture(shelf, Dialog::AssetPath(c.sprite));
    }
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_001_01", 10000));
    auto& user = *Zavel::Common::User::UserManager::Instance().UserData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stageId);
        PuzzleSetupPopup* popup = Open(c.stageId);
        ASSERT_NE(popup, nullptr);
        // The check looks at what is left after paying. With a choice of 200 carried the balance
        // is set to the cap plus 200, which leaves exactly the cap.
        if (c.coinsAtCap) {
            // At the cap once the carried choice is paid.
            chrome_test::ChromeFixture::SetBalance(
                user.MaxFuboCoin() + popup->CostChecker().TotalNeedCoin(), 0);
        }
        ButtonReplaceDialog* warning = TapStartForADialog(popup);
        ASSERT_NE(warning, nullptr);
        harness.StepFrames(1);
        backend.SaveScreenshot((std::filesystem::temp_directory_path() /
                                (std::string("zavel_puzzle_setup_warning_") + c.stageId + ".png"))
                                   .string());
        // The centre and near the left end of the 200 × 64 picture.
        for (const engine::Vec2 offset : {engine::Vec2{0, 0}, engine::Vec2{-90, 20}}) {
            // The picture reaches 100 to each side and 32 up and down from its centre, so the
            // second point lies 10 inside its left end. A smaller picture or a plain plate would
            // fail there even if the centre matched.
            Zavel::TestSupport::ExpectPixel(
                backend, ScreenPoint(warning->buttonMainCenter->Owner(), offset), c.colour);
        }
        // No closes the warning and the back button the popup, so the next case opens on a free
        // screen.
        TapAt(warning->buttonBottomLeft->Owner());
        TapAt(popup->backButton->Owner());
    }
}

// A scene that keeps the pack it was opened with.
class GachaPackScene : public SceneBase {
public:
    // Static because the scene's object is made by the registered factory and the test has no
    // pointer to it.
    static inline std::shared_ptr<SceneDataPack> received;
    engine::Task LoadResources(std::shared_ptr<SceneDataPack> pack) override {
        received = pack;
        co_return;
    }
    void Initialize(std::shared_ptr<SceneDataPack>) override {}
};

TEST_F(PuzzleSetupServerTest, TheWarningsGachaButtonOpensTheGachaWithTheListAndTheWayBack) {
    harness.GetRuntime().Scenes().Register(static_cast<int>(SceneBuildIndex::Gacha), "Gacha", [] {
        engine::SceneObject::Create("GachaPackScene")->AddComponent<GachaPackScene>();
    });
    // Cleared first, so a pack left from an earlier run cannot pass for the one this test expects.
    GachaPackScene::received = nullptr;
    // Remembered before anything is opened: this is the scene the pack's way back has to lead to.
    const SceneBuildIndex from = SceneManager::Instance()->ActiveScene();
    auto& user = *Zavel::Common::User::UserManager::Instance().UserData();
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_001_01", 10000));
    // As above: the deck warning of the first stage leaves a choice carried, whose price puts
    // the coins at their cap on the second.
    PuzzleSetupPopup* first = Open("stage_001_02");
    ASSERT_NE(first, nullptr);
    ButtonReplaceDialog* deckWarning = TapStartForADialog(first);
    ASSERT_NE(deckWarning, nullptr);
    TapAt(deckWarning->buttonBottomLeft->Owner());
    TapAt(first->backButton->Owner());
    PuzzleSetupPopup* popup = Open("stage_001_01");
    ASSERT_NE(popup, nullptr);
    // Set after the popup is open, because the amount depends on the total of the choice it
    // carried over: the cap plus that total leaves the cap once it is paid.
    chrome_test::ChromeFixture::SetBalance(
        user.MaxFuboCoin() + popup->CostChecker().TotalNeedCoin(), 0);
    ButtonReplaceDialog* warning = TapStartForADialog(popup);
    ASSERT_NE(warning, nullptr);
    TapAt(warning->buttonMainCenter->Owner());
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::Gacha));
    // The cast gives null both when no pack arrived and when it is of another type, so one
    // assertion covers the two.
    const auto pack =
        std::dynamic_pointer_cast<Gacha::GachaSceneDataPack>(GachaPackScene::received);
    ASSERT_NE(pack, nullptr) << "the scene needs its pack";
    ASSERT_TRUE(pack->ResponseData.gachaList);
    EXPECT_EQ(pack->ResponseData.gachaList->size(), 3u) << "the gachas on sale";
    // The button opens the gacha list as a whole, with no single gacha picked out.
    EXPECT_FALSE(pack->GachaId);
    ASSERT_TRUE(pack->LoadPreviousScene);
    pack->LoadPreviousScene();
    ASSERT_TRUE(PumpUntilSceneOpen(from));
}

}  // namespace
}  // namespace Zavel::Scenes::PuzzleSetup
