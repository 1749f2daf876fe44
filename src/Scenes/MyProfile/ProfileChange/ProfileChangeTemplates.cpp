/*
 * Builds the object trees of the two change popups and registers a builder function for each under
 * its asset path. Both builders start with ChangeFrame for the common parts, then add a cell
 * template of their own and let Marks place its two marks. The builders fill the references that
 * the popup, cell and button components work through later, so a widget added here also needs its
 * field set.
 */
#include "Scenes/MyProfile/ProfileChange/ProfileChangeTemplates.h"

#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/MyProfile/ProfileChange/ProfileChangeSortButton.h"
#include "Scenes/MyProfile/ProfileChange/ProfileIconChangePopup.h"
#include "Scenes/MyProfile/ProfileChange/ProfileTitleChangePopup.h"
#include "Scenes/MyProfile/ProfileChange/UIOrderButton.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::MyProfile::ProfileChange {
namespace {

namespace ChangeParts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

constexpr engine::Color kChangeBg{0.93f, 0.95f, 1.0f, 1};
constexpr engine::Color kSortBar{0.85f, 0.88f, 0.95f, 1};
constexpr engine::Color kSortButton{0.2f, 0.36f, 0.55f, 1};
constexpr engine::Color kSortSelected{1.0f, 0.85f, 0.3f, 1};
constexpr engine::Color kAsc{0.3f, 0.65f, 0.4f, 1};
constexpr engine::Color kDesc{0.75f, 0.35f, 0.3f, 1};
constexpr engine::Color kCell{1.0f, 0.98f, 0.92f, 1};
constexpr engine::Color kIconPlace{0.8f, 0.8f, 0.8f, 1};
constexpr engine::Color kNewMark{0.9f, 0.2f, 0.2f, 1};
constexpr engine::Color kSetMark{0.2f, 0.7f, 0.3f, 1};
// A cell's size also decides where Marks puts its marks, and the icon cell's height is the height
// of a row.
constexpr engine::Vec2 kIconCell{138, 150};
constexpr engine::Vec2 kTitleCell{600, 100};

// Decoration must not take touches, or it would catch those meant for the button beneath it. The
// image is returned so that the call can wrap its creation.
engine::Image* Untouched(engine::Image* image) {
    image->SetRaycastTarget(false);
    return image;
}

ProfileChangeSortButton* SortButton(engine::SceneObject& bar, const char* name, float x) {
    auto* button = ChangeParts::Button(bar, name, {x, 0}, {130, 50}, kSortButton, "");
    auto* sort = button->Owner().AddComponent<ProfileChangeSortButton>();
    sort->sortButton = button;
    // The button is made with an empty label; its text widget is looked up here so that Init can
    // write the message into it.
    sort->buttonNameText =
        button->Owner().GetComponentInChildren<Zavel::Common::UIComponents::UIText::UIText>(true);
    // A bar 6 high centred at -22 covers -25 to -19, which is the bottom edge of a button 50 high.
    sort->isSelectImage = &Untouched(ChangeParts::Panel(button->Owner(), "IsSelectImage", {0, -22},
                                                        {130, 6}, kSortSelected))
                               ->Owner();
    return sort;
}

// The title, the sort bar, the list and its empty message, common to both popups; `sorts`
// names the sort buttons from the left.
UIProfileChangePopup* ChangeFrame(engine::SceneObject& root, UIProfileChangePopup* popup,
                                  std::initializer_list<const char*> sorts) {
    root.AddComponent<engine::CanvasGroup>();
    popup->canvasGroup = root.GetComponent<engine::CanvasGroup>();
    Untouched(ChangeParts::Panel(root, "Bg", {0, 0}, {640, 1136}, kChangeBg));
    popup->titleText = ChangeParts::Text(root, "TitleText", {0, 420}, {600, 48}, 32);
    auto& bar =
        Untouched(ChangeParts::Panel(root, "SortBar", {0, 350}, {620, 64}, kSortBar))->Owner();
    popup->buttonFilter =
        ChangeParts::Button(bar, "ButtonFilter", {-240, 0}, {120, 50}, kSortButton, "絞込");
    // Buttons 130 wide at steps of 135 leave gaps of 5: the centres are -100, 35 and, for a third,
    // 170. The list keeps the order of the names; which key a button stands for is set later by
    // its Init.
    float x = -100;
    for (const char* name : sorts) {
        popup->sortButtonList.emplace_back(SortButton(bar, name, x));
        x += 135;
    }
    auto* order = ChangeParts::Button(bar, "OrderButton", {250, 0}, {90, 50}, kSortButton, "");
    auto* orderButton = order->Owner().AddComponent<UIOrderButton>();
    orderButton->button = order;
    orderButton->image = order->Owner().GetComponent<engine::Image>();
    // The button was made in kSortButton, which would tint the order sprites; white lets their own
    // green and red through.
    orderButton->image->SetColor(engine::Color::White());
    orderButton->ascButtonSprite = ChangeParts::PlainSprite(kAsc);
    orderButton->descButtonSprite = ChangeParts::PlainSprite(kDesc);
    popup->orderButton = orderButton;
    popup->scrollContent = &ChangeParts::ScrollColumn(root, {0, -70}, {620, 720}, 10);
    popup->noListItemMessageText =
        ChangeParts::Text(root, "NoListItemMessageText", {0, -60}, {600, 40}, 24);
    return popup;
}

// The cell's marks: new at its upper left, set at its upper right.
void Marks(UIProfileChangeListItem& cell, engine::Vec2 size) {
    // Offsets count from the cell's centre. An icon cell of 138 by 150 gives 49 and 59, a title
    // cell of 600 by 100 gives 280 and 34, so the marks sit just inside the upper corners.
    const float x = size.x / 2 - 20;
    const float y = size.y / 2 - 16;
    cell.imageIconNew =
        &Untouched(ChangeParts::Panel(cell.Owner(), "ImageIconNew", {-x, y}, {32, 20}, kNewMark))
             ->Owner();
    cell.imageIconSet =
        &Untouched(ChangeParts::Panel(cell.Owner(), "ImageIconSet", {x, y}, {28, 28}, kSetMark))
             ->Owner();
}

engine::SceneObject* BuildIconPopup(engine::SceneObject& parent) {
    auto& root = *ChangeParts::Child(parent, "ProfileIconChange", {0, 0}, {640, 1136});
    auto* popup = root.AddComponent<ProfileIconChangePopup>();
    ChangeFrame(root, popup, {"ButtonSortGet", "ButtonSortCharactor"});
    popup->rowItemCount = ProfileIconChangePopup::RowItemCount;

    auto* row =
        ChangeParts::Child(*popup->scrollContent, "ScrollRowContainer", {0, 0}, {600, kIconCell.y});
    // Anchored to the top centre of the scroll content, as the title cell is below.
    engine::RectTransform::Of(*row).SetAnchors({0.5f, 1}, {0.5f, 1});
    auto* line = row->AddComponent<engine::HorizontalLayoutGroup>();
    // Four icon cells of 138 with three gaps of 12 take 588 of the row's 600, so a fifth would not
    // fit. A wider cell or gap has to be checked against this sum.
    line->SetSpacing(12);
    line->SetChildAlignment(engine::Alignment::MiddleLeft);
    // The layout only places the cells; with width and height control and expansion off, they keep
    // the size they were built with.
    line->SetChildControlWidth(false);
    line->SetChildControlHeight(false);
    line->SetChildForceExpandWidth(false);
    line->SetChildForceExpandHeight(false);
    popup->scrollRowContainer = row;

    // Outside the rows, so that a copied row brings no cell along.
    auto* button = ChangeParts::Button(root, "ButtonIcon", {0, 0}, kIconCell, kCell, "");
    auto* cell = button->Owner().AddComponent<ProfileIconChangeListItem>();
    cell->selectButton = button;
    cell->imageIcon = Untouched(ChangeParts::Panel(button->Owner(), "ImageIcon", {0, 15}, {96, 96},
                                                   engine::Color::White()));
    cell->textIconName =
        ChangeParts::Text(button->Owner(), "TextIconName", {0, -55}, {130, 30}, 16);
    cell->textIconName->SetColor(ChangeParts::TextColor);
    // Made after the picture but moved to the first place among the siblings, so that it is drawn
    // behind. It fills the spot while the picture is hidden.
    Untouched(ChangeParts::Panel(button->Owner(), "IconPlace", {0, 15}, {96, 96}, kIconPlace))
        ->Owner()
        .SetSiblingIndex(0);
    Marks(*cell, kIconCell);
    popup->cellTemplate = cell;
    return &root;
}

engine::SceneObject* BuildTitlePopup(engine::SceneObject& parent) {
    auto& root = *ChangeParts::Child(parent, "ProfileLinesChange", {0, 0}, {640, 1136});
    auto* popup = root.AddComponent<ProfileTitleChangePopup>();
    ChangeFrame(root, popup, {"ButtonSortGet", "ButtonSortCharactor", "ButtonSortSerires"});
    // Three buttons reach further right than two. Moving them by 40 brings the third one's right
    // edge from 235 to 195, left of the order button, which starts at 205.
    for (auto& sort : popup->sortButtonList) {
        auto& rect = engine::RectTransform::Of(sort->Owner());
        rect.SetAnchoredPosition(rect.AnchoredPosition() + engine::Vec2{-40, 0});
    }
    // Titles take a full line each, so the cell template stands directly in the scroll content and
    // there is no row container.
    auto* button =
        ChangeParts::Button(*popup->scrollContent, "ButtonLines", {0, 0}, kTitleCell, kCell, "");
    engine::RectTransform::Of(button->Owner()).SetAnchors({0.5f, 1}, {0.5f, 1});
    auto* cell = button->Owner().AddComponent<ProfileTitleChangeListItem>();
    cell->selectButton = button;
    cell->textTitleText =
        ChangeParts::Text(button->Owner(), "TextTitleText", {0, 22}, {540, 34}, 20);
    cell->textTitleText->SetColor(ChangeParts::TextColor);
    cell->textDetailText =
        ChangeParts::Text(button->Owner(), "TextDetailText", {0, -20}, {540, 40}, 26);
    cell->textDetailText->SetColor(ChangeParts::TextColor);
    Marks(*cell, kTitleCell);
    popup->cellTemplate = cell;
    return &root;
}

}  // namespace

void RegisterProfileChangeTemplates(engine::TemplateRegistry& templates) {
    // The builder functions themselves are handed over, each taking the parent to build under and
    // returning the popup's root.
    templates.Register(
        AssetPath(
            AssetBundleItem::Scenes__MyProfile__ProfileIconChange__UITemplates__ProfileIconChange),
        BuildIconPopup);
    templates.Register(
        AssetPath(AssetBundleItem::
                      Scenes__MyProfile__ProfileLinesChange__UITemplates__ProfileLinesChange),
        BuildTitlePopup);
}

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
