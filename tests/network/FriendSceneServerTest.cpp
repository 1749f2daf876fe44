// The friend scene against the local server, by taps at screen points: one player finds
// another by the id their profile shows and applies; the other sees the badge, accepts, and
// both lists hold the other; stamina sent then waits in the friend's present box.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "Common/Loading/LoadingManager.h"
#include "Common/Network/Http/Protocol/FriendApplyRequest.h"
#include "Common/Network/Http/Protocol/FriendApplyResponse.h"
#include "Common/Network/Http/Protocol/FriendReplyRequest.h"
#include "Common/Network/Http/Protocol/FriendReplyResponse.h"
#include "Common/Network/Http/Protocol/LoginRequest.h"
#include "Common/Network/Http/Protocol/LoginResponse.h"
#include "Common/Network/Http/Protocol/ProfileInfoResponse.h"
#include "Common/Network/Http/Protocol/ProfileNickNameChangeRequest.h"
#include "Common/Network/Http/Protocol/ProfileNickNameChangeResponse.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TextInputDialog.h"
#include "Scenes/Common/Footer/FooterMenu.h"
#include "Scenes/Friend/FriendActionItems.h"
#include "Scenes/Friend/FriendController.h"
#include "Scenes/Friend/FriendDialog.h"
#include "Scenes/Friend/FriendListItem.h"
#include "Scenes/Friend/FriendListPanel.h"
#include "Scenes/Friend/FriendRequestPanel.h"
#include "Scenes/Friend/FriendScene.h"
#include "Scenes/Friend/FriendSearchPanel.h"
#include "Scenes/Friend/RequestNumBadge.h"
#include "Scenes/OtherProfile/UIOtherProfilePopup.h"
#include "Scenes/OtherProfile/UIRelationButton.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StandInScenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/keyboard.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/framework/NewestDialog.h"
#include "tests/localserver/temp_folder.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/support/bundle_shelf.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::Friend {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
namespace Dialog = Zavel::Scenes::Common::Dialog;
using Zavel::Common::UIComponents::UIButton;

// Frames to run after something opens, so that a tap or a check comes after its opening.
constexpr int kOpenFrames = 20;

// The three names one player goes by, copied out of the server so that tests can use them without
// going back to its store.
struct Player {
    // Decides who is signed in, and is the key for looking the player up in the server's store.
    std::string deviceId;
    // The id that other players type into the search dialog.
    std::string customerId;
    // The number that list rows and friend requests carry.
    std::int32_t userNo = 0;
};

