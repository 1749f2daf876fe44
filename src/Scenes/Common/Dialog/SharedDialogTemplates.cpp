/*
 * Builds the templates of the shared dialogs and registers them under the paths of their bundle
 * items, so that dialogs asking for a downloaded template can get one built in code. Each builder
 * starts from a frame, adds the dialog's component to it and stores the parts in the component's
 * references. Positions are fixed offsets within the frame; only the toggle grid arranges its
 * children by a layout. Texts that vary are left blank for the dialog's own code.
 */
#include "Scenes/Common/Dialog/SharedDialogTemplates.h"

#include "Scenes/Common/Dialog/CurrencyConsumeDialog.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/ItemDialog.h"
#include "Scenes/Common/Dialog/ItemGetCountDialog.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Dialog/ToggleButtonGridDialog.h"
#include "Scenes/Common/Dialog/UsePointUpResultDialog.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Common::Dialog {
namespace {

namespace Parts = TemplateParts;
using Zavel::Common::UIComponents::UIToggleButton;

// These two become plain sprites, not tints: the toggle is given one sprite for each state.
constexpr engine::Color kSelected{0.95f, 0.55f, 0.16f, 1};
constexpr engine::Color kDeselected{0.7f, 0.7f, 0.7f, 1};

// Returns the panel's object, not its image, since the builders hang both the component and the
// parts on it.
engine::SceneObject& frame(engine::SceneObject& parent, const char* name, engine::Vec2 size) {
    return Parts::Panel(parent, name, {0, 0}, size, Parts::FrameColor)->Owner();
}

engine::SceneObject* buildCurrencyConsume(engine::SceneObject& parent) {
    auto& root = frame(parent, "CurrencyConsumeDialog", {560, 560});
    auto* dialog = root.AddComponent<CurrencyConsumeDialog>();
    dialog->titleText = Parts::Text(root, "TitleText", {0, 230}, {500, 48}, 32);
    dialog->contentText = Parts::Text(root, "ContentText", {0, 140}, {500, 100}, 24);
    // An area without any parts of its own; the dialog gets just the object, to put content under.
    dialog->beforeAfterArea = Parts::Child(root, "BeforeAfterArea", {0, 0}, {500, 160});
    dialog->cancelButton = Parts::Button(root, "CancelButton", {-130, -200}, {200, 72},
                                         Parts::CancelColor, "キャンセル");
    dialog->decisionButton =
        Parts::Button(root, "DecisionButton", {130, -200}, {200, 72}, Parts::OkColor, "決定");
    return &root;
}

engine::SceneObject* buildItemDialog(engine::SceneObject& parent) {
    auto& root = frame(parent, "ItemDialog", {560, 520});
    auto* dialog = root.AddComponent<ItemDialog>();
    dialog->titleText = Parts::Text(root, "TitleText", {0, 210}, {480, 48}, 32);
    // ItemDialog::Create switches this image off and uses its object as the parent for the icon.
    dialog->itemImage = Parts::Panel(root, "ItemImage", {0, 100}, {100, 100}, {1, 1, 1, 1});
    dialog->mainText = Parts::Text(root, "MainText", {0, -10}, {500, 80}, 24);
    // No layout group moves the parts, so when the sub text is hidden its space stays empty and OK
    // keeps its place.
    dialog->subText = Parts::Text(root, "SubText", {0, -80}, {500, 48}, 20);
    dialog->okButton = Parts::Button(root, "OkButton", {0, -190}, {200, 72}, Parts::OkColor, "OK");
    return &root;
}

engine::SceneObject* buildItemGetCountDialog(engine::SceneObject& parent) {
    auto& root = frame(parent, "ItemGetCountDialog", {560, 560});
    auto* dialog = root.AddComponent<ItemGetCountDialog>();
    dialog->titleText = Parts::Text(root, "TitleText", {0, 230}, {480, 48}, 32);
    dialog->bodyText = Parts::Text(root, "BodyText", {0, 150}, {500, 80}, 24);
    dialog->itemImage = Parts::Panel(root, "ItemImage", {0, 40}, {100, 100}, {1, 1, 1, 1});
    dialog->beforeCountText = Parts::Text(root, "BeforeCountText", {-120, -70}, {180, 48}, 28);
    // The three boxes meet exactly: the count before covers -210 to -30, the arrow -30 to 30 and
    // the count after 30 to 210. The arrow is the same for every item, so the dialog keeps no
    // reference to it.
    Parts::Text(root, "Arrow", {0, -70}, {60, 48}, 28)->SetText("→");
    dialog->afterCountText = Parts::Text(root, "AfterCountText", {120, -70}, {180, 48}, 28);
    dialog->buttonOk = Parts::Button(root, "OkButton", {0, -210}, {200, 72}, Parts::OkColor, "OK");
    return &root;
}

// Has the same layout as buildItemDialog but another component. The numbers are not shared, so a
// change meant for both has to be made in both.
engine::SceneObject* buildUsePointUpResultDialog(engine::SceneObject& parent) {
    auto& root = frame(parent, "UsePointUpResultDialog", {560, 520});
    auto* dialog = root.AddComponent<UsePointUpResultDialog>();
    dialog->titleText = Parts::Text(root, "TitleText", {0, 210}, {480, 48}, 32);
    dialog->itemImage = Parts::Panel(root, "ItemImage", {0, 100}, {100, 100}, {1, 1, 1, 1});
    dialog->mainText = Parts::Text(root, "MainText", {0, -10}, {500, 80}, 24);
    dialog->subText = Parts::Text(root, "SubText", {0, -80}, {500, 48}, 20);
    dialog->okButton = Parts::Button(root, "OkButton", {0, -190}, {200, 72}, Parts::OkColor, "OK");
    return &root;
}

template <int Columns>
engine::SceneObject* buildToggleGrid(engine::SceneObject& parent) {
    // Both widths fit the area of 500 with the spacing of 16: two columns take 2 * 230 + 16 = 476,
    // three take 3 * 150 + 2 * 16 = 482. Any other count gets 150 too, and four columns would need
    // 648.
    constexpr float cellWidth = Columns == 2 ? 230 : 150;
    auto& root = frame(parent, "ToggleButtonGridDialog", {560, 760});
    auto* dialog = root.AddComponent<ToggleButtonGridDialog>();
    dialog->titleText = Parts::Text(root, "TitleText", {0, 330}, {500, 48}, 32);
    auto* area = Parts::Child(root, "ButtonListArea", {0, 180}, {500, 200});
    // With the pivot on the top edge, a change of the area's height moves its bottom and leaves
    // the first row in place.
    engine::RectTransform::Of(*area).SetPivot({0.5f, 1});
    auto* grid = area->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({cellWidth, 64});
    grid->SetSpacing({16, 16});
    // The column count is fixed, so further buttons add rows downward instead of widening the
    // grid.
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(Columns);
    dialog->grid = grid;
    dialog->buttonListArea = area;

    // White, so that the sprite of either state shows in its own colour. As a child of the area,
    // this button takes part in the grid like any other.
    auto* button =
        Parts::Button(*area, "ToggleButton", {0, 0}, {cellWidth, 64}, engine::Color::White(), "");
    auto* toggle = button->Owner().AddComponent<UIToggleButton>();
    toggle->selectedSprite = Parts::PlainSprite(kSelected);
    toggle->deselectedSprite = Parts::PlainSprite(kDeselected);
    toggle->button = button;
    // The same text that Parts::Button made, found by the name it gives; the toggle needs it to
    // change the text colour with the state.
    toggle->label =
        button->Owner().Find("Label")->GetComponent<Zavel::Common::UIComponents::UIText::UIText>();
    toggle->selectedTextColor = engine::Color::White();
    toggle->deselectedTextColor = Parts::TextColor;
    // The one toggle built here is the pattern for the buttons of the list, which is why its
    // sprites, colours and label are all set beforehand.
    dialog->buttonOriginal = toggle;

    dialog->cancelButton = Parts::Button(root, "CancelButton", {-130, -320}, {200, 72},
                                         Parts::CancelColor, "キャンセル");
    dialog->okButton =
        Parts::Button(root, "OkButton", {130, -320}, {200, 72}, Parts::OkColor, "OK");
    return &root;
}

}  // namespace

