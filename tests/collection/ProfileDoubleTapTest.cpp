// The profile page's change buttons, and the change popups' OK and filter, under quick
// repeated taps at screen points against the local server: two fingers in one frame, taps in
// consecutive frames, a second tap after the button's clip while the request is out, and one
// once the answer is in while the popup (or dialog) still loads, invisible. Each makes one
// request and opens one popup; a failure gives the button back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Loading/LoadingManager.h"
#include "Common/Touch/TouchStopper.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/TextInputDialog.h"
#include "Scenes/Common/Dialog/ToggleButtonGridDialog.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/MyProfile/Contents/Profile/UIMyProfile.h"
#include "Scenes/MyProfile/Contents/Profile/UIPlayerIcon.h"
#include "Scenes/MyProfile/Contents/Profile/UIProfileTitle.h"
#include "Scenes/MyProfile/Contents/Profile/UISupportSetting.h"
#include "Scenes/MyProfile/Contents/Profile/UIUserName.h"
#include "Scenes/MyProfile/Frame/UIProfileFrame.h"
#include "Scenes/MyProfile/ProfileChange/UIProfileChangeListItem.h"
#include "Scenes/MyProfile/ProfileChange/UIProfileChangePopup.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/keyboard.h"
#include "tests/collection/MyProfileSceneFixture.h"

namespace Zavel::Scenes::MyProfile {
namespace {

using Contents::Profile::UIMyProfile;
using ProfileChange::UIProfileChangePopup;
using Zavel::Common::UIComponents::UIButton;

// When the second touch lands relative to the first. DoubleTap acts these out and DoubleTapsName
// labels them in a failure's trace, so a new value needs a case in both.
enum class DoubleTaps { OneFrame, NextFrames, AfterTheClip, WhileThePopupLoads };

// The timings for buttons whose answer closes something. WhileThePopupLoads is left out because it
// taps after the answer, when a popup closed by OK may be gone; the list test names all four
// itself.
const DoubleTaps kDoubleTaps[] = {DoubleTaps::OneFrame, DoubleTaps::NextFrames,
                                  DoubleTaps::AfterTheClip};

const char* DoubleTapsName(DoubleTaps taps) {
    switch (taps) {
        case DoubleTaps::OneFrame:
            return "two fingers in one frame";
        case DoubleTaps::NextFrames:
            return "taps in consecutive frames";
        case DoubleTaps::AfterTheClip:
            return "a tap after the button's clip";
        case DoubleTaps::WhileThePopupLoads:
            return "a tap while the popup loads";
    }
    // Reached just for a value outside the enum, since each enumerator returns above.
    return "?";
}

// Picks the button to tap and the value to read back in OpenButton and Shown. Both treat whatever
// is not Icon as the title, so a third part needs its own branch there.
enum class ChangedPart { Icon, Title };

// One change popup: the request its button makes, the request its OK makes, and the key of the
// list entry to tap. The paths serve both to count log entries and to build the faults, so they
// must match the server's exactly.
struct ProfileChangeCase {
    ChangedPart change;
    const char* listPath;
    const char* changePath;
    const char* entry;
};

const ProfileChangeCase kProfileChangeCases[] = {
    {ChangedPart::Icon, "profile/profileIcon/list", "profile/profileIcon/change",
     "p_icon_fubo_0002"},
    {ChangedPart::Title, "profile/profileTitle/list", "profile/profileTitle/change",
     "G_profile_title_0002"}};

class ProfileDoubleTapTest : public MyProfileSceneFixture {
protected:
    // Gives null when the scene could not be entered, so each test asserts on it first. The cast
    // is unchecked: the frame's first page has to be the UIMyProfile.
    UIMyProfile* Page() {
        MyProfileScene* scene = Enter();
        return scene ? static_cast<UIMyProfile*>(scene->ProfileFrame()->Pages().front().Get())
                     : nullptr;
    }

    static UIButton& OpenButton(UIMyProfile& page, ChangedPart change) {
        return change == ChangedPart::Icon ? *page.uiPlayerIcon->changPlayerIconButton
                                           : *page.uiProfileTitle->changeProfileTitleButton;
    }
    // An id for the icon but displayed text for the title, so a result compares with an earlier
    // one of the same part, and just the icon's can be held against an entry id.
    static std::string Shown(UIMyProfile& page, ChangedPart change) {
        return change == ChangedPart::Icon ? page.uiPlayerIcon->SelectedProfileIconId()
                                           : page.uiProfileTitle->profileTitleText->GetText();
    }

