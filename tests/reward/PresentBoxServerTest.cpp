// The present box in the app against the local server, by taps at screen points: the header's
// present button opens the box on the server's presents; a chara card is received, the row goes
// after its dialog and the button shows the server's count; taps during a receive are ignored;
// the history holds what was received; the box as drawn is checked at a few pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/LoginRequest.h"
#include "Common/Network/Http/Protocol/LoginResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Header/HeaderOutsideButton.h"
#include "Scenes/Gacha/Performance/GachaResultPerformance.h"
#include "Scenes/Gacha/Performance/TapChecker.h"
#include "Scenes/PresentBox/PresentBoxListController.h"
#include "Scenes/PresentBox/PresentBoxListItem.h"
#include "Scenes/PresentBox/PresentBoxPopup.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "engine/core/runtime.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/framework/NewestDialog.h"
#include "tests/localserver/temp_folder.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/reward/HeaderRowOnScreen.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/expect_pixel.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::PresentBox {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
namespace Dialog = Zavel::Scenes::Common::Dialog;
using Zavel::Scenes::Common::Header::HeaderOutsideButton;

// The placeholder plates of a present row, a received one and the tab shown
// (PresentBoxTemplates.cpp).
constexpr engine::Color kPresentRow{1.0f, 0.93f, 0.8f, 1};
// Kept well apart from kPresentRow, so a pixel sample tells a received row from one still waiting.
constexpr engine::Color kHistoryRow{0.88f, 0.88f, 0.88f, 1};
constexpr engine::Color kTabShown{0.95f, 0.55f, 0.3f, 1};

// Each test starts with a registered device signed in to a local server of its own options. The
// tests then act by taps and judge by the popup's rows, the dialog text and the server's request
// log.
class PresentBoxServerTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    // A derived fixture passes its own options here, so the server's data is settled before the
    // sign-in below reports its presents.
    explicit PresentBoxServerTest(
        localserver::ServerOptions options = Zavel::TestSupport::ServerOnTestKeys())
        : LocalServerFixture(std::move(options)) {
        PrepareAppInBareScene();
        for (const auto item :
             {Dialog::AssetBundleItem::Scenes__PresentBox__UITemplates__PresentBoxPopup,
              Dialog::AssetBundleItem::Scenes__Gacha__UITemplates__GachaCharaAnime}) {
            chrome_test::ChromeFixture::ShelveTemplate(shelf, Dialog::AssetPath(item));
        }
        // Kept so that a test can later look up this player's stored data on the server.
        deviceId = Register();
        harness.Boot();
        harness.StepFrames(2);
        // The ASSERT macros return from the function and cannot be used in a constructor, so a
        // failed sign-in is recorded and the test body still runs. The inner parentheses keep the
        // comma between the template arguments from splitting the macro's argument.
        EXPECT_TRUE((Call<Protocol::LoginRequest, Protocol::LoginResponse>({})));
    }

    // The header's row as the home places it, counting the presents the sign-in reported.
    HeaderOutsideButton* PlaceRow() {
        // The badge count is read at this moment, so the sign-in has to come first; the
        // constructor sees to that.
        auto* row = reward_test::PlaceHeaderRow(
            Zavel::Common::User::UserManager::Instance().BadgeData()->presentbox());
        harness.StepFrames(2);
        return row;
    }

    // Waits for the Select state and not just for the popup, since the box takes no taps while a
    // request is running. The result is null when no popup appeared, so callers assert on it
    // before use.
    PresentBoxPopup* OpenBox(HeaderOutsideButton& row) {
        Tap(row.presentButton->Owner());
        PresentBoxPopup* popup = nullptr;
        Pump([&] {
            popup = engine::SceneObject::FindFirstActive<PresentBoxPopup>();
            return popup && popup->CurrentState() == PresentBoxPopup::State::Select;
        });
        harness.StepFrames(2);
        return popup;
    }

    // The ids of the list's data rows from top to bottom, with 0 for the header row. Three
    // presents read as {0, 3, 2, 1}, and a list without even a header row as an empty vector.
    static std::vector<std::int64_t> Rows(PresentBoxPopup& popup, ListType type) {
        std::vector<std::int64_t> ids;
        for (const PresentItemModel& row : popup.ListOf(type)->Rows()) {
            ids.push_back(row.IsAttentionText ? 0 : row.PresentId);
        }
        return ids;
    }

    // The shown cell of that present.
    static PresentBoxListItem* CellOf(PresentBoxPopup& popup, std::int64_t presentId) {
        // Looks only at the present list. Empty and inactive cells are passed over, and the result
        // is null when no active cell shows that id.
        for (auto* cell : popup.ListOf(ListType::Present)
                              ->Owner()
                              .GetComponentsInChildren<PresentBoxListItem>()) {
            if (!cell->IsEmpty() && cell->ShownPresentId() == presentId &&
                cell->Owner().ActiveInHierarchy()) {
                return cell;
            }
        }
        return nullptr;
    }

    // The whole body has to match, line breaks included. False means the text never came up while
    // pumping.
    bool DialogSays(const std::string& body) {
        return Pump([&] { return framework_test::NewestDialogBody() == body; });
    }

    // Uses the newest dialog without a null check, so call it once DialogSays has confirmed that a
    // dialog is there.
    void TapOk() { Tap(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner()); }

    // Counts the requests that reached the server, which is how a test proves that a tap sent
    // nothing.
    std::size_t Logged(const std::string& path) { return server.Log().EntriesFor(path).size(); }

    Zavel::TestSupport::BundleShelf shelf;
    std::string deviceId;
};

