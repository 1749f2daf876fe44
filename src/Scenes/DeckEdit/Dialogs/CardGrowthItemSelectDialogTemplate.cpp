/*
 * Builds the growth dialog's object tree in code and registers the builder under the dialog's
 * asset path. `build` makes the framed root, adds the dialog component and fills its references
 * with what the small helpers return. Positions are offsets within the parent with y growing
 * upward, and the areas are stacked by hand, so moving or resizing one means checking its
 * neighbours.
 */
#include "Scenes/DeckEdit/Dialogs/CardGrowthItemSelectDialogTemplate.h"

#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Icon/UIBeforeAfterText.h"
#include "Scenes/DeckEdit/Dialogs/CardGrowthItemSelectDialog.h"
#include "Scenes/DeckEdit/Dialogs/UICharaCardNextRankUpBonus.h"
#include "Scenes/DeckEdit/Dialogs/UIItemSelector.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

constexpr engine::Color kGaugeBase{0.2f, 0.2f, 0.25f, 1};
constexpr engine::Color kGaugeFill{0.3f, 0.85f, 0.4f, 1};
constexpr engine::Color kItemRow{0.93f, 0.9f, 0.84f, 1};
constexpr engine::Color kIcon{0.9f, 0.45f, 0.2f, 1};

// Texts made directly through `Parts::Text`, as in `beforeAfter` and `icon`, don't get this shared
// colour.
Zavel::Common::UIComponents::UIText::UIText* label(engine::SceneObject& parent, const char* name,
                                                   engine::Vec2 at, engine::Vec2 size, int font) {
    auto* text = Parts::Text(parent, name, at, size, font);
    text->SetColor(Parts::TextColor);
    return text;
}

// Two 150-wide texts centred 75 either side of the middle fill the 300-wide row and meet without
// overlapping.
Scenes::Common::Icon::UIBeforeAfterText* beforeAfter(engine::SceneObject& parent, const char* name,
                                                     engine::Vec2 at) {
    auto* row = Parts::Child(parent, name, at, {300, 40});
    auto* texts = row->AddComponent<Scenes::Common::Icon::UIBeforeAfterText>();
    texts->beforeText = Parts::Text(*row, "BeforeText", {-75, 0}, {150, 40}, 26);
    texts->afterText = Parts::Text(*row, "AfterText", {75, 0}, {150, 40}, 26);
    return texts;
}

// The place is fixed for the 500-wide gauge: the left edge, 285 - 30 = 255, lies just past the
// gauge's end at 250. Two active icons on one parent cover each other.
engine::SceneObject* icon(engine::SceneObject& parent, const char* name, const char* text) {
    auto* mark = Parts::Panel(parent, name, {285, 0}, {60, 28}, kIcon);
    Parts::Text(mark->Owner(), "Text", {0, 0}, {60, 28}, 16)->SetText(text);
    return &mark->Owner();
}

// Rows are 110 high and `selectorSpacing` is 120, which leaves a gap of 10. Three rows centre on
// 150, 30 and -90, the last ending at -145; a fourth would run into the auto-select area, whose
// top is at -215.
UIItemSelector* selector(engine::SceneObject& parent) {
    auto* row = Parts::Panel(parent, "UIItemSelector", {0, 150}, {560, 110}, kItemRow);
    auto& root = row->Owner();
    auto* view = root.AddComponent<UIItemSelector>();
    view->itemArea = Parts::Child(root, "ItemArea", {-235, 0}, {80, 80});
    view->itemNameText = label(root, "ItemNameText", {-60, 28}, {260, 36}, 22);
    view->itemDescText = label(root, "ItemDescText", {-60, -8}, {260, 28}, 15);
    view->userQtyText = label(root, "UserQtyText", {-60, -38}, {260, 26}, 16);
    // Minus, quantity and plus touch edge to edge, at 88 to 152, 152 to 208 and 208 to 272, so
    // widening one means moving the others.
    view->buttonMinus =
        Parts::Button(root, "ButtonMinus", {120, 0}, {64, 64}, Parts::CancelColor, "－");
    view->selectedQtyText = label(root, "SelectedQtyText", {180, 0}, {56, 40}, 28);
    view->buttonPlus = Parts::Button(root, "ButtonPlus", {240, 0}, {64, 64}, Parts::OkColor, "＋");
    return view;
}