// Runs the real friend scene in the booted app, with two players, a and b, already known to the
// server. One device plays all of them by turns, so who is signed in depends on the last SignInAs,
// Applies or Accepts.
class FriendSceneServerTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    // The options are a parameter because the base class needs them at construction. A derived
    // fixture can pass other server data this way.
    explicit FriendSceneServerTest(
        localserver::ServerOptions options = Zavel::TestSupport::ServerOnTestKeys())
        : LocalServerFixture(std::move(options)) {
        PrepareAppInBareScene();
        FriendScene::Register(harness.GetRuntime().Scenes());
        StandInScenes::Register(harness.GetRuntime().Scenes());
        // The footer menu, the chrome around the scene, the friend list and dialog, and the other
        // player's profile are opened by these tests, so their templates are shelved up front.
        for (const auto item :
             {Dialog::AssetBundleItem::Scenes__Common__FooterMenu__UITemplates__FooterMenu,
              Dialog::AssetBundleItem::Scenes__Common__Footer__UITemplates__Footer,
              Dialog::AssetBundleItem::Scenes__Common__Header__UITemplates__Header,
              Dialog::AssetBundleItem::Scenes__Friend__UITemplates__FriendList,
              Dialog::AssetBundleItem::Scenes__Friend__UITemplates__FriendDialog,
              Dialog::AssetBundleItem::Scenes__OtherProfile__UITemplates__ProfileOther}) {
            chrome_test::ChromeFixture::ShelveTemplate(shelf, Dialog::AssetPath(item));
        }
        // a joins before b, and the server lists players in the order they joined. Players added
        // later by a test come after both.
        a = Join();
        b = Join();
        harness.Boot();
        harness.StepFrames(2);
    }

    Player Join() {
        Player player{Register(), {}, 0};
        // The stored player is used only inside the callback, so the ids are copied out of it
        // there.
        server.Api().WithPlayer(player.deviceId, [&](const localserver::Player& stored) {
            player.customerId = stored.customerId;
            player.userNo = stored.userNo;
        });
        return player;
    }

    // The device becomes this player's, signed in as the title would.
    void SignInAs(const Player& player) {
        // The login request is given no arguments, so the saved device id has to be changed before
        // it is sent.
        Zavel::Common::SavePrefs::SavePrefs::Set(Zavel::Common::SavePrefs::SaveKey::DeviceId,
                                                 player.deviceId);
        // A failed assertion here returns from this helper only. A caller that must stop too wraps
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE((Call<Protocol::LoginRequest, Protocol::LoginResponse>({})));
    }

    // From the footer menu's friend button, as the map opens it.
    FriendController* OpenFriendScene() {
        auto* menu = Common::Footer::FooterMenu::Open(
            {}, [] {}, nullptr, nullptr);
        harness.StepFrames(kOpenFrames);
        Tap(menu->friendButton->Owner());
        // Gives null when the scene never opens, so callers check the pointer before using it.
        if (!PumpUntilSceneOpen(SceneBuildIndex::Friend)) {
            return nullptr;
        }
        FriendController* controller = nullptr;
        // An open scene is not yet a usable one. The wait goes on until the controller exists and
        // its first panel has been initialised, since the rows are read from there.
        Pump([&] {
            controller = engine::SceneObject::FindFirstActive<FriendController>();
            return controller != nullptr && controller->ActivePanel() != nullptr &&
                   controller->ActivePanel()->IsInitialized();
        });
        return controller;
    }

    // Waits for the newest friend dialog and taps its OK.
    FriendDialog* WaitForFriendDialog() {
        // The dialog is handed back still open, so the caller can look at it first and then tap
        // okButton itself. It is null if none showed in time.
        FriendDialog* dialog = nullptr;
        Pump([&] {
            harness.StepFrames(1);
            dialog = engine::SceneObject::FindFirstActive<FriendDialog>();
            return dialog != nullptr;
        });
        return dialog;
    }

    // Pumps until a system dialog with this body shows, then closes it by OK (or Yes).
    bool ResultSays(const std::string& body, bool yes = false) {
        const bool shown = Pump([&] { return framework_test::NewestDialogBody() == body; });
        if (shown) {
            auto* dialog = framework_test::NewestSystemDialog();
            // A yes/no dialog has its Yes at the bottom right, while a plain dialog has its single
            // OK in the bottom centre, so the caller has to say which kind it expects.
            Tap((yes ? dialog->buttonBottomRight : dialog->buttonBottomCenter)->Owner());
        }
        // When the text never shows, nothing is tapped and whatever dialog is open stays open.
        return shown;
    }

    // `from` asks `to` to be friends, through the server's own call.
    void Applies(const Player& from, const Player& to) {
        // The device stays signed in as the asking player afterwards. The last helper called
        // before OpenFriendScene therefore decides whose scene it is.
        SignInAs(from);
        ASSERT_TRUE(
            (Call<Protocol::FriendApplyRequest, Protocol::FriendApplyResponse>({to.userNo})));
    }
    void Accepts(const Player& by, const Player& from) {
        // Leaves the accepting player signed in, which several tests rely on to open that player's
        // scene next.
        SignInAs(by);
        ASSERT_TRUE((Call<Protocol::FriendReplyRequest, Protocol::FriendReplyResponse>(
            Protocol::FriendReplyRequest(from.userNo, true))));
    }

    // A tap while the loading cover stands is eaten.
    bool OverlayGone() {
        // The cover stands as long as loading requests are counted, so zero means that taps get
        // through.
        return Pump(
            [] { return Zavel::Common::Loading::LoadingManager::Instance()->RequestNum() == 0; });
    }

    // Taps a tab and waits until its panel is built.
    bool ShowTab(FriendController& controller, FuncType funcType) {
        if (!OverlayGone()) {
            return false;
        }
        // Read from the controller at each call, so the buttons belong to the scene passed in.
        const std::map<FuncType, UIButton*> tabs{
            {FuncType::List, controller.friendButton.Get()},
            {FuncType::Request, controller.requestButton.Get()},
            {FuncType::Apply, controller.applyButton.Get()},
            {FuncType::Search, controller.searchButton.Get()}};
        Tap(tabs.at(funcType)->Owner());
        // The tap only starts the change; the panel may still have to fetch its list.
        return WaitBuilt(controller, funcType);
    }

    // A friend dialog's OK and the server's result closed by its OK.
    bool ConfirmAndSee(const std::string& resultText) {
        // Two dialogs follow each other: the friend dialog that asks, then the system dialog with
        // the server's result.
        FriendDialog* dialog = WaitForFriendDialog();
        if (dialog == nullptr) {
            return false;
        }
        Tap(dialog->okButton->Owner());
        return ResultSays(resultText);
    }

    // Waits without tapping, so it also serves after a tap made by the test itself.
    bool WaitBuilt(FriendController& controller, FuncType funcType) {
        return Pump([&] {
            // A panel can be missing until its tab is first shown. One marked for reload still
            // holds its old rows, so it counts as built only when the mark is gone.
            FriendPanelBase* panel = controller.findPanel(funcType);
            return panel && panel->IsInitialized() && !panel->IsRequiredReload;
        });
    }

    // Gives the player numbers in the order shown, so comparisons check the order too. The panel
    // must exist already, as findPanel's result is used unchecked.
    std::vector<std::int32_t> Rows(FriendController& controller, FuncType funcType) {
        std::vector<std::int32_t> rows;
        for (const auto& row : controller.findPanel(funcType)->FriendItemList()) {
            rows.push_back(row->UserNo());
        }
        return rows;
    }

    Zavel::TestSupport::BundleShelf shelf;
    Player a;
    Player b;
};