// Follows one present all the way: the header's count, the box, the receive with its performance
// and dialog, the history, and at last the server's own record of the player.
TEST_F(PresentBoxServerTest, ACardIsReceivedFromTheHeadersButtonAndTheButtonShowsTheServersCount) {
    // The render system takes ownership of the backend, so the reference is taken before the move.
    // It stays good as long as render lives.
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    HeaderOutsideButton* row = PlaceRow();
    EXPECT_EQ(row->presentBoxCountText->GetViewText(), "3") << "the fixture's three gifts";

    PresentBoxPopup* popup = OpenBox(*row);
    ASSERT_NE(popup, nullptr);
    // Newest first after the header row: the ticket, the coins, the card.
    ASSERT_EQ(Rows(*popup, ListType::Present), (std::vector<std::int64_t>{0, 3, 2, 1}));
    PresentBoxListItem* coins = CellOf(*popup, 2);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->textPeriod->GetViewText(), "あと6日") << "7 days less the moments since";
    EXPECT_EQ(CellOf(*popup, 1)->textPeriod->GetViewText(), "期限なし");
    EXPECT_EQ(CellOf(*popup, 1)->textTitle->GetViewText(), "キャラ2");
    EXPECT_EQ(CellOf(*popup, 1)->textQty->GetViewText(), "×1");

    harness.StepFrames(1);
    // Kept for a look, outside the repository.
    backend.SaveScreenshot(::testing::TempDir() + "present_box.png");
    using Zavel::TestSupport::ExpectPixel;
    // The sample is taken 250 to the side of the button's point, where the row's plate itself has
    // to show.
    const engine::Vec2 cardRow = ScreenAt(*CellOf(*popup, 1)->objButton);
    ExpectPixel(backend, cardRow + engine::Vec2{250, 0}, kPresentRow);
    // With the presents shown, the present tab's image is drawn and the history tab's is disabled;
    // the two are checked as a pair.
    ExpectPixel(backend, ScreenAt(popup->imageTabHidePresent->Owner()), kTabShown);
    EXPECT_FALSE(popup->imageTabHideHistory->Enabled());

    Tap(*CellOf(*popup, 1)->objButton);
    // The answer comes in real time; the new card's performance then runs on the clock and
    // waits for a tap on its news.
    using Zavel::Scenes::Gacha::Performance::GachaResultPerformance;
    using Zavel::Scenes::Gacha::Performance::TapChecker;
    ASSERT_TRUE(Pump(
        [] { return engine::SceneObject::FindFirstActive<GachaResultPerformance>() != nullptr; }));
    // The predicate also does the tapping: each time it is checked it taps a TapChecker if one is
    // active, and it ends once the performance is gone. The limit of 600 keeps a stuck performance
    // from hanging the test.
    ASSERT_TRUE(harness.StepUntil(
        [this] {
            if (auto* tap = engine::SceneObject::FindFirstActive<TapChecker>()) {
                harness.Tap(0, ScreenAt(tap->Owner()));
            }
            return engine::SceneObject::FindFirstActive<GachaResultPerformance>() == nullptr;
        },
        600));
    ASSERT_TRUE(DialogSays("プレゼントを受け取りました"));
    EXPECT_EQ(Rows(*popup, ListType::Present), (std::vector<std::int64_t>{0, 3, 2, 1}))
        << "the row goes only once the dialog is closed";
    TapOk();
    EXPECT_EQ(Rows(*popup, ListType::Present), (std::vector<std::int64_t>{0, 3, 2}));
    // The header row is not counted: the rows {0, 3, 2} make two presents.
    EXPECT_EQ(popup->PresentCount(), 2);

    Tap(popup->buttonTabHistory->Owner());
    // Waits for the header row and the one received present, as the list is not taken to be filled
    // right after the tap.
    ASSERT_TRUE(Pump([&] { return Rows(*popup, ListType::History).size() == 2; }));
    EXPECT_EQ(Rows(*popup, ListType::History), (std::vector<std::int64_t>{0, 1}));
    EXPECT_FALSE(popup->buttonAllAcceptance->Owner().ActiveSelf());
    harness.StepFrames(3);
    backend.SaveScreenshot(::testing::TempDir() + "present_box_history.png");
    PresentBoxListItem* received = nullptr;
    // CellOf searches the present list only, so the history's cell is looked for here. It stays
    // null if no filled cell shows present 1.
    for (auto* cell :
         popup->ListOf(ListType::History)->Owner().GetComponentsInChildren<PresentBoxListItem>()) {
        received = !cell->IsEmpty() && cell->ShownPresentId() == 1 ? cell : received;
    }
    ASSERT_NE(received, nullptr);
    ExpectPixel(backend, ScreenAt(*received->objButton) + engine::Vec2{250, 0}, kHistoryRow);
    // Nothing is expected to happen, so there is no event to wait for; a few frames give a wrong
    // request the time to go out. The single logged call is the card's receive from before.
    Tap(*received->objButton);
    harness.StepFrames(5);
    EXPECT_EQ(Logged("presentBox/receivePresent"), 1u) << "a history row does not react";

    Tap(popup->buttonClose->Owner());
    EXPECT_EQ(engine::SceneObject::FindFirstActive<PresentBoxPopup>(), nullptr);
    EXPECT_EQ(row->presentBoxCountText->GetViewText(), "2");
    // Stays false if the callback is not run or if any level on the way to the card is missing.
    // Only this bool leaves the callback, so no pointer into the player's data is kept.
    bool held = false;
    server.Api().WithPlayer(deviceId, [&](const localserver::Player& stored) {
        const auto* cards = localserver::ObjectAt(stored.belongings, "cardStore");
        const auto* chara = cards ? localserver::ObjectAt(*cards, "charaCards") : nullptr;
        held = chara && localserver::ObjectAt(*chara, "chara_card_002_01");
    });
    EXPECT_TRUE(held);
}