    // Two taps at the object's centre, as `taps` says, and the frames past the clip.
    void DoubleTap(engine::SceneObject& object, DoubleTaps taps) {
        // Taken once, before the first tap, so the second lands on the same screen point whatever
        // has opened over the button by then.
        const engine::Vec2 at = ScreenAt(object);
        switch (taps) {
            case DoubleTaps::OneFrame:
                // Both fingers go down before the single step, so one frame sees two presses;
                // stepping between them would turn this into the consecutive-frames case.
                harness.TouchDown(0, at);
                harness.TouchDown(1, at);
                harness.StepFrames(1);
                harness.TouchUp(0, at);
                harness.TouchUp(1, at);
                harness.StepFrames(1);
                break;
            case DoubleTaps::NextFrames:
                harness.Tap(0, at);
                harness.Tap(0, at);
                break;
            case DoubleTaps::AfterTheClip:
                Tap(object);
                harness.Tap(0, at);
                break;
            case DoubleTaps::WhileThePopupLoads: {
                // The loading cover has gone; the popup waits, invisible, for its own loads.
                Tap(object);
                // Gives the request time to start. Checked straight after the tap, RequestNum()
                // could still be 0 and the wait below would end before anything was sent.
                harness.StepFrames(60);
                auto* loading = Zavel::Common::Loading::LoadingManager::Instance();
                Pump([&] { return loading->RequestNum() == 0; });
                // Down and up go in before one step, so the tap takes a single frame and comes as
                // soon as possible after the count reached 0, before the popup shows.
                harness.TouchDown(0, at);
                harness.TouchUp(0, at);
                harness.StepFrames(1);
                break;
            }
        }
        harness.StepFrames(20);
    }

    // The live objects with a T, hidden ones too: a popup waits invisible for its loads.
    template <class T>
    static std::size_t Live() {
        std::size_t count = 0;
        for (engine::SceneObject* root : engine::SceneObject::LoadedRoots()) {
            for (T* found : root->GetComponentsInChildren<T>(true)) {
                // An object asked to be destroyed can still be found in the hierarchy, so it
                // counts as gone once either the component or its owner is marked. One closing
                // popup beside one open popup gives 1.
                count += found->IsDestroyRequested() || found->Owner().IsDestroyRequested() ? 0 : 1;
            }
        }
        return count;
    }

    // The popup its button opened, once it shows.
    UIProfileChangePopup* Opened(UIButton& button) {
        Tap(button.Owner());
        return WhenShown();
    }
    UIProfileChangePopup* WhenShown() {
        UIProfileChangePopup* popup = nullptr;
        // Each check looks the popup up afresh, so the result is null if none was active at the
        // last one. Alpha must equal 1 exactly: a popup still loading or fading in does not end
        // the wait.
        Pump([&] {
            popup = engine::SceneObject::FindFirstActive<UIProfileChangePopup>();
            return popup && popup->canvasGroup->Alpha() == 1;
        });
        harness.StepFrames(2);
        return popup;
    }

