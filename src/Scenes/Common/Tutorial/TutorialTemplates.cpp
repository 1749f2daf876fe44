/*
 * Builds the object tree that TutorialPopup::Create clones: a frame holding a paged view with one
 * page, a row with one page icon, two arrows and OK. The parts that the components need later are
 * stored in their public fields as they are made, and TutorialPopup then fills and multiplies the
 * page and the icon. Registration has to come before the first Create, which looks the tree up by
 * TemplatePath.
 */
#include "Scenes/Common/Tutorial/TutorialTemplates.h"

#include <string>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UISwitchSprite/UISwitchImage.h"
#include "Common/UIComponents/UISwitchSprite/UISwitchSprite.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Tutorial/TutorialPopup.h"
#include "Scenes/Common/Tutorial/UITutorialContents.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Common::Tutorial {
namespace {

namespace Parts = Dialog::TemplateParts;
using Zavel::Common::UIComponents::UIPageScrollRect;

// Shared by the view, its content and the page, so one page fills the view. The popup reads the
// page's width back as its paging step: 560 here.
constexpr engine::Vec2 kPageSize{560, 620};
constexpr engine::Color kIconOn{0.95f, 0.55f, 0.2f, 1};
constexpr engine::Color kIconOff{0.75f, 0.72f, 0.68f, 1};

UITutorialContents* buildPage(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "UITutorialContents", {0, 0}, kPageSize);
    auto* page = root->AddComponent<UITutorialContents>();
    page->titleText = Parts::Text(*root, "TitleText", {0, 270}, {520, 48}, 30);
    // Both areas take the same place and size, as Redraw shows just one of them at a time.
    auto* textOnly = Parts::Child(*root, "TextOnlyContentsArea", {0, -30}, {520, 520});
    page->textOnlyContentsArea = textOnly;
    page->textOnlyText = Parts::Text(*textOnly, "TextOnlyText", {0, 0}, {520, 520}, 24);
    auto* withImage = Parts::Child(*root, "ImageContentsArea", {0, -30}, {520, 520});
    page->imageContentsArea = withImage;
    page->contentsImage =
        Parts::Panel(*withImage, "ContentsImage", {0, 80}, {480, 320}, {1, 1, 1, 1});
    page->contentsImage->SetRaycastTarget(false);
    page->imageDescText = Parts::Text(*withImage, "ImageDescText", {0, -180}, {520, 140}, 22);
    return page;
}

engine::SceneObject* buildPopup(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "TutorialPopup", {0, 0}, {600, 860}, Parts::FrameColor)->Owner();
    auto* popup = root.AddComponent<TutorialPopup>();

    auto* view = Parts::Panel(root, "PageScrollRect", {0, 60}, kPageSize, {1, 1, 1, 0});
    auto* content = Parts::Child(view->Owner(), "Content", {0, 0}, kPageSize);
    auto* pager = view->Owner().AddComponent<UIPageScrollRect>();
    pager->SetContent(&engine::RectTransform::Of(*content));
    // Sideways only, with no coasting and no pull-back at the ends, so the pager alone settles
    // where a page comes to rest.
    pager->SetVertical(false);
    pager->SetInertia(false);
    pager->SetMovementType(engine::ScrollRect::Movement::Unrestricted);
    popup->pageScrollRect = pager;
    popup->contentsOriginal = buildPage(*content);

    auto* icons = Parts::Child(root, "PageIcons", {0, -290}, {400, 24});
    // The group places the icons cloned later under the same parent: three take 3 × 20 + 2 × 12 =
    // 84 of the 400 width, centred.
    auto* row = icons->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(12);
    row->SetChildAlignment(engine::Alignment::MiddleCenter);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    auto* icon = Parts::Panel(*icons, "PageIcon", {0, 0}, {20, 20}, engine::Color::White());
    icon->SetRaycastTarget(false);
    auto* sprites = icon->Owner().AddComponent<Zavel::Common::UIComponents::UISwitchSprite>();
    sprites->Init(Parts::PlainSprite(kIconOn), Parts::PlainSprite(kIconOff), false);
    auto* switchImage = icon->Owner().AddComponent<Zavel::Common::UIComponents::UISwitchImage>();
    switchImage->image = icon;
    switchImage->switchSprite = sprites;
    popup->pageIconOriginal = switchImage;

    // The arrows come after the view, so they lie over the page: their outer edges reach 250 + 32
    // = 282, the page's only 280.
    popup->previousButton =
        Parts::Button(root, "PreviousButton", {-250, 60}, {64, 120}, Parts::CancelColor, "<");
    popup->nextButton =
        Parts::Button(root, "NextButton", {250, 60}, {64, 120}, Parts::CancelColor, ">");
    popup->okButton = Parts::Button(root, "OkButton", {0, -370}, {200, 72}, Parts::OkColor, "OK");
    return &root;
}

}  // namespace

void RegisterTutorialTemplates(engine::TemplateRegistry& templates) {
    templates.Register(std::string(TutorialPopup::TemplatePath), buildPopup);
}

}  // namespace Zavel::Scenes::Common::Tutorial