// Two more taps are made while the first receive is open, then receive-all is used on what is
// left.
TEST_F(PresentBoxServerTest, TapsDuringAReceiveAreIgnoredAndReceiveAllRebuildsTheList) {
    HeaderOutsideButton* row = PlaceRow();
    PresentBoxPopup* popup = OpenBox(*row);
    ASSERT_NE(popup, nullptr);
    // The delay holds the answer back, so the next two taps land while the box is still in
    // Request.
    SetFault("presentBox/receivePresent*1=delay:1");
    Tap(*CellOf(*popup, 3)->objButton);
    EXPECT_EQ(popup->CurrentState(), PresentBoxPopup::State::Request);
    Tap(*CellOf(*popup, 2)->objButton);
    Tap(popup->buttonAllAcceptance->Owner());
    ASSERT_TRUE(DialogSays("プレゼントを受け取りました"));
    // Both ways of receiving end in the same dialog text, so only the request counts show that the
    // second row and receive-all were ignored.
    EXPECT_EQ(Logged("presentBox/receivePresent"), 1u);
    EXPECT_EQ(Logged("presentBox/receivePresentAll"), 0u) << "receive-all waits its turn";
    TapOk();
    EXPECT_EQ(Rows(*popup, ListType::Present), (std::vector<std::int64_t>{0, 2, 1}));

    // The next dialog says the same words as the last one. That one had to be closed first, or the
    // wait would be met by the old dialog.
    Tap(popup->buttonAllAcceptance->Owner());
    ASSERT_TRUE(DialogSays("プレゼントを受け取りました"));
    TapOk();
    EXPECT_TRUE(Rows(*popup, ListType::Present).empty()) << "no header row for an empty box";
    // An empty box shows this text in place of rows, and the receive-all button can no longer be
    // pressed.
    EXPECT_TRUE(popup->ListOf(ListType::Present)->textAllAcceptanced->Enabled());
    EXPECT_FALSE(popup->buttonAllAcceptance->IsInteractable());
    Tap(popup->buttonClose->Owner());
    EXPECT_EQ(row->presentBoxCountText->GetViewText(), "0");
}