// Follows one friendship from both sides on one device: a finds b and applies, b accepts, and a
// sends stamina. Each change of player is a new sign-in and a newly opened scene.
TEST_F(FriendSceneServerTest, OneFindsAndAppliesTheOtherAcceptsAndStaminaWaitsInTheBox) {
    SignInAs(a);
    FriendController* scene = OpenFriendScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->requestNumBadge->Owner().ActiveSelf()) << "no requests, no badge";

    Tap(scene->searchButton->Owner());
    ASSERT_TRUE(WaitBuilt(*scene, FuncType::Search));
    // With two players joined, b is the only one that can be recommended to a.
    EXPECT_EQ(Rows(*scene, FuncType::Search), (std::vector<std::int32_t>{b.userNo}));
    auto* search = static_cast<FriendSearchPanel*>(scene->findPanel(FuncType::Search));
    Tap(search->nameSearchButton->Owner());
    auto* empty = engine::SceneObject::FindFirstActive<Dialog::TextInputDialog>();
    ASSERT_NE(empty, nullptr);
    // Confirms with the field left empty, which should close the dialog and send nothing.
    Tap(empty->buttonDecision->Owner());
    harness.StepFrames(2);
    EXPECT_EQ(engine::SceneObject::FindFirstActive<Dialog::TextInputDialog>(), nullptr);
    EXPECT_TRUE(server.Log().EntriesFor("friend/search").empty()) << "no text, no search";

    Tap(search->playerIdSearchButton->Owner());
    auto* input = engine::SceneObject::FindFirstActive<Dialog::TextInputDialog>();
    ASSERT_NE(input, nullptr);
    // The field has to be tapped first so that it takes the keyboard's text.
    Tap(input->inputField->Owner());
    engine::Keyboard::InjectText(b.customerId);
    harness.StepFrames(1);
    Tap(input->buttonDecision->Owner());
    FriendDialog* apply = WaitForFriendDialog();
    ASSERT_NE(apply, nullptr);
    // The dialog's data comes from the search answer, so this shows that the typed id led to the
    // right player.
    EXPECT_EQ(apply->friendData.userNo, b.userNo) << "the search's first player";
    EXPECT_EQ(engine::SceneObject::FindFirstActive<Dialog::TextInputDialog>(), nullptr);
    Tap(apply->okButton->Owner());
    ASSERT_TRUE(ResultSays("フレンド申請を送りました"));
    EXPECT_TRUE(Rows(*scene, FuncType::Search).empty()) << "the player applied to leaves the list";

    SignInAs(b);
    // This scene belongs to b. Pointers taken from a's scene, such as search and apply, are not
    // used after this.
    scene = OpenFriendScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->requestNumBadge->Owner().ActiveSelf());
    EXPECT_EQ(scene->requestNumBadge->numText->GetViewText(), "1");
    Tap(scene->requestButton->Owner());
    ASSERT_TRUE(WaitBuilt(*scene, FuncType::Request));
    ASSERT_EQ(Rows(*scene, FuncType::Request), (std::vector<std::int32_t>{a.userNo}));
    // The panel hands out its rows as the common base type. Rows of the request panel are
    // FriendRequestItem, which is where the accept button is.
    auto* request = static_cast<FriendRequestItem*>(
        scene->findPanel(FuncType::Request)->FriendItemList().front().Get());
    Tap(request->acceptButton->Owner());
    FriendDialog* accept = WaitForFriendDialog();
    ASSERT_NE(accept, nullptr);
    Tap(accept->okButton->Owner());
    ASSERT_TRUE(ResultSays("申請を承認しました"));
    EXPECT_TRUE(Rows(*scene, FuncType::Request).empty());
    EXPECT_FALSE(scene->requestNumBadge->Owner().ActiveSelf()) << "the badge follows the list";
    // Counted before the tap, so the check below sees only what showing the tab causes. The list
    // was first filled by the scene's opening answer, and the acceptance is what makes it out of
    // date.
    const std::size_t listsBefore = server.Log().EntriesFor("friend/list").size();
    Tap(scene->friendButton->Owner());
    ASSERT_TRUE(WaitBuilt(*scene, FuncType::List));
    EXPECT_EQ(server.Log().EntriesFor("friend/list").size(), listsBefore + 1)
        << "an acceptance fetches the friends again";
    EXPECT_EQ(Rows(*scene, FuncType::List), (std::vector<std::int32_t>{a.userNo}));

    SignInAs(a);
    scene = OpenFriendScene();
    ASSERT_NE(scene, nullptr);
    // a did nothing since applying, so b's row here comes from the server having stored the
    // friendship for both.
    ASSERT_EQ(Rows(*scene, FuncType::List), (std::vector<std::int32_t>{b.userNo}));
    auto* row = static_cast<FriendListItem*>(
        scene->findPanel(FuncType::List)->FriendItemList().front().Get());
    Tap(row->sendButton->Owner());
    FriendDialog* send = WaitForFriendDialog();
    ASSERT_NE(send, nullptr);
    Tap(send->okButton->Owner());
    ASSERT_TRUE(ResultSays("スタミナを贈りました"));
    // The two buttons take turns in one row: the one that sends goes and the one that marks it as
    // sent appears.
    EXPECT_FALSE(row->sendButton->Owner().ActiveSelf());
    EXPECT_TRUE(row->sentButton->Owner().ActiveSelf());
    std::size_t presents = 0;
    // Reads b's stored data directly, so b does not have to sign in and open the box.
    server.Api().WithPlayer(b.deviceId, [&](const localserver::Player& stored) {
        if (const auto* box = localserver::ArrayAt(stored.belongings, "presentBox")) {
            for (const auto& present : *box) {
                // Adds 1 for a present with the friend stamina reason and 0 for others, so the
                // fixture's own gifts do not disturb the count.
                presents += localserver::TextAt(*present.As<localserver::Json::JsonObject>(),
                                                "reasonMsgId") == "G_present_reason_friend_stamina";
            }
        }
    });
    EXPECT_EQ(presents, 1u) << "beside the fixture's gifts";

    // Edit mode: the rows offer removal, and another tab ends it.
    auto* list = static_cast<FriendListPanel*>(scene->findPanel(FuncType::List));
    Tap(list->modeChangeButton->Owner());
    // Removal takes the place of the stamina buttons in edit mode, so the sent mark is hidden
    // although stamina was sent.
    EXPECT_TRUE(row->removeButton->Owner().ActiveSelf());
    EXPECT_FALSE(row->sentButton->Owner().ActiveSelf());
    Tap(scene->applyButton->Owner());
    // The panel outlives the change of tab, so its mode can still be read while another tab is
    // shown.
    EXPECT_EQ(list->Mode(), FriendListPanel::FriendListMode::List);
    EXPECT_FALSE(row->removeButton->Owner().ActiveSelf());
}

