/*
 * Builds the rank-bonus dialog's object tree in code and registers the builder under the dialog's
 * asset path. Two columns each hold a single original, a text for the common bonuses and a row for
 * the ranks, which the dialog later hides and copies in place. The layout groups position the
 * copies, so only the columns themselves are placed by hand.
 */
#include "Scenes/DeckEdit/Dialogs/CharaCardRankUpBonusDialogTemplate.h"

#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/DeckEdit/Dialogs/CharaCardRankUpBonusDialog.h"
#include "Scenes/DeckEdit/Dialogs/UICharaCardEachRankUpBonus.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"

namespace Zavel::Scenes::DeckEdit {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

constexpr engine::Color kBonusRow{0.93f, 0.9f, 0.84f, 1};
constexpr engine::Color kAcquired{0.35f, 0.7f, 0.4f, 1};

// A top-aligned column whose children keep their own sizes.
engine::SceneObject* column(engine::SceneObject& parent, const char* name, engine::Vec2 at,
                            engine::Vec2 size, float spacing) {
    auto* area = Parts::Child(parent, name, at, size);
    auto* layout = area->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetChildAlignment(engine::Alignment::UpperCenter);
    layout->SetChildControlWidth(false);
    // With control and expansion off, the group only positions its children. Their heights, 40 for
    // a text and 64 for a row, come from the sizes given below.
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    return area;
}

engine::SceneObject* buildDialog(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "CharaCardRankUpBonusDialog", {0, 0}, {600, 900}, Parts::FrameColor)
            ->Owner();
    auto* dialog = root.AddComponent<CharaCardRankUpBonusDialog>();
    dialog->dialogTitleText = Parts::Text(root, "DialogTitleText", {0, 405}, {540, 48}, 30);
    dialog->commonBonusTitleText =
        Parts::Text(root, "CommonBonusTitleText", {0, 345}, {540, 40}, 24);
    // Three 40-high texts with gaps of 6 take 132 of the 160; a fourth would need 178 and
    // overflow.
    auto* common = column(root, "CommonBonusList", {0, 240}, {540, 160}, 6);
    dialog->commonBonusText = Parts::Text(*common, "CommonBonusText", {0, 0}, {540, 40}, 20);
    dialog->eachRankBonusTitleText =
        Parts::Text(root, "EachRankBonusTitleText", {0, 130}, {540, 40}, 24);
    // Six 64-high rows with gaps of 8 take 424 of the 440, and a seventh would need 496. The
    // column ends at -340, above the close button's top at -359.
    auto* ranks = column(root, "EachRankBonusList", {0, -120}, {540, 440}, 8);
    auto* row = Parts::Panel(*ranks, "EachRankBonus", {0, 0}, {540, 64}, kBonusRow);
    row->SetRaycastTarget(false);
    auto* each = row->Owner().AddComponent<UICharaCardEachRankUpBonus>();
    each->rankText = Parts::Text(row->Owner(), "RankText", {-200, 0}, {120, 40}, 22);
    each->bonusText = Parts::Text(row->Owner(), "BonusText", {70, 0}, {400, 56}, 18);
    // Centred on the same point as the bonus text, since a row shows one or the other.
    auto* acquired = Parts::Panel(row->Owner(), "AcquiredImage", {70, 0}, {160, 44}, kAcquired);
    acquired->SetRaycastTarget(false);
    each->acquiredImage = &acquired->Owner();
    dialog->eachRankBonus = each;
    dialog->closeButton =
        Parts::Button(root, "CloseButton", {0, -395}, {220, 72}, Parts::CancelColor, "閉じる");
    return &root;
}

}  // namespace

// The path is the key the builder is found by, so it must name the same asset item that
// `CharaCardRankUpBonusDialog::Create` loads.
void RegisterCharaCardRankUpBonusDialogTemplate(engine::TemplateRegistry& templates) {
    templates.Register(
        AssetPath(
            AssetBundleItem::
                Scenes__DeckEdit__Dialogs__CharaCardRankUpBonusDialog__UITemplates__CharaCardRankUpBonusDialog),
        buildDialog);
}

}  // namespace Zavel::Scenes::DeckEdit