// The items named here must be those the dialogs instantiate: ItemDialog::Create, for one, asks
// for the same bundle item. A new dialog needs both its builder above and an entry here.
void RegisterSharedDialogTemplates(engine::TemplateRegistry& templates) {
    templates.Register(
        AssetPath(
            AssetBundleItem::
                Scenes__Common__Dialog__CurrencyConsumeDialog__UITemplates__CurrencyConsumeDialog),
        buildCurrencyConsume);
    templates.Register(
        AssetPath(AssetBundleItem::Scenes__Common__Dialog__ItemDialog__UITemplates__ItemDialog),
        buildItemDialog);
    // One builder serves two paths, and both trees carry the same component. The column count is
    // thus chosen by the path that is instantiated, not by a setting on the dialog.
    templates.Register(
        AssetPath(
            AssetBundleItem::
                Scenes__Common__Dialog__ToggleButtonGridDialog__UITemplates__ToggleButton2ColGridDialog),
        buildToggleGrid<2>);
    templates.Register(
        AssetPath(
            AssetBundleItem::
                Scenes__Common__Dialog__ToggleButtonGridDialog__UITemplates__ToggleButton3ColGridDialog),
        buildToggleGrid<3>);
    templates.Register(
        AssetPath(AssetBundleItem::
                      Scenes__Common__Dialog__ItemGetCountDialog__UITemplates__ItemGetCountDialog),
        buildItemGetCountDialog);
    templates.Register(
        AssetPath(
            AssetBundleItem::
                Scenes__Common__Dialog__UsePointUpResultDialog__UITemplates__UsePointUpResultDialog),
        buildUsePointUpResultDialog);
}

}  // namespace Zavel::Scenes::Common::Dialog