// The sent request withdrawn from the player's profile, opened from its row: the open scene's
// row is gone by the time the result shows, as the scene's panels hear of it first.
TEST_F(FriendSceneServerTest, AWithdrawalFromAProfilePopupRemovesTheRowInTheOpenScene) {
    // a applies and stays signed in, so the scene opened next is a's and its Apply tab holds b.
    ASSERT_NO_FATAL_FAILURE(Applies(a, b));
    FriendController* scene = OpenFriendScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(ShowTab(*scene, FuncType::Apply));
    ASSERT_EQ(Rows(*scene, FuncType::Apply), (std::vector<std::int32_t>{b.userNo}));
    Tap(scene->findPanel(FuncType::Apply)->FriendItemList().front()->profileButton->Owner());
    OtherProfile::UIOtherProfilePopup* popup = nullptr;
    // The popup object alone is not enough. While "OtherProfileOpening" can still be found the
    // opening is under way, and a tap would come too early.
    ASSERT_TRUE(Pump([&] {
        harness.StepFrames(1);
        popup = engine::SceneObject::FindFirstActive<OtherProfile::UIOtherProfilePopup>();
        return popup != nullptr &&
               engine::SceneObject::FindByPath("OtherProfileOpening") == nullptr;
    }));
    ASSERT_TRUE(OverlayGone());
    harness.StepFrames(kOpenFrames);
    using FriendStatus = Protocol::ProfileInfoResponse::FriendStatus;
    // The button's status decides what a tap offers. It must be "requested" here for the tap below
    // to mean a withdrawal.
    ASSERT_EQ(popup->uiRelationButton->Status(), FriendStatus::requested);

    Tap(popup->uiRelationButton->Owner());
    FriendDialog* withdraw = WaitForFriendDialog();
    ASSERT_NE(withdraw, nullptr);
    Tap(withdraw->okButton->Owner());
    // Waits for the text without ResultSays, which would close the dialog at once. The row has to
    // be checked while the result is still open.
    ASSERT_TRUE(Pump([] { return framework_test::NewestDialogBody() == "申請を取り消しました"; }));
    EXPECT_TRUE(Rows(*scene, FuncType::Apply).empty()) << "gone before the result's OK";
    Tap(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner());
    // The popup stays open and follows the change too, so its button no longer shows a request.
    EXPECT_EQ(popup->uiRelationButton->Status(), FriendStatus::none);
    // The one entry is from showing the tab at the start. A second would mean that the list was
    // fetched again instead of trimmed.
    EXPECT_EQ(server.Log().EntriesFor("friend/requestingList").size(), 1u)
        << "the row goes without a fetch of the list";
}