// Covers the way back from Request to Select when the player turns the retry down; without it the
// box would ignore every later tap.
TEST_F(PresentBoxServerTest, AReceiveThatFailedAndWasNotRetriedGivesTheBoxBack) {
    HeaderOutsideButton* row = PlaceRow();
    PresentBoxPopup* popup = OpenBox(*row);
    ASSERT_NE(popup, nullptr);
    SetFault("presentBox/receivePresent*1=status:503");
    Tap(*CellOf(*popup, 3)->objButton);
    // Only the question is searched for, so the rest of the dialog's wording may change.
    ASSERT_TRUE(Pump([&] {
        return framework_test::NewestDialogBody().find("リトライしますか") != std::string::npos;
    }));
    // The box stays locked while the retry question is open.
    EXPECT_EQ(popup->CurrentState(), PresentBoxPopup::State::Request);
    Tap(framework_test::NewestSystemDialog()->buttonBottomLeft->Owner());
    EXPECT_EQ(popup->CurrentState(), PresentBoxPopup::State::Select);
    // The fault was set for one request, so the same row can now be received, which also shows
    // that the failed try left it in the list.
    Tap(*CellOf(*popup, 3)->objButton);
    ASSERT_TRUE(DialogSays("プレゼントを受け取りました"));
    TapOk();
    EXPECT_EQ(Rows(*popup, ListType::Present), (std::vector<std::int64_t>{0, 2, 1}));
    Tap(popup->buttonClose->Owner());
    EXPECT_EQ(engine::SceneObject::FindFirstActive<PresentBoxPopup>(), nullptr);
    EXPECT_EQ(row->presentBoxCountText->GetViewText(), "2");
}

// The project's server fixtures in a folder of their own, with `from` replaced by `to` in
// `file`.
localserver::ServerOptions EditedFixtures(const localserver::testing::TempFolder& folder,
                                          const char* file, const std::string& from,
                                          const std::string& to) {
    // The copy has no overwrite option and throws when the files are already there, so each folder
    // can be used for one call only.
    std::filesystem::copy(ZAVEL_LOCALSERVER_FIXTURES, folder.Path(),
                          std::filesystem::copy_options::recursive);
    std::ifstream in(folder.Path() / file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // Only the first match is replaced, and `from` must match the file's spacing exactly. If it is
    // not found, the EXPECT names the file and the text, and replace then throws
    // std::out_of_range.
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << file << ": " << from;
    text.replace(at, from.size(), to);
    // The unnamed stream closes at the end of this statement, so the file is complete on disk
    // before the options are returned.
    std::ofstream(folder.Path() / file) << text;
    auto options = Zavel::TestSupport::ServerOnTestKeys();
    options.fixtureFolder = folder.Path();
    return options;
}

// A wallet of 4,000 coins: a new player's 1,000 and the welcome gift's 3,000 reach it exactly.
localserver::ServerOptions WalletOfFourThousand() {
    // Static, because the options carry only the folder's path and the folder has to outlast this
    // function.
    static const localserver::testing::TempFolder folder;
    return EditedFixtures(folder, "new_player.json", "\"maxFuboCoin\": 9999999",
                          "\"maxFuboCoin\": 4000");
}

// 98 hearts beside the three welcome gifts: a box of 101.
localserver::ServerOptions AHundredAndOnePresents() {
    static const localserver::testing::TempFolder folder;
    std::string hearts;
    // Each entry ends in a comma because it is put in front of the gifts already in the array. The
    // index keeps the gift ids distinct, from heart_0 to heart_97.
    for (int i = 0; i < 98; ++i) {
        hearts += R"({"giftId": "heart_)" + std::to_string(i) +
                  R"(", "reasonMsgId": "G_present_reason_welcome", "itemData": {"itemType": )"
                  R"("heart", "itemId": "heart", "qty": 1, "name": "G_item_name_heart", )"
                  R"("description": "", "orderNum": 0, "iconParam": "heart"}},)";
    }
    return EditedFixtures(folder, "menu.json", "\"gifts\": [", "\"gifts\": [" + hearts);
}

// GoogleTest builds a fixture without arguments, so other server options need a class of their
// own.
class PresentBoxSmallWalletTest : public PresentBoxServerTest {
protected:
    PresentBoxSmallWalletTest() : PresentBoxServerTest(WalletOfFourThousand()) {}
};