    static Scenes::Common::Footer::Footer* PopupFooter(UIProfileChangePopup& popup) {
        // Takes the last footer found under the popup, or null when there is none.
        const auto footers =
            popup.Owner().GetComponentsInChildren<Scenes::Common::Footer::Footer>();
        return footers.empty() ? nullptr : footers.back();
    }
    // The log grows through a test, so callers note the count before acting and compare the
    // difference: with 2 entries before a pass, 3 are expected after it.
    std::size_t Logged(const char* path) { return server.Log().EntriesFor(path).size(); }
};

// One page serves all eight passes, two parts by four timings, so each pass has to close its popup
// before the next begins.
TEST_F(ProfileDoubleTapTest, AChangeButtonOpensOnePopupHoweverFastItIsTapped) {
    UIMyProfile* page = Page();
    ASSERT_NE(page, nullptr);
    for (const ProfileChangeCase& change : kProfileChangeCases) {
        for (const DoubleTaps taps : {DoubleTaps::OneFrame, DoubleTaps::NextFrames,
                                      DoubleTaps::AfterTheClip, DoubleTaps::WhileThePopupLoads}) {
            SCOPED_TRACE(std::string(change.listPath) + ", " + DoubleTapsName(taps));
            const std::size_t before = Logged(change.listPath);
            // The list stays out past the second tap.
            SetFault(std::string(change.listPath) + "*1=delay:1");
            DoubleTap(OpenButton(*page, change.change).Owner(), taps);
            harness.StepFrames(60);
            UIProfileChangePopup* popup = WhenShown();
            ASSERT_NE(popup, nullptr);
            // WhenShown returns at the first popup it finds. These frames let a second request or
            // popup turn up before the counts are read.
            harness.StepFrames(30);
            EXPECT_EQ(Logged(change.listPath), before + 1);
            EXPECT_EQ(Live<UIProfileChangePopup>(), 1u);
            Tap(PopupFooter(*popup)->leftButton->Owner());
            harness.StepFrames(10);
            // An assert, since a popup left over would cover the button and spoil the counts of
            // the passes that follow.
            ASSERT_EQ(Live<UIProfileChangePopup>(), 0u);
        }
    }
    // Closed, the button opens again.
    ASSERT_NE(Opened(OpenButton(*page, ChangedPart::Icon)), nullptr);
}

TEST_F(ProfileDoubleTapTest, OkSendsOneChangeAndReportsItOnceHoweverFastItIsTapped) {
    UIMyProfile* page = Page();
    ASSERT_NE(page, nullptr);
    for (const ProfileChangeCase& change : kProfileChangeCases) {
        for (const DoubleTaps taps : kDoubleTaps) {
            SCOPED_TRACE(std::string(change.changePath) + ", " + DoubleTapsName(taps));
            UIProfileChangePopup* popup = Opened(OpenButton(*page, change.change));
            ASSERT_NE(popup, nullptr);
            // Unmarks the entry when it is the set one, marks it otherwise: a change either way.
            const auto cell = popup->ShownItems().find(change.entry);
            ASSERT_NE(cell, popup->ShownItems().end());
            // The passes share one player, so the entry's state alternates. For the icon, starting
            // from none, the three timings send "p_icon_fubo_0002", then "", then
            // "p_icon_fubo_0002" again. Each pass is thus a real change, which the comparison with
            // shownBefore relies on.
            const std::string sent = popup->ChangeSetId() == change.entry ? "" : change.entry;
            Tap(cell->second->Owner());
            ASSERT_EQ(popup->ChangeSetId(), sent);
            // Read after the entry is tapped and before OK, so a difference later comes from the
            // answered change and not from marking the entry.
            const std::string shownBefore = Shown(*page, change.change);
            const std::size_t before = Logged(change.changePath);
            SetFault(std::string(change.changePath) + "*1=delay:1");
            DoubleTap(PopupFooter(*popup)->centerButton->Owner(), taps);
            // Return while the change is out waits for its answer too.
            if (Live<UIProfileChangePopup>() == 1) {
                // The popup pointer is used again just while one is still live; if the change has
                // already been answered, it may have been destroyed.
                Tap(PopupFooter(*popup)->leftButton->Owner());
            }
            harness.StepFrames(60);
            // The popup closes once the delayed answer is in, so this waits for that instead of a
            // fixed number of frames.
            ASSERT_TRUE(Pump([&] { return Live<UIProfileChangePopup>() == 0; }));
            harness.StepFrames(10);
            EXPECT_EQ(Logged(change.changePath), before + 1);
            EXPECT_NE(Shown(*page, change.change), shownBefore) << "the change was reported";
            // The page exposes the icon's id, so what was sent can be checked exactly; for the
            // title, the changed text above has to do.
            if (change.change == ChangedPart::Icon) {
                EXPECT_EQ(page->uiPlayerIcon->SelectedProfileIconId(), sent);
            }
        }
    }
}

TEST_F(ProfileDoubleTapTest, TheFilterButtonOpensOneDialogHoweverFastItIsTapped) {
    using Zavel::Scenes::Common::Dialog::ToggleButtonGridDialog;
    UIMyProfile* page = Page();
    ASSERT_NE(page, nullptr);
    UIProfileChangePopup* popup = Opened(OpenButton(*page, ChangedPart::Icon));
    ASSERT_NE(popup, nullptr);
    // A second tap once the button's action has run, while the dialog loads; the button's
    // clip stops the quicker ones.
    const engine::Vec2 at = ScreenAt(popup->buttonFilter->Owner());
    harness.Tap(0, at);
    auto* stopper = Zavel::Common::Touch::TouchStopper::Existing();
    // While StopCount() is above 0 touches are held back, and a second tap then would prove
    // nothing about the filter button itself. The wait allows 60 frames.
    ASSERT_TRUE(harness.StepUntil([&] { return stopper->StopCount() == 0; }, 60));
    harness.TouchDown(0, at);
    harness.TouchUp(0, at);
    harness.StepFrames(30);
    ASSERT_TRUE(Pump(
        [] { return engine::SceneObject::FindFirstActive<ToggleButtonGridDialog>() != nullptr; }));
    // The wait ends at the first dialog; a second one, had the other tap opened it, gets these
    // frames to appear.
    harness.StepFrames(10);
    EXPECT_EQ(Live<ToggleButtonGridDialog>(), 1u);
    // Closed, it opens again.
    Tap(engine::SceneObject::FindFirstActive<ToggleButtonGridDialog>()->okButton->Owner());
    harness.StepFrames(10);
    Tap(popup->buttonFilter->Owner());
    EXPECT_TRUE(Pump(
        [] { return engine::SceneObject::FindFirstActive<ToggleButtonGridDialog>() != nullptr; }));
}

TEST_F(ProfileDoubleTapTest, AFailedListOrChangeGivesTheButtonBack) {
    UIMyProfile* page = Page();
    ASSERT_NE(page, nullptr);
    // The list refused: no popup, and the button opens one next time.
    SetFault("profile/profileIcon/list*1=error:NONE:S1:down");
    auto* loading = Zavel::Common::Loading::LoadingManager::Instance();
    Tap(OpenButton(*page, ChangedPart::Icon).Owner());
    ASSERT_TRUE(Pump([&] { return loading->RequestNum() == 0; }));
    harness.StepFrames(30);
    // Live counts hidden objects too, so this also rules out a popup that was created and is still
    // waiting, invisible.
    EXPECT_EQ(Live<UIProfileChangePopup>(), 0u);
    // The fault was spent on the first request, so the same button now gets its list.
    UIProfileChangePopup* popup = Opened(OpenButton(*page, ChangedPart::Icon));
    ASSERT_NE(popup, nullptr);

    // The change refused: the popup stays, and OK sends again.
    Tap(popup->ShownItems().at("p_icon_fubo_0002")->Owner());
    SetFault("profile/profileIcon/change*1=error:NONE:S1:down");
    Tap(PopupFooter(*popup)->centerButton->Owner());
    ASSERT_TRUE(Pump([&] { return loading->RequestNum() == 0; }));
    harness.StepFrames(30);
    ASSERT_EQ(Live<UIProfileChangePopup>(), 1u);
    // A refused change must not reach the page: the icon is still the new player's empty id.
    EXPECT_EQ(page->uiPlayerIcon->SelectedProfileIconId(), "");
    // The entry is not tapped again, as that would unmark it. The popup has kept the mark, and the
    // same id goes out once more.
    Tap(PopupFooter(*popup)->centerButton->Owner());
    ASSERT_TRUE(Pump([&] { return Live<UIProfileChangePopup>() == 0; }));
    EXPECT_EQ(page->uiPlayerIcon->SelectedProfileIconId(), "p_icon_fubo_0002");
}

TEST_F(ProfileDoubleTapTest, TheNameAndSupportButtonsSendOnceHoweverFastTheyAreTapped) {
    using Zavel::Scenes::Common::Dialog::TextInputDialog;
    UIMyProfile* page = Page();
    ASSERT_NE(page, nullptr);
    const std::string before = Zavel::Common::User::UserManager::Instance().UserData()->NickName();
    // The input opens with the current name and each pass adds one letter to it, so the expected
    // name grows: before + "x", then "xx", then "xxx".
    std::string typed;
    for (const DoubleTaps taps : kDoubleTaps) {
        SCOPED_TRACE(DoubleTapsName(taps));
        DoubleTap(page->uiUserName->changeUserNameButton->Owner(), taps);
        ASSERT_EQ(Live<TextInputDialog>(), 1u) << "one input";
        auto* input = engine::SceneObject::FindFirstActive<TextInputDialog>();
        ASSERT_NE(input, nullptr);
        // The field needs the focus before text is injected, and the frame stepped afterwards lets
        // it take the letter in before the decision button is tapped.
        Tap(input->inputField->Owner());
        engine::Keyboard::InjectText("x");
        typed += "x";
        harness.StepFrames(1);
        const std::size_t sent = Logged("profile/nickName/change");
        SetFault("profile/nickName/change*1=delay:1");
        DoubleTap(input->buttonDecision->Owner(), taps);
        harness.StepFrames(60);
        ASSERT_TRUE(Pump([&] { return Live<TextInputDialog>() == 0; }));
        EXPECT_EQ(Logged("profile/nickName/change"), sent + 1);
        EXPECT_EQ(page->uiUserName->userNameText->GetText(), before + typed);
    }

    SetFault("deckEdit/loadScene*1=delay:1");
    // Comes last and with a single timing, because it leaves the profile scene: the page must not
    // be used after this.
    DoubleTap(page->uiSupportSetting->changeSupportButton->Owner(), DoubleTaps::AfterTheClip);
    harness.StepFrames(60);
    auto* scenes = SceneManager::Instance();
    // Accepts a load under way or one already finished, since the switch may be over by the first
    // check. The frame-bound wait below then requires DeckEdit to be active with no load running.
    ASSERT_TRUE(Pump([&] {
        return scenes->IsSceneLoading() || scenes->ActiveScene() == SceneBuildIndex::DeckEdit;
    }));
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            return scenes->ActiveScene() == SceneBuildIndex::DeckEdit && !scenes->IsSceneLoading();
        },
        600));
    harness.StepFrames(kSettleFrames);
    // A plain count, with no earlier value to subtract: nothing before this in the test asks for
    // the deck scene.
    EXPECT_EQ(Logged("deckEdit/loadScene"), 1u);
}

}  // namespace
}  // namespace Zavel::Scenes::MyProfile