// What each successful action does to the panels already built: which are marked to fetch their
// list again on their next showing, and which lose the player's row at once.
TEST_F(FriendSceneServerTest, EachActionReloadsOrTrimsOnlyTheBuiltPanelsItConcerns) {
    Player c = Join();
    Player d = Join();
    // The order matters: after these calls d is a's friend, c's request is waiting, b has no tie
    // to a, and a is the one signed in.
    ASSERT_NO_FATAL_FAILURE(Applies(c, a));
    ASSERT_NO_FATAL_FAILURE(Applies(d, a));
    ASSERT_NO_FATAL_FAILURE(Accepts(a, d));
    FriendController* scene = OpenFriendScene();
    ASSERT_NE(scene, nullptr);
    // The scene opens on the friend list, so with these three tabs all four panels are built.
    // Actions can be seen to mark or trim only panels that exist.
    for (const FuncType tab : {FuncType::Request, FuncType::Apply, FuncType::Search}) {
        ASSERT_TRUE(ShowTab(*scene, tab));
    }
    ASSERT_EQ(Rows(*scene, FuncType::List), (std::vector<std::int32_t>{d.userNo}));
    ASSERT_EQ(Rows(*scene, FuncType::Request), (std::vector<std::int32_t>{c.userNo}));
    ASSERT_EQ(Rows(*scene, FuncType::Search), (std::vector<std::int32_t>{b.userNo}));

    // Looks the row up at the moment of the tap, because a panel may have built new rows since the
    // step before.
    const auto rowOf = [&](FuncType panel, const Player& player) -> FriendItemBase& {
        for (const auto& row : scene->findPanel(panel)->FriendItemList()) {
            if (row->UserNo() == player.userNo) {
                return *row;
            }
        }
        ADD_FAILURE() << "no row of " << player.userNo;
        return *scene->findPanel(panel)->FriendItemList().front();
    };
    constexpr FuncType kPanels[] = {FuncType::List, FuncType::Request, FuncType::Apply,
                                    FuncType::Search};
    // The steps build on each other and must stay in this order: the withdrawal needs the request
    // made in the first step, and the accepted player c is in the list when d is removed.
    const struct {
        const char* action;
        FuncType tab;
        // Runs later, when its step comes. It looks up its rows then, and not when the table is
        // made.
        std::function<void()> tap;
        const char* result;
        // The panels that this action newly marks to fetch again.
        std::set<FuncType> reloaded;
        // The one panel that loses a row at once, without a fetch.
        FuncType trimmed;
        // The player whose row goes from the trimmed panel.
        std::int32_t lost;
    } steps[] = {
        {"apply from the search",
         FuncType::Search,
         [&] {
             // The search panel's rows are FriendSearchItem, so the cast follows from the panel
             // asked for. The other steps cast in the same way.
             Tap(static_cast<FriendSearchItem&>(rowOf(FuncType::Search, b)).applyButton->Owner());
         },
         "フレンド申請を送りました",
         {FuncType::Apply},
         FuncType::Search,
         b.userNo},
        {"withdraw the request",
         FuncType::Apply,
         [&] {
             Tap(static_cast<FriendApplyItem&>(rowOf(FuncType::Apply, b)).cancelButton->Owner());
         },
         "申請を取り消しました",
         {},
         FuncType::Apply,
         b.userNo},
        {"accept a request",
         FuncType::Request,
         [&] {
             // Accepting both trims and marks the request panel: c's row goes at once, and the
             // list is fetched anew on its next showing.
             Tap(static_cast<FriendRequestItem&>(rowOf(FuncType::Request, c))
                     .acceptButton->Owner());
         },
         "申請を承認しました",
         {FuncType::List, FuncType::Request, FuncType::Apply},
         FuncType::Request,
         c.userNo},
        {"remove a friend",
         FuncType::List,
         [&] {
             // The remove buttons show in edit mode only, so the mode is switched before the row's
             // button is tapped.
             Tap(static_cast<FriendListPanel*>(scene->findPanel(FuncType::List))
                     ->modeChangeButton->Owner());
             Tap(static_cast<FriendListItem&>(rowOf(FuncType::List, d)).removeButton->Owner());
         },
         "フレンドを解除しました",
         {},
         FuncType::List,
         d.userNo},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.action);
        // Showing a marked panel fetches its list again and clears the mark.
        ASSERT_TRUE(ShowTab(*scene, step.tab));
        // Starting without a mark on the panel in use means that a mark seen after the action was
        // set by the action.
        ASSERT_FALSE(scene->findPanel(step.tab)->IsRequiredReload);
        // Rows and marks are noted for all four panels, so a change in a panel that should be left
        // alone is caught as well.
        std::map<FuncType, std::vector<std::int32_t>> before;
        std::map<FuncType, bool> wasMarked;
        for (const FuncType panel : kPanels) {
            before[panel] = Rows(*scene, panel);
            wasMarked[panel] = scene->findPanel(panel)->IsRequiredReload;
        }
        ASSERT_TRUE(OverlayGone());
        step.tap();
        ASSERT_TRUE(ConfirmAndSee(step.result));
        for (const FuncType panel : kPanels) {
            SCOPED_TRACE(static_cast<int>(panel));
            // Counts only a mark set in this step. Accepting c marks List, Request and Apply, and
            // showing List for the removal clears that one alone. Request and Apply are still
            // marked then, and without wasMarked the removal would seem to have marked them.
            const bool marked = scene->findPanel(panel)->IsRequiredReload && !wasMarked[panel];
            EXPECT_EQ(marked, step.reloaded.count(panel) == 1);
            // Starts from the rows before the action and takes out the lost player for the trimmed
            // panel only. In the last step the refetched list holds d and c, and removing d leaves
            // c.
            std::vector<std::int32_t> expected = before[panel];
            if (panel == step.trimmed) {
                std::erase(expected, step.lost);
            }
            EXPECT_EQ(Rows(*scene, panel), expected);
        }
    }
}

