/*
 * Builds the puzzle item list of a setup popup: a description, a line under it and a column
 * holding a single row. That row is handed to the list component as its element, and the row's own
 * component receives pointers to its parts plus the sprites and colours for the on and off states.
 * Within a row, one clear button covers everything and the other pictures let taps through to it.
 */
#include "Scenes/Common/PuzzleSetup/PuzzleSetupItemListTemplate.h"

#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/PuzzleSetup/UIPuzzleSetupItem.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/vertical_layout_group.h"

namespace Zavel::Scenes::Common::PuzzleSetup {
namespace {

namespace Parts = Dialog::TemplateParts;

constexpr engine::Color kRowColor{0.36f, 0.3f, 0.25f, 1};
constexpr engine::Color kSwitchBack{0.2f, 0.17f, 0.14f, 1};
constexpr engine::Color kSwitchOn{0.95f, 0.55f, 0.16f, 1};
constexpr engine::Color kSwitchOff{0.6f, 0.6f, 0.6f, 1};
constexpr engine::Color kNameOff{0.75f, 0.75f, 0.75f, 1};
constexpr engine::Vec2 kRowSize{540, 64};

// The switch: a slider that only shows the state, so the row's button takes every tap.
engine::Slider* buildSwitch(engine::SceneObject& row) {
    auto* back = Parts::Panel(row, "ItemSlider", {70, 0}, {96, 40}, kSwitchBack);
    back->SetRaycastTarget(false);
    auto* slider = back->Owner().AddComponent<engine::Slider>();
    slider->SetInteractable(false);
    // The area is 56 wide on a back of 96, which leaves 20 at each end, half the handle's width. A
    // handle centred on either end of the area therefore stays on the back.
    auto* area = Parts::Child(back->Owner(), "HandleSlideArea", {0, 0}, {56, 40});
    auto* handle = Parts::Panel(*area, "Handle", {0, 0}, {40, 40}, engine::Color::White());
    handle->SetRaycastTarget(false);
    slider->SetHandleRect(&engine::RectTransform::Of(handle->Owner()));
    return slider;
}

UIPuzzleSetupItem* buildRow(engine::SceneObject& parent) {
    auto* plate = Parts::Panel(parent, "PuzzleSetupItem", {0, 0}, kRowSize, kRowColor);
    auto& row = plate->Owner();
    plate->SetRaycastTarget(false);
    auto* item = row.AddComponent<UIPuzzleSetupItem>();
    // A clear surface of its own, so that the button's colour handling leaves the row's parts
    // alone.
    auto* hitArea = Parts::Panel(row, "SelectButton", {0, 0}, kRowSize, {1, 1, 1, 0});
    item->selectButton = hitArea->Owner().AddComponent<Zavel::Common::UIComponents::UIButton>();
    item->selectButton->SetTargetGraphic(hitArea);
    // Both looks are stored on the row, so a change of state only has to pick between them.
    item->selectedItemBg = Parts::PlainSprite(kSwitchOn);
    item->notSelectedItemBg = Parts::PlainSprite(kSwitchOff);
    item->selectedItemNameColor = engine::Color::White();
    item->notSelectedItemNameColor = kNameOff;
    item->itemIconImage =
        Parts::Panel(row, "ItemIcon", {-236, 0}, {52, 52}, engine::Color::White());
    item->itemNameImage =
        Parts::Panel(row, "ItemName", {-110, 0}, {180, 40}, engine::Color::White());
    item->itemSlider = buildSwitch(row);
    item->priceIconImage =
        Parts::Panel(row, "PriceIcon", {160, 0}, {40, 40}, engine::Color::White());
    item->qtyText = Parts::Text(row, "QtyText", {226, 0}, {84, 40}, 24);
    // Has the same centre as the price icon, so the two overlap if both are shown.
    auto* friendRoot = Parts::Child(row, "FriendRoot", {160, 0}, {44, 44});
    item->friendRootObj = friendRoot;
    item->friendProfileIconImage =
        Parts::Panel(*friendRoot, "FriendProfileIcon", {0, 0}, {44, 44}, engine::Color::White());
    item->dotLineImage = Parts::Panel(row, "DotLine", {0, -31}, {kRowSize.x, 2}, kSwitchOff);
    // Panels catch taps unless told otherwise, so a picture added to the row also belongs in this
    // list, or it would block the button beneath it.
    for (engine::Graphic* image :
         {item->itemIconImage.Get(), item->itemNameImage.Get(), item->priceIconImage.Get(),
          item->friendProfileIconImage.Get(), item->dotLineImage.Get()}) {
        image->SetRaycastTarget(false);
    }
    return item;
}

}  // namespace

UIPuzzleSetupItemList* BuildPuzzleSetupItemList(engine::SceneObject& parent,
                                                engine::Vec2 position) {
    auto* root = Parts::Child(parent, "PuzzleItemList", position, {560, 480});
    auto* list = root->AddComponent<UIPuzzleSetupItemList>();
    list->itemDescriptionText = Parts::Text(*root, "ItemDescriptionText", {0, 200}, {540, 72}, 22);
    list->dotLine = Parts::Panel(*root, "DotLine", {0, 158}, {540, 2}, engine::Color::White());
    // With a height of 390 centred on -40, the rows reach from 155 down to -235, just below the
    // line at 158 and inside the root's lower edge at -240.
    auto* rows = Parts::Child(*root, "RowRoot", {0, -40}, {kRowSize.x, 390});
    auto* column = rows->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(8);
    column->SetChildAlignment(engine::Alignment::UpperCenter);
    // With size control and expansion off, rows keep their own 540 by 64 and the column only
    // places them. Each row takes 72 with its spacing, so five need 352 and fit the 390, while six
    // need 424.
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    list->rowRoot = rows;
    // The element is a real child of the row root and is left active here.
    list->listElement = &engine::RectTransform::Of(buildRow(*rows)->Owner());
    return list;
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup
