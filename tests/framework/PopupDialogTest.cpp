/*
 * Exercises popups, the dialogs stacked on them and the touches they take. A popup gets its layer
 * by being created, and a dialog joins the dialog manager's stack in the same way, so the tests
 * create objects and then read both managers. Presses go through real screen points and enough
 * frames for the button's release clip, after which callbacks, stack sizes and visibility are
 * compared. Destruction shows only after another frame, so most checks step one first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/Dialog/SystemDialog.h"
#include "Common/Master/MasterManager.h"
#include "Common/Popup/PopupBase.h"
#include "Common/Popup/PopupEventFacade.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/NewestDialog.h"
#include "tests/support/expect_pixel.h"

using engine::SceneObject;
using Zavel::Common::Dialog::ButtonReplaceDialog;
using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::Dialog::Implement::DialogManager::DialogManager;
using Zavel::Common::Popup::PopupBase;

namespace {

// Adds nothing to the base, so what the tests see is the base's own behaviour.
class TestPopup : public PopupBase {};

// Screen points of the dialog's bottom buttons (the frame is centred on 640 × 1136).
constexpr engine::Vec2 kBottomLeft{190, 408};
// The three points share a row 160 below the screen's centre, 568 - 160 = 408, and lie 130 apart:
// 190, 320 and 450.
constexpr engine::Vec2 kBottomCenter{320, 408};
constexpr engine::Vec2 kBottomRight{450, 408};
// The release clip runs 0.2 s; this waits past it.
constexpr int kReleaseFrames = 20;

using PopupDialogTest = framework_test::FrameworkFixture;

// Makes no call to the popup manager. That the manager knows the popup afterwards is the work of
// PopupBase.
PopupBase* OpenPopup(const char* name) {
    return SceneObject::Create(name)->AddComponent<TestPopup>();
}

// A button of 200 × 100 at `position` from the centre of `parent`, counting its clicks.
void AddButton(SceneObject& parent, engine::Vec2 position, int& clicks) {
    auto* o = SceneObject::Create("Button", &parent);
    auto& rect = engine::RectTransform::Of(*o);
    rect.SetSizeDelta({200, 100});
    rect.SetAnchoredPosition(position);
    auto* button = o->AddComponent<Zavel::Common::UIComponents::UIButton>();
    // The image is the graphic that gives the button an area to be hit.
    button->SetTargetGraphic(o->AddComponent<engine::Image>());
    button->SetOnClickAction([&clicks] { ++clicks; });
}

// Expects a live dialog: NewestSystemDialog may return null, and this does not check for it.
std::string BodyOf(ButtonReplaceDialog* dialog) {
    return dialog->textBody->GetViewText();
}

}  // namespace

TEST_F(PopupDialogTest, PopupsStackInCreationOrderAndClosingTheMiddleKeepsTheOthers) {
    PopupBase* first = OpenPopup("first");
    PopupBase* second = OpenPopup("second");
    PopupBase* third = OpenPopup("third");
    // Looks the layer up anew on each call, because closing or registering a popup changes layers
    // and their positions.
    auto indexOf = [&](PopupBase* p) { return popups->LayerOf(p)->SiblingIndex(); };
    EXPECT_LT(indexOf(first), indexOf(second));
    EXPECT_LT(indexOf(second), indexOf(third));
    EXPECT_EQ(popups->LayerOf(third)->Name(), "layer");

    // Only the popup's own object is destroyed here, not its layer, which the child count below
    // expects to be gone too.
    SceneObject::Destroy(&second->Owner());
    h.StepFrames(1);
    EXPECT_EQ(popups->OpenCount(), 2u);
    EXPECT_LT(indexOf(first), indexOf(third));
    EXPECT_EQ(popups->Owner().ChildCount(), 2u) << "the closed popup's layer went with it";

    // Registered a second time: a fresh layer, the old one destroyed.
    SceneObject* oldLayer = popups->LayerOf(first);
    popups->OnPopupCreated(first);
    h.StepFrames(1);
    EXPECT_NE(popups->LayerOf(first), oldLayer);
    EXPECT_EQ(popups->Owner().ChildCount(), 2u);
}

// Follows a stack of two dialogs over a popup from opening to empty. The No callback has to stay
// at 0 throughout, which shows that closing a dialog by its other button does not run it.
TEST_F(PopupDialogTest, OnlyTheNewestDialogIsVisibleAndClosingItShowsTheOneBelow) {
    PopupBase* popup = OpenPopup("detail");
    int yes = 0, no = 0, ok = 0;
    SystemDialog::CreateYesNoDialog(
        "質問", "続けますか？", [&] { ++yes; }, [&] { ++no; });
    // Has to be fetched before the next dialog opens, since the helper returns whichever is on top
    // at that moment.
    ButtonReplaceDialog* question = framework_test::NewestSystemDialog();
    SystemDialog::CreateOkDialog("完了しました", [&] { ++ok; });
    ButtonReplaceDialog* notice = framework_test::NewestSystemDialog();
    h.StepFrames(1);

    ASSERT_EQ(DialogManager::Instance().Dialogs().size(), 2u);
    EXPECT_FALSE(question->Owner().ActiveInHierarchy());
    EXPECT_TRUE(notice->Owner().ActiveInHierarchy());
    EXPECT_EQ(notice->textTitle->GetViewText(), "") << "no title";
    // An OK dialog uses the centre button alone. ActiveSelf is read so the answer depends on the
    // button's own switch and not on its parents.
    EXPECT_FALSE(notice->buttonBottomLeft->Owner().ActiveSelf());
    EXPECT_TRUE(notice->buttonBottomCenter->Owner().ActiveSelf());
    // The dialog's container is a popup above the one opened before it.
    EXPECT_GT(notice->Owner().Parent()->Parent()->SiblingIndex(),
              popups->LayerOf(popup)->SiblingIndex());

    // Both dialogs have buttons on the same row, but the lower one is hidden, so the tap can reach
    // only the notice.
    Tap(kBottomCenter, kReleaseFrames);
    EXPECT_EQ(ok, 1);
    ASSERT_EQ(DialogManager::Instance().Dialogs().size(), 1u);
    EXPECT_TRUE(question->Owner().ActiveInHierarchy()) << "the Yes/No dialog shows again";

    // Yes is the button on the right, No the one on the left.
    Tap(kBottomRight, kReleaseFrames);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_TRUE(DialogManager::Instance().Dialogs().empty());
    // The dialogs' container counts as a popup too, so a count of 1 shows that it closed along
    // with the last dialog.
    EXPECT_EQ(popups->OpenCount(), 1u) << "only the first popup is left";
}

// A popup or dialog takes every touch outside itself too: nothing under it, the scene's screen
// or an older popup, reacts until it closes.
TEST_F(PopupDialogTest, WhatLiesUnderAPopupOrADialogTakesNoTouch) {
    constexpr engine::Vec2 kSceneButton{320, 168};  // (0, -400) from the centre
    constexpr engine::Vec2 kPopupButton{320, 868};  // (0, 300)
    int sceneClicks = 0, popupClicks = 0;
    SceneObject* screen = Zavel::Scenes::SceneCanvas::Create(
        "Screen", Zavel::Scenes::SceneCamera::Create({0, 0, 0, 1}));
    // Gives the scene's canvas its own hit testing. Without it the button would take no tap, and
    // the checks under popups would pass for the wrong reason.
    screen->AddComponent<engine::GraphicRaycaster>();
    AddButton(*screen, {0, -400}, sceneClicks);
    h.StepFrames(1);
    Tap(kSceneButton, kReleaseFrames);
    // Stops the test here if the button does not work when uncovered, since every later unchanged
    // count relies on it.
    ASSERT_EQ(sceneClicks, 1) << "the scene's button takes a tap while nothing covers it";

    // A small popup far from the scene's button.
    SceneObject* holder = SceneObject::Create("holder");
    // The holder is only 200 × 100 and centred, so it reaches y from 518 to 618. The scene's
    // button at 168 is far outside it and blocked all the same.
    engine::RectTransform::Of(*holder).SetSizeDelta({200, 100});
    AddButton(*holder, {0, 300}, popupClicks);
    // The contents are complete before the popup component goes on, which is the step that
    // registers the holder.
    holder->AddComponent<TestPopup>();
    h.StepFrames(1);
    Tap(kSceneButton, kReleaseFrames);
    EXPECT_EQ(sceneClicks, 1) << "under a popup";

    SystemDialog::CreateOkDialog("お知らせ", nullptr);
    h.StepFrames(1);
    // With the dialog on top both points are tried: one on the older popup's button and one on the
    // scene's.
    Tap(kPopupButton, kReleaseFrames);
    Tap(kSceneButton, kReleaseFrames);
    EXPECT_EQ(popupClicks, 0) << "an older popup under a dialog";
    EXPECT_EQ(sceneClicks, 1);

    // Closes the dialog although its callback is null, so the popup becomes the top one again.
    Tap(kBottomCenter, kReleaseFrames);
    ASSERT_TRUE(DialogManager::Instance().Dialogs().empty());
    Tap(kPopupButton, kReleaseFrames);
    EXPECT_EQ(popupClicks, 1) << "the dialog closed: the popup is on top again";
    // Hidden, a popup kept for later covers nothing; shown again, it covers the screen.
    holder->SetActive(false);
    h.StepFrames(1);
    Tap(kSceneButton, kReleaseFrames);
    EXPECT_EQ(sceneClicks, 2) << "under a hidden popup";
    holder->SetActive(true);
    h.StepFrames(1);
    Tap(kSceneButton, kReleaseFrames);
    EXPECT_EQ(sceneClicks, 2) << "under the popup shown again";
    // After a real close the scene's button takes taps again, which brings the count from 2 to 3.
    SceneObject::Destroy(holder);
    h.StepFrames(1);
    Tap(kSceneButton, kReleaseFrames);
    EXPECT_EQ(sceneClicks, 3);
}

TEST_F(PopupDialogTest, ButtonResultsFollowTheCallbacksAndTheAutoCloseSwitch) {
    // A null callback still closes an auto-close dialog.
    SystemDialog::CreateYesNoDialog("いいですか？", nullptr, nullptr);
    h.StepFrames(1);
    // The left button is No, whose callback is null here.
    Tap(kBottomLeft, kReleaseFrames);
    EXPECT_TRUE(DialogManager::Instance().Dialogs().empty());

    // Without auto close a press only runs the callback; the screen closes it itself.
    int pressed = 0;
    ButtonReplaceDialog::CreateOption option;
    // Of another size than the template's buttons and the standard plates, so that only
    // fitting the button to its sprite gives it this size.
    option.BottomLeftButtonSprite =
        engine::CreateSprite(std::make_shared<engine::Texture>(150, 50, "fw_dialog_plate"));
    // The right button gets a standard sprite, so the size check below concerns the left one only.
    option.BottomRightButtonSprite = ButtonReplaceDialog::CreateOkButtonSprite();
    option.OnBottomRightButton = [&] { ++pressed; };
    // With this off the press still runs the callback, but the dialog stays in the stack until
    // Close is called.
    option.IsAutoDialogClose = false;
    ButtonReplaceDialog* custom = ButtonReplaceDialog::CreateDialog("題", "本文", option);
    h.StepFrames(1);
    Tap(kBottomRight, kReleaseFrames);
    EXPECT_EQ(pressed, 1);
    ASSERT_EQ(DialogManager::Instance().Dialogs().size(), 1u);
    // The sprite is made from a 150 × 50 texture, so the button must have been resized from the
    // template's dimensions.
    auto& rect = engine::RectTransform::Of(custom->buttonBottomLeft->Owner());
    EXPECT_EQ(rect.SizeDelta(), (engine::Vec2{150, 50})) << "native size of its own sprite";
    // The pointer is still good, because the press did not close the dialog.
    custom->Close();
    h.StepFrames(1);
    EXPECT_TRUE(DialogManager::Instance().Dialogs().empty());
}

TEST_F(PopupDialogTest, MessageIdDialogsLookTheirTextsUpAndAMissingIdShowsEmpty) {
    // The texts have to be in the message master before a dialog is created from their ids.
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"fw_dialog_title", "お知らせ"}, {"fw_dialog_body", "通信に失敗しました"}});
    SystemDialog::CreateOkDialogFromMessageMasterId("fw_dialog_title", "fw_dialog_body", nullptr);
    EXPECT_EQ(framework_test::NewestSystemDialog()->textTitle->GetViewText(), "お知らせ");
    EXPECT_EQ(BodyOf(framework_test::NewestSystemDialog()), "通信に失敗しました");
    // An id that was not merged neither throws nor shows the id itself: the dialog opens with an
    // empty body.
    SystemDialog::CreateYesNoDialogFromMessageMasterId("fw_dialog_missing", nullptr, nullptr);
    EXPECT_EQ(BodyOf(framework_test::NewestSystemDialog()), "");
}

TEST_F(PopupDialogTest, ADialogRegisteredTwiceIsRefusedAndTheStackIsUnchanged) {
    SystemDialog::CreateOkDialog("一", nullptr);
    ButtonReplaceDialog* dialog = framework_test::NewestSystemDialog();
    // Creating the dialog has already registered it, so this call is the second registration. It
    // has to throw before touching the stack, which still holds one entry.
    EXPECT_THROW(DialogManager::Instance().OnDialogCreated(dialog), std::logic_error);
    EXPECT_EQ(DialogManager::Instance().Dialogs().size(), 1u);
}

// Mixes a plain popup with two dialogs, one of them hidden under the other, so that hidden dialogs
// are covered as well.
TEST_F(PopupDialogTest, ASceneChangeDestroysEveryPopupAndDialog) {
    OpenPopup("old popup");
    SystemDialog::CreateOkDialog("古い", nullptr);
    SystemDialog::CreateYesNoDialog("古い", nullptr, nullptr);
    h.StepFrames(1);
    // Goes through the facade and not through `popups` directly, and has to empty both managers.
    Zavel::Common::Popup::PopupEventFacade::OnSceneChange();
    h.StepFrames(1);
    EXPECT_EQ(popups->OpenCount(), 0u);
    EXPECT_EQ(popups->Owner().ChildCount(), 0u);
    EXPECT_TRUE(DialogManager::Instance().Dialogs().empty());

    PopupBase* fresh = OpenPopup("new popup");
    EXPECT_EQ(popups->OpenCount(), 1u);
    // Position 0 shows that no old layer is left in front of the new one.
    EXPECT_EQ(popups->LayerOf(fresh)->SiblingIndex(), 0);
}

// The standard buttons show the in-build pictures at their native size, their words drawn
// over them, and a tap on the picture's screen point is the button's.
TEST_F(PopupDialogTest, TheStandardButtonsShowTheirInBuildPicturesUnderTheirWords) {
    auto owned = std::make_unique<engine::SoftwareBackend>();
    // The backend belongs to the render system after the move, so this pointer serves only for
    // reading pixels while `render` exists.
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(h.GetRuntime(), std::move(owned));
    Zavel::Scenes::SceneCanvas::Create("Scene", Zavel::Scenes::SceneCamera::Create({0, 0, 0, 1}));

    int yes = 0;
    SystemDialog::CreateYesNoDialog(
        "いいですか？", [&] { ++yes; }, nullptr);
    h.StepFrames(1);
    ButtonReplaceDialog* dialog = framework_test::NewestSystemDialog();
    // The dialog is dereferenced just below, so a missing one has to end the test here.
    ASSERT_NE(dialog, nullptr);
    const struct {
        Zavel::Common::UIComponents::UIButton* button;
        const char* picture;
        const char* words;
    } shown[] = {
        {dialog->buttonBottomLeft.Get(), "BtnNo01", "いいえ"},
        {dialog->buttonBottomRight.Get(), "BtnYes01", "はい"},
    };
    // The words are read from the label under each button and the picture from the button's own
    // image, so the two are checked independently.
    for (const auto& [button, picture, words] : shown) {
        SCOPED_TRACE(picture);
        const engine::SpritePtr sprite = button->GetImage()->GetSprite();
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->name, picture) << "the in-build picture";
        // The standard pictures are 200 × 72, so the button has to match its sprite's native size.
        EXPECT_EQ(engine::RectTransform::Of(button->Owner()).SizeDelta(), (engine::Vec2{200, 72}));
        auto* label = button->Owner().Find("Label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<Zavel::Common::UIComponents::UIText::UIText>()->GetViewText(),
                  words);
    }
    // A Yes/No dialog leaves the centre button off.
    EXPECT_FALSE(dialog->buttonBottomCenter->Owner().ActiveSelf());

    backend->SaveScreenshot(
        (std::filesystem::temp_directory_path() / "zavel_dialog_buttons.png").string());
    // The Yes plate (200 × 72 round kBottomRight), from the lower left: its lower half in the
    // plate's colour, its upper half lighter, its rounded corner showing the frame beside it.
    using Zavel::TestSupport::ExpectPixel;
    // The plate spans x from 350 to 550 and y from 372 to 444. The first two points are 15 pixels
    // in from its left edge, at y 380 below the middle line of 408 and at y 436 above it.
    ExpectPixel(*backend, 365, 380, {0xf0 / 255.0f, 0x8c / 255.0f, 0x28 / 255.0f, 1});
    ExpectPixel(*backend, 365, 436,
                {(0xf0 + 3) / 255.0f, (0x8c + 23) / 255.0f, (0x28 + 43) / 255.0f, 1});
    // This point is one pixel inside the plate's lower left corner, where the rounding leaves it
    // transparent. It is compared with a pixel five to the left of the plate, so the frame's
    // colour need not be known here.
    ExpectPixel(*backend, 351, 373, backend->PixelAt(345, 373));

    // The tap goes to the centre of the plate just sampled, so the picture and the button's touch
    // area are shown to coincide.
    Tap(kBottomRight, kReleaseFrames);
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(DialogManager::Instance().Dialogs().empty());
}