// The server may accept stamina without naming a present: the row is marked as sent, and no
// result dialog opens.
TEST_F(FriendSceneServerTest, AStaminaAnswerWithoutAPresentMarksTheRowAndOpensNoDialog) {
    // b asks and a accepts, which leaves the two as friends and a signed in.
    ASSERT_NO_FATAL_FAILURE(Applies(b, a));
    ASSERT_NO_FATAL_FAILURE(Accepts(a, b));
    FriendController* scene = OpenFriendScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(Rows(*scene, FuncType::List), (std::vector<std::int32_t>{b.userNo}));
    auto* row = static_cast<FriendListItem*>(
        scene->findPanel(FuncType::List)->FriendItemList().front().Get());
    // Leaves presentItemData out of the first stamina answer. It is set after the scene has
    // opened, just before the button is used.
    SetFault("friend/sendStamina*1=omit:presentItemData");
    ASSERT_TRUE(OverlayGone());
    Tap(row->sendButton->Owner());
    FriendDialog* send = WaitForFriendDialog();
    ASSERT_NE(send, nullptr);
    Tap(send->okButton->Owner());
    // With no result dialog to wait for, the sent mark is the sign that the answer has been
    // handled.
    ASSERT_TRUE(Pump([&] { return row->sentButton->Owner().ActiveSelf(); }));
    ASSERT_TRUE(OverlayGone());
    // A dialog that opened late would be missed by an immediate check, so some frames pass before
    // its absence is asserted.
    harness.StepFrames(kOpenFrames);
    EXPECT_FALSE(row->sendButton->Owner().ActiveSelf());
    EXPECT_EQ(framework_test::NewestSystemDialog(), nullptr) << framework_test::NewestDialogBody();
    EXPECT_EQ(engine::SceneObject::FindFirstActive<FriendDialog>(), nullptr);
    const auto sent = server.Log().EntriesFor("friend/sendStamina");
    ASSERT_EQ(sent.size(), 1u);
    // Shows that the answer really went out without the field. Otherwise the test could pass on an
    // ordinary answer.
    EXPECT_EQ(sent[0].fault, "omit:presentItemData");
}

