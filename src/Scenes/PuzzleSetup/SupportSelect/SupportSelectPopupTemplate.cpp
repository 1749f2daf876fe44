/*
 * Builds the support select popup's object tree in code and registers the builder under its asset
 * path. The popup's window holds a title, a vertically scrolling list and two buttons. The list's
 * content gets a single row, put together by buildRow from a card and a select button, and the
 * popup keeps it as listItem. Each builder adds a component and fills its references at once, so
 * the component and its parts belong to one tree, and the OnCloned methods of the row and card can
 * point a copy at its own parts.
 */
#include "Scenes/PuzzleSetup/SupportSelect/SupportSelectPopupTemplate.h"

#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/PuzzleSetup/SupportSelect/UISupportSelectPopup.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"

namespace Zavel::Scenes::PuzzleSetup::SupportSelect {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Common::UIComponents::UIButton;

constexpr engine::Color kRow{0.93f, 0.88f, 0.78f, 1};
constexpr engine::Color kSelected{0.95f, 0.55f, 0.16f, 1};
constexpr engine::Color kCard{0.8f, 0.8f, 0.85f, 1};
constexpr engine::Color kDisabled{0.2f, 0.2f, 0.2f, 0.6f};
constexpr engine::Color kFree{0.3f, 0.65f, 0.35f, 1};
constexpr engine::Color kOff{0.6f, 0.6f, 0.6f, 1};
// Shared by the row's plate, its selection marks and the width of the scrolled content. A new
// height also needs new positions for the marks in buildRow, which are written as plain numbers.
constexpr engine::Vec2 kRowSize{540, 200};

// Builds the card on the left of a row. The frame is 10 larger than the picture both ways, so it
// stands out by 5 on each side.
UICharaCard* buildCard(engine::SceneObject& row) {
    auto& slot = *Parts::Child(row, "CharaCard", {-190, 0}, {140, 180});
    auto* card = slot.AddComponent<UICharaCard>();
    card->charaCardImage = Parts::Panel(slot, "CharaCardImage", {0, 0}, {130, 170}, kCard);
    card->charaCardFrameImage =
        Parts::Panel(slot, "CharaCardFrameImage", {0, 0}, {140, 180}, {1, 1, 1, 0.4f});
    card->fuboImage = Parts::Panel(slot, "FuboImage", {-45, -65}, {44, 44}, engine::Color::White());
    card->disabledCardImage =
        Parts::Panel(slot, "DisabledCardImage", {0, 0}, {140, 180}, kDisabled);
    // The message is a child of the overlay, so it cannot show while the overlay is inactive.
    card->disabledCardMessageText = Parts::Text(card->disabledCardImage->Owner(),
                                                "DisabledCardMessageText", {0, 0}, {130, 80}, 18);
    card->disabledCardMessageText->SetColor(engine::Color::White());
    return card;
}

// Builds the price button from a plate and two faces, one for a support that can be chosen and one
// for a support that cannot. Both faces are left active here.
UISupportSelectButton* buildSelectButton(engine::SceneObject& row) {
    // The plate is fully transparent: it is there to take the touches and to be the button's
    // target graphic, while the faces on it give the visible colour.
    auto* plate = Parts::Panel(row, "SupportSelectButton", {180, -60}, {160, 64}, {1, 1, 1, 0});
    auto* button = plate->Owner().AddComponent<UISupportSelectButton>();
    button->selectButton = plate->Owner().AddComponent<UIButton>();
    button->selectButton->SetTargetGraphic(plate);
    auto* enabled = Parts::Panel(plate->Owner(), "EnableButtonRoot", {0, 0}, {160, 64}, kFree);
    // The faces, the icon and the price give up their touches so that these reach the plate, which
    // carries the button.
    enabled->SetRaycastTarget(false);
    button->enableButtonRoot = &enabled->Owner();
    auto* disabled = Parts::Panel(plate->Owner(), "DisableButtonRoot", {0, 0}, {160, 64}, kOff);
    disabled->SetRaycastTarget(false);
    button->disableButtonRoot = &disabled->Owner();
    button->priceIcon =
        Parts::Panel(plate->Owner(), "PriceIcon", {-50, 0}, {40, 40}, engine::Color::White());
    button->priceIcon->SetRaycastTarget(false);
    button->priceText = Parts::Text(plate->Owner(), "PriceText", {20, 0}, {110, 48}, 24);
    button->priceText->SetColor(engine::Color::White());
    button->priceText->SetRaycastTarget(false);
    return button;
}

// Builds one row and returns its component rather than its object, since the popup refers to the
// row by that component.
UISupportListItem* buildRow(engine::SceneObject& content) {
    auto* plate = Parts::Panel(content, "SupportListItem", {0, 0}, kRowSize, kRow);
    auto& row = plate->Owner();
    auto* item = row.AddComponent<UISupportListItem>();
    // An invisible holder for the two selection marks, so that UISupportListItem::SetSelect can
    // show or hide both with one call.
    auto* selected = Parts::Panel(row, "SelectedShowRoot", {0, 0}, kRowSize, {1, 1, 1, 0});
    // The marks are 8 high and centred 96 from the row's middle, so their outer edges lie at 100,
    // exactly on the edges of the 200 high row.
    Parts::Panel(selected->Owner(), "SelectedFrame", {0, 96}, {kRowSize.x, 8}, kSelected);
    Parts::Panel(selected->Owner(), "SelectedFrameBottom", {0, -96}, {kRowSize.x, 8}, kSelected);
    item->selectedShowRoot = &selected->Owner();
    item->uiCharaCard = buildCard(row);
    item->profileIconImage =
        Parts::Panel(row, "ProfileIconImage", {-70, 60}, {56, 56}, engine::Color::White());
    // The profile icon is its own button: the same object carries the image, the button and the
    // target graphic.
    item->profileButton = item->profileIconImage->Owner().AddComponent<UIButton>();
    item->profileButton->SetTargetGraphic(item->profileIconImage.Get());
    item->friendIconImage = Parts::Panel(row, "FriendIconImage", {-40, 84}, {24, 24}, kSelected);
    item->userNameText = Parts::Text(row, "UserNameText", {90, 60}, {260, 40}, 24);
    item->skillDescriptionText = Parts::Text(row, "SkillDescriptionText", {90, 16}, {360, 36}, 18);
    item->skillEffectParamText = Parts::Text(row, "SkillEffectParamText", {90, -16}, {360, 28}, 18);
    item->skillRankTitleText = Parts::Text(row, "SkillRankTitleText", {-60, -44}, {100, 28}, 18);
    item->skillRankText = Parts::Text(row, "SkillRankText", {-60, -72}, {100, 28}, 22);
    item->scoreTitleText = Parts::Text(row, "ScoreTitleText", {40, -44}, {100, 28}, 18);
    item->scoreText = Parts::Text(row, "ScoreText", {40, -72}, {100, 28}, 22);
    item->supportSelectButton = buildSelectButton(row);
    return item;
}

engine::SceneObject* buildPopup(engine::SceneObject& parent) {
    // A screen-sized root, so that the header the popup brings along sits at the top; the
    // window lies below it.
    auto& root = *Parts::Child(parent, "PuzzleSupportSelect", {0, 0}, {640, 1136});
    auto* popup = root.AddComponent<UISupportSelectPopup>();
    popup->popupCanvasGroup = root.AddComponent<engine::CanvasGroup>();
    // The window's top edge is at 370 and the root's at 568, which leaves 198 for the header.
    auto& window = Parts::Panel(root, "Window", {0, -80}, {600, 900}, Parts::FrameColor)->Owner();
    popup->titleText = Parts::Text(window, "TitleText", {0, 410}, {540, 48}, 32);

    auto* scrollObject = Parts::Child(window, "ScrollView", {0, 0}, {560, 700});
    Parts::TakesDrags(*scrollObject);
    auto* scroll = scrollObject->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    auto* contentObject = engine::SceneObject::Create("Content", scrollObject);
    auto& content = engine::RectTransform::Of(*contentObject);
    // Anchors and pivot both sit at the top centre, so the content grows downwards and the first
    // row stays at the top edge when the height changes.
    content.SetAnchors({0.5f, 1}, {0.5f, 1});
    content.SetPivot({0.5f, 1});
    // The height starts at 0 because the size fitter below works it out from the rows.
    content.SetSizeDelta({kRowSize.x, 0});
    auto* column = contentObject->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(10);
    column->SetChildAlignment(engine::Alignment::UpperCenter);
    // The column only places the rows. Without these four settings it could stretch or resize
    // them, and the parts inside a row are placed for its fixed size.
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    // Four active rows give 4 x 200 plus 3 x 10 of spacing, 830 in all, and so scroll in the 700
    // high view; three give 620 and fit.
    contentObject->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::Fit::PreferredSize);
    scroll->SetContent(&content);
    popup->scrollRect = scroll;
    popup->listItem = buildRow(*contentObject);

    popup->reloadButton =
        Parts::Button(window, "ReloadButton", {-140, -390}, {220, 72}, Parts::OkColor, "更新");
    popup->closeButton =
        Parts::Button(window, "CloseButton", {140, -390}, {220, 72}, Parts::CancelColor, "閉じる");
    return &root;
}

}  // namespace

void RegisterSupportSelectPopupTemplate(engine::TemplateRegistry& templates) {
    templates.Register(
        Zavel::Scenes::Common::Dialog::AssetPath(
            Zavel::Scenes::Common::Dialog::AssetBundleItem::
                Scenes__Common__PuzzleSetup__PuzzleSupportSelect__UITemplates__PuzzleSupportSelect),
        buildPopup);
}

}  // namespace Zavel::Scenes::PuzzleSetup::SupportSelect