// Reaching the limit counts as exceeding it: 1,000 held and 3,000 in the gift make exactly 4,000,
// and the dialog comes up with no receive request logged.
TEST_F(PresentBoxSmallWalletTest, CoinsThatWouldFillTheWalletExactlyAreRefusedBeforeAnyCall) {
    HeaderOutsideButton* row = PlaceRow();
    PresentBoxPopup* popup = OpenBox(*row);
    ASSERT_NE(popup, nullptr);
    Tap(*CellOf(*popup, 2)->objButton);
    ASSERT_TRUE(DialogSays("受け取るとコインの所持上限を超えるため\n受け取れません"));
    EXPECT_EQ(Logged("presentBox/receivePresent"), 0u);
    EXPECT_TRUE(framework_test::NewestSystemDialog()->buttonBottomRight->Owner().ActiveSelf())
        << "the way to the gacha";
    Tap(framework_test::NewestSystemDialog()->buttonBottomLeft->Owner());
    EXPECT_EQ(Rows(*popup, ListType::Present), (std::vector<std::int64_t>{0, 3, 2, 1}))
        << "a limit dialog keeps the list";

    // Receive-all is not stopped by the coins: presents 3 and 1 come in and present 2 stays, with
    // a dialog text of its own for the partial result.
    Tap(popup->buttonAllAcceptance->Owner());
    ASSERT_TRUE(DialogSays("受け取れなかったプレゼントがあります"));
    TapOk();
    EXPECT_EQ(Rows(*popup, ListType::Present), (std::vector<std::int64_t>{0, 2}))
        << "the coins stay, the rest came in";
}

class PresentBoxOfAHundredAndOneTest : public PresentBoxServerTest {
protected:
    PresentBoxOfAHundredAndOneTest() : PresentBoxServerTest(AHundredAndOnePresents()) {}

    // A finger pulls the list up well past where it is and lets go.
    void PullUp(PresentBoxPopup& popup) {
        // Sixteen moves of 40, one per frame, make a steady drag of 640 rather than a jump. The
        // finger lifts where the last move left it, and 30 frames let the list settle.
        const engine::Vec2 start = ScreenAt(popup.ListOf(ListType::Present)->Owner());
        harness.TouchDown(0, start);
        harness.StepFrames(1);
        for (int i = 1; i <= 16; ++i) {
            harness.TouchMove(0, {start.x, start.y + 40.0f * static_cast<float>(i)});
            harness.StepFrames(1);
        }
        harness.TouchUp(0, {start.x, start.y + 640});
        harness.StepFrames(30);
    }
};

// With 101 presents the first page leaves exactly one over, so a second request is needed and a
// third would be a mistake.
TEST_F(PresentBoxOfAHundredAndOneTest, APullPastTheEndLoadsTheRestOnceEverything) {
    HeaderOutsideButton* row = PlaceRow();
    EXPECT_EQ(row->presentBoxCountText->GetViewText(), "99+");
    PresentBoxPopup* popup = OpenBox(*row);
    ASSERT_NE(popup, nullptr);
    // These 101 rows are the header and 100 presents, not the 101 presents in the box, as the next
    // check shows.
    EXPECT_EQ(Rows(*popup, ListType::Present).size(), 101u) << "the header row and a page";
    EXPECT_EQ(popup->ListOf(ListType::Present)->PresentItemCount(), 100);
    // How many pulls reach the end depends on the row height, so it pulls until the second list
    // request is logged and gives up after 40.
    for (int pull = 0; pull < 40 && Logged("presentBox/list") < 2; ++pull) {
        PullUp(*popup);
    }
    // The header row and all 101 presents make 102 rows.
    ASSERT_TRUE(Pump([&] { return Rows(*popup, ListType::Present).size() == 102u; }));
    EXPECT_EQ(Rows(*popup, ListType::Present).back(), 1) << "the oldest, last";
    const auto pages = server.Log().EntriesFor("presentBox/list");
    // Has to be fatal, since pages[1] is read next.
    ASSERT_EQ(pages.size(), 2u);
    // The start is an offset counted from zero: the first page held presents 0 to 99, so the next
    // begins at 100.
    EXPECT_EQ(localserver::IntegerAt(*pages[1].body, "start"), 100);
    for (int pull = 0; pull < 3; ++pull) {
        PullUp(*popup);
    }
    EXPECT_EQ(Logged("presentBox/list"), 2u) << "all 101 are in: nothing more is asked";
}

}  // namespace
}  // namespace Zavel::Scenes::PresentBox