// An answer that holds no list at all counts as an empty one: each panel is built with no rows
// and shows its empty text, and is not fetched again on its next showing.
TEST_F(FriendSceneServerTest, AListAnswerWithoutItsListBuildsAnEmptyPanel) {
    Player c = Join();
    Player d = Join();
    Player e = Join();
    // Gives each list something to hold: c waits for a's reply, e is a's friend, a has asked d,
    // and b is left to be recommended. An empty panel is then due to the omitted field. The last
    // call leaves a signed in.
    ASSERT_NO_FATAL_FAILURE(Applies(c, a));
    ASSERT_NO_FATAL_FAILURE(Applies(e, a));
    ASSERT_NO_FATAL_FAILURE(Accepts(a, e));
    ASSERT_NO_FATAL_FAILURE(Applies(a, d));
    const struct {
        FuncType tab;
        // The friend list's rows come with friend/info, the request that opens the scene, and not
        // from a list call of their own.
        const char* path;
        const char* field;
        // The search panel has no empty text.
        bool saysEmpty;
    } answers[] = {
        {FuncType::List, "friend/info", "friendList", true},
        {FuncType::Request, "friend/requestedList", "requestedList", true},
        {FuncType::Apply, "friend/requestingList", "requestingList", true},
        {FuncType::Search, "friend/recommendedUserList", "userList", false},
    };
    // Set before the scene opens, since the friend list is part of the opening answer. Each fault
    // covers one answer, so a second fetch would bring the real rows.
    for (const auto& answer : answers) {
        SetFault(std::string(answer.path) + "*1=omit:" + answer.field);
    }
    FriendController* scene = OpenFriendScene();
    ASSERT_NE(scene, nullptr);
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.path);
        ASSERT_TRUE(ShowTab(*scene, answer.tab));
        const auto logged = server.Log().EntriesFor(answer.path);
        // One request per panel, which the fault then changed, so the missing list was met and not
        // fetched again.
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].fault, std::string("omit:") + answer.field);
        FriendPanelBase* panel = scene->findPanel(answer.tab);
        EXPECT_TRUE(panel->IsInitialized());
        EXPECT_TRUE(Rows(*scene, answer.tab).empty());
        EXPECT_EQ(panel->noDataText->Owner().ActiveSelf(), answer.saysEmpty);
    }
    // The panel was built empty and is shown once more. The count staying at 1 means that an empty
    // list is not taken for one that is still to be loaded.
    ASSERT_TRUE(ShowTab(*scene, FuncType::Request));
    EXPECT_EQ(server.Log().EntriesFor("friend/requestedList").size(), 1u);
}

// A name two players share finds both: the dialog opens on the answer's first player.
TEST_F(FriendSceneServerTest, ANameSearchFindingSeveralPlayersOpensTheFirst) {
    Player c = Join();
    // c takes the name before b does, so the result below cannot come from the order of renaming.
    for (const Player* named : {&c, &b}) {
        SignInAs(*named);
        // Each call renames whoever is signed in, which is why the sign-in comes first in each
        // round.
        ASSERT_TRUE(
            (Call<Protocol::ProfileNickNameChangeRequest, Protocol::ProfileNickNameChangeResponse>(
                {"ミカ"})));
    }
    // The search is made by a, who does not bear the name, so both matches are other players.
    SignInAs(a);
    FriendController* scene = OpenFriendScene();
    ASSERT_NE(scene, nullptr);
    Tap(scene->searchButton->Owner());
    ASSERT_TRUE(WaitBuilt(*scene, FuncType::Search));
    auto* search = static_cast<FriendSearchPanel*>(scene->findPanel(FuncType::Search));
    Tap(search->nameSearchButton->Owner());
    auto* input = engine::SceneObject::FindFirstActive<Dialog::TextInputDialog>();
    ASSERT_NE(input, nullptr);
    Tap(input->inputField->Owner());
    engine::Keyboard::InjectText("ミカ");
    harness.StepFrames(1);
    Tap(input->buttonDecision->Owner());
    FriendDialog* apply = WaitForFriendDialog();
    ASSERT_NE(apply, nullptr);
    // The server answers in player order: b joined before c.
    EXPECT_EQ(apply->friendData.userNo, b.userNo);
    EXPECT_EQ(server.Log().EntriesFor("friend/search").size(), 1u);
}

