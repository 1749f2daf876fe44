// The friend dialog and its result messages: each mode shows its header and names the player,
// OK hands the player back before the dialog goes, and every response code has its message.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Friend/FriendDialog.h"
#include "Scenes/Friend/ResponseCodeUtil.h"
#include "Scenes/Friend/ResultMsgDialog.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/framework/NewestDialog.h"
#include "tests/support/bundle_shelf.h"

namespace {

using Zavel::Scenes::Friend::FriendDialog;
using Zavel::Scenes::Friend::FriendDialogMode;
using Zavel::Scenes::Friend::ResponseCodeUtil;
using Zavel::Scenes::Friend::ResultMsgDialog;
namespace Dialog = Zavel::Scenes::Common::Dialog;

// Supplies what the friend dialog needs to open: its template on the shelf, short texts in the
// message master, and one player to show and hand back. The result messages take their texts from
// the same master.
struct FriendDialogTest : chrome_test::ChromeFixture {
    FriendDialogTest() {
        ShelveTemplate(
            shelf,
            Dialog::AssetPath(Dialog::AssetBundleItem::Scenes__Friend__UITemplates__FriendDialog));
        // `{0}` takes the player's name or level. No entry covers the Accept mode, which is why
        // its header comes out empty in the last test.
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
            {{"G_friendList_dialog_header_apply", "apply?"},
             {"G_friendList_dialog_main_apply", "ask {0}"},
             {"G_friendList_dialog_header_send_stamina", "stamina?"},
             {"G_friendList_dialog_main_send_stamina", "give {0}"},
             {"G_friendList_dialog_header_remove_friend", "remove?"},
             {"G_friendList_dialog_main_remove_friend", "part from {0}"},
             {"G_friendList_listitem_level", "Lv.{0}"},
             {"G_friendList_dialog_err_already_friend", "friends already"},
             {"G_friendList_dialog_err_application_canceled", "withdrawn"},
             {"G_friendList_dialog_success_apply", "sent"}});
        player.userNo = 7;
        // Tags in the name would vanish from the visible text if the dialog read them as
        // formatting, so the tests expect them back unchanged.
        player.nicknameText = "<b>みどり</b>";
        player.level = 12;
    }
    // The dialog's template loads off the main thread: waited for on the clock, since a loaded
    // machine may take longer than any fixed count of frames.
    FriendDialog* Open() {
        // Steps a frame, looks for an active dialog, then sleeps a millisecond to give the loading
        // thread time. After ten seconds it gives up with null, so a caller has to assert the
        // result before using it.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            h.StepFrames(1);
            if (auto* dialog = engine::SceneObject::FindFirstActive<FriendDialog>()) {
                return dialog;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return nullptr;
    }
    Zavel::TestSupport::BundleShelf shelf;
    FriendDialog::FriendData player;
};

// Code 0 has no message id because success brings its own text, and 14 is the last code with one:
// 15, like -1 and 1000, gives null.
TEST_F(FriendDialogTest, EachCodeHasItsMessageAndTheTwoAlreadyFriendCodesShareOne) {
    EXPECT_EQ(ResponseCodeUtil::GetResponseMessageMsgId(0), nullptr);
    EXPECT_STREQ(ResponseCodeUtil::GetResponseMessageMsgId(1),
                 "G_friendList_dialog_err_friend_num_max");
    EXPECT_STREQ(ResponseCodeUtil::GetResponseMessageMsgId(5),
                 ResponseCodeUtil::GetResponseMessageMsgId(7));
    EXPECT_STREQ(ResponseCodeUtil::GetResponseMessageMsgId(14),
                 "G_friendList_dialog_warn_accept_part_of_request");
    for (const int outside : {-1, 15, 1000}) {
        EXPECT_EQ(ResponseCodeUtil::GetResponseMessageMsgId(outside), nullptr) << outside;
    }

    // Code 0 shows the success text passed to the dialog, codes 5 and 7 show the same error, and
    // the unknown code 99 gives an empty body rather than the success text.
    const struct {
        int code;
        const char* text;
    } results[] = {
        {0, "sent"}, {3, "withdrawn"}, {5, "friends already"}, {7, "friends already"}, {99, ""}};
    for (const auto& row : results) {
        // Earlier result dialogs are not closed between rows. The check reads the newest one, so
        // each row sees its own text.
        ResultMsgDialog::CreateDialogWithResponseCode(row.code, "G_friendList_dialog_success_apply",
                                                      nullptr, nullptr);
        h.StepFrames(2);
        EXPECT_EQ(framework_test::NewestDialogBody(), row.text) << row.code;
    }
}

TEST_F(FriendDialogTest, EachModeShowsItsTextsAndOkHandsThePlayerBackAsTheDialogGoes) {
    const struct {
        FriendDialogMode mode;
        const char* header;
        const char* main;
    } modes[] = {{FriendDialogMode::SendStamina, "stamina?", "give <b>みどり</b>"},
                 {FriendDialogMode::RemoveFriend, "remove?", "part from <b>みどり</b>"},
                 {FriendDialogMode::Apply, "apply?", "ask <b>みどり</b>"}};
    for (const auto& row : modes) {
        // Fresh in each pass, so a value found at the end was handed over by this pass's dialog.
        std::optional<std::int32_t> handed;
        bool cancelled = false;
        // The lambdas refer to locals of this pass, so the dialog must be done with them before
        // the pass ends.
        FriendDialog::CreateDialog(
            row.mode, player, [&](const FriendDialog::FriendData& data) { handed = data.userNo; },
            [&] { cancelled = true; });
        FriendDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->headerText->GetViewText(), row.header);
        EXPECT_EQ(dialog->messageText->GetViewText(), row.main) << "a name is shown as written";
        EXPECT_EQ(dialog->userNameText->GetViewText(), "<b>みどり</b>");
        EXPECT_EQ(dialog->levelText->GetViewText(), "Lv.12");
        h.Tap(0, chrome_test::CentreOf(dialog->okButton->Owner()));
        h.StepFrames(chrome_test::kReleaseFrames);
        // An empty optional does not equal 7, so this also proves that the callback ran.
        EXPECT_EQ(handed, 7);
        EXPECT_FALSE(cancelled);
        // Open takes the first active friend dialog it finds; one left over from this pass would
        // be taken for the next mode's.
        EXPECT_EQ(engine::SceneObject::FindFirstActive<FriendDialog>(), nullptr);
    }

    bool cancelled = false;
    // Accept is opened without an OK callback, and only the cancel button is tapped. Cancelling
    // runs its own callback and closes the dialog just as OK does.
    FriendDialog::CreateDialog(FriendDialogMode::Accept, player, nullptr,
                               [&] { cancelled = true; });
    FriendDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->headerText->GetViewText(), "") << "a header without its text is empty";
    h.Tap(0, chrome_test::CentreOf(dialog->cancelButton->Owner()));
    h.StepFrames(chrome_test::kReleaseFrames);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(engine::SceneObject::FindFirstActive<FriendDialog>(), nullptr);
}

}  // namespace
