/*
 * Builds the stage reward popup in code and registers its builder under the popup's asset path.
 * The builders nest: the popup holds a column with one reward panel, and the panel holds a row
 * with one reward item. Each level stores pointers to its parts in its own component, and the
 * inner component is handed to the outer one. Positions are offsets from the parent's centre.
 */
#include "Scenes/Common/PuzzleSetup/StageRewardListPopup/StageRewardListPopupTemplate.h"

#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/PuzzleSetup/StageRewardListPopup/UIStageRewardListPopup.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/vertical_layout_group.h"

namespace Zavel::Scenes::Common::PuzzleSetup::StageRewardListPopup {
namespace {

namespace Parts = Dialog::TemplateParts;

constexpr engine::Color kPanelColor{0.93f, 0.88f, 0.78f, 1};
constexpr engine::Color kItemColor{1, 1, 1, 1};
constexpr engine::Color kGetMarkColor{0.95f, 0.55f, 0.16f, 1};
constexpr engine::Vec2 kPanelSize{560, 270};

UIStageRewardItem* buildItem(engine::SceneObject& parent) {
    auto& plate = Parts::Panel(parent, "StageRewardItem", {0, 0}, {120, 150}, kItemColor)->Owner();
    auto* item = plate.AddComponent<UIStageRewardItem>();
    item->button = plate.AddComponent<Zavel::Common::UIComponents::UIButton>();
    // The plate is its own tap surface. The lookup relies on the Image that Parts::Panel puts on
    // the same object.
    item->button->SetTargetGraphic(plate.GetComponent<engine::Image>());
    item->itemIconImage = Parts::Panel(plate, "ItemIcon", {0, 15}, {100, 100}, kItemColor);
    item->itemQtyText = Parts::Text(plate, "ItemQtyText", {0, -55}, {116, 32}, 22);
    // Centred at 42, 57 and 36 wide, the mark reaches 60 and 75, exactly the upper right corner of
    // the 120 by 150 plate.
    item->itemGetIconImage = Parts::Panel(plate, "ItemGetIcon", {42, 57}, {36, 36}, kGetMarkColor);
    return item;
}

UIStageRewardPanel* buildPanel(engine::SceneObject& parent) {
    auto& root = Parts::Panel(parent, "StageRewardPanel", {0, 0}, kPanelSize, kPanelColor)->Owner();
    auto* panel = root.AddComponent<UIStageRewardPanel>();
    panel->panelTitleText = Parts::Text(root, "PanelTitleText", {0, 110}, {520, 40}, 26);
    auto* list = Parts::Child(root, "ItemListRoot", {0, 0}, {520, 150});
    auto* row = list->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(12);
    row->SetChildAlignment(engine::Alignment::MiddleCenter);
    // The row places the items without resizing them. Four items need 4 * 120 + 3 * 12 = 516 and
    // fit the 520 of the list root; a fifth would run past it.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    panel->stageRewardItemListRoot = list;
    panel->stageRewardItem = buildItem(*list);
    auto* tips = Parts::Child(root, "DropItemTipsRoot", {0, -110}, {520, 36});
    panel->dropItemTipsRoot = tips;
    panel->dropItemTipsText = Parts::Text(*tips, "DropItemTipsText", {0, 0}, {520, 36}, 20);
    // Takes the same centre as the item list, so the message and the items overlap if both are
    // shown. It has a root of its own, which lets it be switched apart from the list.
    auto* message = Parts::Child(root, "NoItemMessageRoot", {0, 0}, {520, 100});
    panel->noItemMessageTextRoot = message;
    panel->noItemMessageText = Parts::Text(*message, "NoItemMessageText", {0, 0}, {520, 100}, 24);
    return panel;
}

engine::SceneObject* buildPopup(engine::SceneObject& parent) {
    auto& root = Parts::Panel(parent, "StageRewardListPopup", {0, 0}, {600, 840}, Parts::FrameColor)
                     ->Owner();
    root.AddComponent<engine::CanvasGroup>();
    auto* popup = root.AddComponent<UIStageRewardListPopup>();
    popup->popupTitleText = Parts::Text(root, "PopupTitleText", {0, 380}, {540, 48}, 32);
    popup->stageNameText = Parts::Text(root, "StageNameText", {0, 330}, {540, 40}, 24);
    // The height is two panels and the gap between them: 2 * 270 + 20 = 560. The 20 has to match
    // the column's spacing below. Centred on 10, the area runs from 290 to -270, between the stage
    // name and the close button.
    auto* panels = Parts::Child(root, "PanelList", {0, 10}, {kPanelSize.x, 2 * kPanelSize.y + 20});
    auto* column = panels->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(20);
    column->SetChildAlignment(engine::Alignment::UpperCenter);
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    // Only one panel is built, although the column has room for two.
    popup->stageRewardPanel = buildPanel(*panels);
    popup->closeButton =
        Parts::Button(root, "CloseButton", {0, -360}, {220, 72}, Parts::CancelColor, "閉じる");
    return &root;
}

}  // namespace

// Hands over the function itself, so this call builds no objects; buildPopup does that when it is
// run with a parent.
void RegisterStageRewardListPopupTemplate(engine::TemplateRegistry& templates) {
    templates.Register(
        Dialog::AssetPath(
            Dialog::AssetBundleItem::
                Scenes__Common__PuzzleSetup__StageRewardListPopup__UITemplates__StageRewardListPopup),
        buildPopup);
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup::StageRewardListPopup