// The project's server fixtures with a friend limit of two, so that a few players reach it.
localserver::ServerOptions FriendLimitOfTwo() {
    // Static, so the folder stays for as long as the test program runs and the servers of later
    // tests can read it too.
    static const localserver::testing::TempFolder folder;
    // The copying and the change run once, on the first call. Repeating them would look for the
    // limit of 30 in a file that already says 2.
    static const bool made = [] {
        for (const auto& entry : std::filesystem::directory_iterator(ZAVEL_LOCALSERVER_FIXTURES)) {
            // The fixtures are copied, so the change below stays out of the project's own files.
            std::filesystem::copy(entry.path(), folder.Path() / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
        }
        std::ifstream in(folder.Path() / "menu.json");
        std::string menu((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Matched as exact text, spacing included, so it must agree with how menu.json is written.
        const std::string limit = "\"friendNumMax\": 30";
        const auto at = menu.find(limit);
        // Fails with a clear cause if the text is not found. The replace after it would then
        // throw, as the position is past the end.
        EXPECT_NE(at, std::string::npos);
        menu.replace(at, limit.size(), "\"friendNumMax\": 2");
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before a server reads it.
        std::ofstream(folder.Path() / "menu.json") << menu;
        return true;
    }();
    (void)made;
    auto options = Zavel::TestSupport::ServerOnTestKeys();
    options.fixtureFolder = folder.Path();
    return options;
}

class FriendLimitSceneTest : public FriendSceneServerTest {
protected:
    // The options, and with them the changed folder, are ready before the base class starts its
    // server.
    FriendLimitSceneTest() : FriendSceneServerTest(FriendLimitOfTwo()) {}
};

TEST_F(FriendLimitSceneTest, ABatchPastTheLimitAsksThenAcceptsWhatFitsAndARefusalKeepsTheRow) {
    Player c = Join();
    Player d = Join();
    // All three ask b, who has no friends yet. With a limit of two, one request is bound to be
    // left over.
    for (const Player* asking : {&a, &c, &d}) {
        SignInAs(*asking);
        ASSERT_TRUE(
            (Call<Protocol::FriendApplyRequest, Protocol::FriendApplyResponse>({b.userNo})));
    }
    SignInAs(b);
    FriendController* scene = OpenFriendScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->requestNumBadge->numText->GetViewText(), "3");
    Tap(scene->requestButton->Owner());
    ASSERT_TRUE(WaitBuilt(*scene, FuncType::Request));
    ASSERT_EQ(Rows(*scene, FuncType::Request),
              (std::vector<std::int32_t>{a.userNo, c.userNo, d.userNo}));

    auto* panel = static_cast<FriendRequestPanel*>(scene->findPanel(FuncType::Request));
    Tap(panel->batchAcceptButton->Owner());
    // Three system dialogs come in turn: the question, the slot warning and the result. The first
    // two are answered with Yes and the last with OK.
    ASSERT_TRUE(ResultSays("届いた申請をすべて承認しますか？", true));
    ASSERT_TRUE(ResultSays("フレンド枠が足りません\n承認できる分だけ承認しますか？", true))
        << "the slot warning asks before anything is accepted";
    ASSERT_TRUE(ResultSays("一部の申請のみ承認しました"));
    const auto batches = server.Log().EntriesFor("friend/replyBatch");
    // One request was answered with the warning and accepted nothing. The second was sent after
    // the player chose to go on.
    ASSERT_EQ(batches.size(), 2u);
    ASSERT_TRUE(batches[0].body && batches[1].body);
    // A body without the field counts as not ignoring the warning, the same as one holding false.
    // The "template" word is needed because the type of entry is not fixed until the lambda is
    // called.
    const auto ignoring = [](const auto& entry) {
        const auto* value = entry.body->Find("isIgnoreWarning");
        return value != nullptr && value->template As<bool>() != nullptr &&
               *value->template As<bool>();
    };
    EXPECT_FALSE(ignoring(batches[0]));
    EXPECT_TRUE(ignoring(batches[1])) << "the same numbers again, going on past the warning";
    // Two slots go to a and c, the first in the list, so d's row is the one that stays.
    EXPECT_EQ(Rows(*scene, FuncType::Request), (std::vector<std::int32_t>{d.userNo}))
        << "only the accepted rows go";

    // Taken from the panel after the batch, when its front row is d's and no longer a's.
    auto* last = static_cast<FriendRequestItem*>(panel->FriendItemList().front().Get());
    Tap(last->acceptButton->Owner());
    FriendDialog* accept = WaitForFriendDialog();
    ASSERT_NE(accept, nullptr);
    Tap(accept->okButton->Owner());
    // b now has two friends, which is the limit, so a single acceptance is refused by the server
    // with its own message.
    ASSERT_TRUE(ResultSays("フレンド数が上限に達しています"));
    EXPECT_EQ(Rows(*scene, FuncType::Request), (std::vector<std::int32_t>{d.userNo}))
        << "a refusal keeps the row";
}

}  // namespace
}  // namespace Zavel::Scenes::Friend
