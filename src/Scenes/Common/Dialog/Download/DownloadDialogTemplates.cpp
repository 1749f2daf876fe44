/*
 * Builds in code the object trees that the download dialogs are cloned from, and registers each
 * builder under its template path. A builder makes its root under the given parent, adds the
 * dialog's component, makes the parts and stores them in the component's references, then returns
 * the root. The references are the link to the dialog code, so a part that is made but not stored
 * there is plain decoration, like the gauge's back. What depends on the download, such as sizes
 * and counts, is left blank here.
 */
#include "Scenes/Common/Dialog/Download/DownloadDialogTemplates.h"

#include "Scenes/Common/Dialog/Download/DownloadCharacterContents.h"
#include "Scenes/Common/Dialog/Download/DownloadConfirmDialog.h"
#include "Scenes/Common/Dialog/Download/DownloadDialog.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Common::Dialog::Download {
namespace {

namespace Parts = TemplateParts;
using Zavel::Common::UIComponents::UIButton;
using Zavel::Common::UIComponents::UIPageScrollRect;
using Zavel::Common::UIComponents::UIText::UIText;

// Drawn over kGaugeBack in a box of the same place and size; the back shows where the gauge is not
// yet filled.
constexpr engine::Color kGauge{0.98f, 0.75f, 0.2f, 1};
constexpr engine::Color kGaugeBack{0.55f, 0.5f, 0.45f, 1};

// The sets may be of one size: each button names its set above the size it shows, with the
// body's words for them.
UIText* sizeUnderCaption(UIButton& button, const char* caption) {
    // Parts::Button names its text child "Label", and that text becomes the size line. The lookup
    // is by name and its result is used untested, so the two names must stay the same.
    auto* size = button.Owner().Find("Label")->GetComponent<UIText>();
    // The label goes 18 down and the caption 18 up, so their centres are 36 apart, the height of
    // the caption's box.
    engine::RectTransform::Of(size->Owner()).SetAnchoredPosition({0, -18});
    size->SetFontSize(24);
    auto* label = Parts::Text(button.Owner(), "Caption", {0, 18}, {240, 36}, 26);
    // Parts::Text gives the dark body colour of the frame, so white is set after it; the button's
    // own label is white already.
    label->SetColor(engine::Color::White());
    label->SetText(caption);
    return size;
}

engine::SceneObject* buildConfirm(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "DownloadConfirmDialog", {0, 0}, {580, 520}, Parts::FrameColor)
            ->Owner();
    auto* dialog = root.AddComponent<DownloadConfirmDialog>();
    dialog->textTitle = Parts::Text(root, "TextTitle", {0, 215}, {520, 48}, 32);
    dialog->textBodyBorderUp = Parts::Text(root, "TextBodyBorderUp", {0, 110}, {520, 130}, 24);
    dialog->textBodyBorderDown = Parts::Text(root, "TextBodyBorderDown", {0, -20}, {520, 100}, 22);
    // The buttons are 240 wide with centres at -140 and 140, so their inner edges are at -20 and
    // 20. Their labels start empty because sizeUnderCaption turns them into the size lines.
    dialog->buttonBottomLeft =
        Parts::Button(root, "ButtonBottomLeft", {-140, -180}, {240, 88}, Parts::CancelColor, "");
    dialog->buttonLeftText = sizeUnderCaption(*dialog->buttonBottomLeft, "標準");
    dialog->buttonBottomRight =
        Parts::Button(root, "ButtonBottomRight", {140, -180}, {240, 88}, Parts::OkColor, "");
    dialog->buttonRightText = sizeUnderCaption(*dialog->buttonBottomRight, "すべて");
    return &root;
}

engine::SceneObject* buildProgress(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "DownloadDialog", {0, 0}, {640, 900}, Parts::FrameColor)->Owner();
    auto* dialog = root.AddComponent<DownloadDialog>();

    // The image has alpha 0 but keeps its raycast target, so a drag that starts anywhere in the
    // view reaches the pager without a visible panel.
    auto* view = Parts::Panel(root, "PageScrollRect", {0, 120}, {640, 560}, {1, 1, 1, 0});
    // View, content and page are all 640 by 560, so one page fills the view. A change of size has
    // to be made in buildPage as well.
    auto* content = Parts::Child(view->Owner(), "Content", {0, 0}, {640, 560});
    auto* pager = view->Owner().AddComponent<UIPageScrollRect>();
    pager->SetContent(&engine::RectTransform::Of(*content));
    pager->SetVertical(false);
    pager->SetInertia(false);
    // A movement held at the content's ends would stop the player at the last page, where the loop
    // has to carry on.
    pager->SetMovementType(engine::ScrollRect::Movement::Unrestricted);
    // After the last character comes the first again.
    pager->pagerMovementType = UIPageScrollRect::PagerMovementType::Loop;
    dialog->pageScrollRect = pager;

    dialog->previousButton =
        Parts::Button(root, "PreviousButton", {-280, 120}, {64, 120}, Parts::CancelColor, "<");
    dialog->nextButton =
        Parts::Button(root, "NextButton", {280, 120}, {64, 120}, Parts::CancelColor, ">");
    Parts::Panel(root, "GaugeBack", {0, -240}, {520, 32}, kGaugeBack)->SetRaycastTarget(false);
    // Made after the back so that it lies over it. The sprite is plain white, which leaves the
    // gauge's own colour unchanged.
    auto* gauge = Parts::Panel(root, "Gauge", {0, -240}, {520, 32}, kGauge);
    gauge->SetSprite(Parts::PlainSprite(engine::Color::White()));
    gauge->SetType(engine::Image::Type::Filled);
    gauge->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // Starts empty, so no progress shows before a first count is set.
    gauge->SetFillAmount(0);
    gauge->SetRaycastTarget(false);
    dialog->gaugeImage = gauge;
    dialog->downloadCountText = Parts::Text(root, "DownloadCountText", {0, -200}, {520, 40}, 24);
    dialog->noticeText = Parts::Text(root, "NoticeText", {0, -320}, {560, 100}, 20);
    return &root;
}

// The page itself has no image, and its card, picture and text take no raycasts. A drag that
// starts on any of them therefore falls through to the view behind, which moves the pages.
engine::SceneObject* buildPage(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "DownloadCharacterContents", {0, 0}, {640, 560});
    auto* page = root->AddComponent<DownloadCharacterContents>();
    page->cardImage = Parts::Panel(*root, "CardImage", {-110, 40}, {280, 392}, {1, 1, 1, 1});
    page->cardImage->SetRaycastTarget(false);
    page->fuboImage = Parts::Panel(*root, "FuboImage", {170, 80}, {128, 128}, {1, 1, 1, 1});
    page->fuboImage->SetRaycastTarget(false);
    page->introductionText = Parts::Text(*root, "IntroductionText", {0, -220}, {560, 100}, 22);
    return root;
}

}  // namespace

// Hands over the builders themselves under the path constants of the header, the names by which
// the rest of the program can refer to these templates.
void RegisterDownloadDialogTemplates(engine::TemplateRegistry& templates) {
    templates.Register(DownloadConfirmDialogTemplatePath, buildConfirm);
    templates.Register(DownloadDialogTemplatePath, buildProgress);
    templates.Register(DownloadCharacterContentsTemplatePath, buildPage);
}

}  // namespace Zavel::Scenes::Common::Dialog::Download