// Between the auto-select button and the footer: the title with its help, the three common
// bonuses in a row, and the rank's own bonus below them.
UICharaCardNextRankUpBonus* nextRankBonus(engine::SceneObject& parent) {
    // Covers -288 to -358, between the auto-select area's bottom at -285 and the footer buttons'
    // top at -360.
    auto& root = Parts::Panel(parent, "NextBonusArea", {0, -323}, {560, 70}, kItemRow)->Owner();
    auto* area = root.AddComponent<UICharaCardNextRankUpBonus>();
    area->titleText = label(root, "TitleText", {-100, 22}, {340, 26}, 18);
    area->helpButton =
        Parts::Button(root, "HelpButton", {250, 24}, {40, 22}, Parts::CancelColor, "?");
    area->bonusTextTemplate = label(root, "BonusText", {-180, 0}, {176, 22}, 14);
    area->commonStep = {180, 0};
    // Only a marker: its position is read when the copy for the rank's own bonus is placed.
    area->nextRankPlace = Parts::Child(root, "NextRankPlace", {0, -22}, {540, 22});
    return area;
}

engine::SceneObject* build(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "CardGrowthItemSelectDialog", {0, 0}, {600, 960}, Parts::FrameColor)
            ->Owner();
    auto* dialog = root.AddComponent<CardGrowthItemSelectDialog>();
    dialog->titleText = label(root, "TitleText", {0, 430}, {540, 48}, 32);
    // The card's thumbnail at the top left, beside the value it grows.
    dialog->cardArea = Parts::Child(root, "CardArea", {-230, 380}, {170, 230});
    // Scaled, the area covers about 71 by 97, which keeps it clear of the label to its right and
    // of the gauge below.
    dialog->cardArea->GetTransform().SetLocalScale({0.42f, 0.42f, 1});
    dialog->enhanceTargetLabelText =
        label(root, "EnhanceTargetLabelText", {-110, 365}, {120, 40}, 26);
    dialog->targetBeforeAfterText = beforeAfter(root, "TargetBeforeAfterText", {100, 365});
    auto* base = Parts::Panel(root, "Gauge", {0, 310}, {500, 24}, kGaugeBase);
    auto* fill = Parts::Panel(base->Owner(), "Fill", {0, 0}, {500, 24}, kGaugeFill);
    // A filled image shows part of itself by its fill amount, so the gauge can move without being
    // resized. The dialog holds this fill and not the base, which stays behind it as the empty
    // part and carries the icons.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    dialog->gauge = fill;
    dialog->maxIcon = icon(base->Owner(), "MaxIcon", "MAX");
    dialog->lockIcon = icon(base->Owner(), "LockIcon", "LOCK");
    auto* score = Parts::Child(root, "ScoreArea", {0, 255}, {560, 44});
    dialog->scoreArea = score;
    dialog->scoreLabelText = label(*score, "ScoreLabelText", {-200, 0}, {140, 40}, 24);
    dialog->scoreBeforeAfterText = beforeAfter(*score, "ScoreBeforeAfterText", {60, 0});
    dialog->itemSelectorTemplate = selector(root);
    auto* autoArea = Parts::Child(root, "AutoItemSelectArea", {0, -250}, {560, 70});
    dialog->autoItemSelectArea = autoArea;
    dialog->autoItemSelectButton = Parts::Button(*autoArea, "AutoItemSelectButton", {0, 0},
                                                 {240, 64}, Parts::CancelColor, "おまかせ");
    dialog->nextBonusArea = nextRankBonus(root);
    dialog->cancelButton = Parts::Button(root, "CancelButton", {-140, -400}, {220, 80},
                                         Parts::CancelColor, "キャンセル");
    dialog->okButton =
        Parts::Button(root, "OkButton", {140, -400}, {220, 80}, Parts::OkColor, "OK");
    return &root;
}

}  // namespace

// `build` is handed over here, not run. The path must match the one the dialog is loaded by.
void RegisterCardGrowthItemSelectDialogTemplate(engine::TemplateRegistry& templates) {
    templates.Register(
        AssetPath(
            AssetBundleItem::
                Scenes__DeckEdit__Dialogs__CardEnhanceDialog__UITemplates__CardGrowthItemSelectDialog),
        build);
}

}  // namespace Zavel::Scenes::DeckEdit
