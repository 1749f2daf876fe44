/*
 * Builds the ranking reward popup: a frame with title, message, a column for the rewards and the
 * OK button. The single row put in the column is a pattern that UIHighScoreRewardPopup copies for
 * each rewarded item.
 */
#include "Scenes/PuzzleResult/HighScoreRewardPopup/HighScoreRewardPopupTemplate.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/PuzzleResult/HighScoreRewardPopup/UIHighScoreRewardPopup.h"
#include "engine/ui/vertical_layout_group.h"

namespace Zavel::Scenes::PuzzleResult::HighScoreRewardPopup {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;

constexpr engine::Color kRow{0.93f, 0.88f, 0.78f, 1};

}  // namespace

engine::SceneObject* BuildHighScoreRewardPopup(engine::SceneObject& parent) {
    auto& root = Parts::Panel(parent, "HighScoreRewardPopup", {0, 0}, {580, 760}, Parts::FrameColor)
                     ->Owner();
    auto* popup = root.AddComponent<UIHighScoreRewardPopup>();
    popup->titleText = Parts::Text(root, "TitleText", {0, 330}, {520, 48}, 30);
    popup->mainMessageText = Parts::Text(root, "MainMessageText", {0, 270}, {520, 48}, 22);
    auto* list = Parts::Child(root, "RewardList", {0, 0}, {520, 460});
    // Control and expansion are off in both directions, so rows keep their own 520 by 90 size and
    // the column only places them. Four rows take 4 * 90 + 3 * 8 = 384 of its 460 units.
    auto* column = list->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(8);
    column->SetChildAlignment(engine::Alignment::UpperCenter);
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    // The row must be a child of the column, because its copies are put under the row's own
    // parent.
    auto& row = Parts::Panel(*list, "RewardListItem", {0, 0}, {520, 90}, kRow)->Owner();
    auto* item = row.AddComponent<UIHighScoreRewardItem>();
    item->itemIcon = Parts::Panel(row, "ItemIcon", {-210, 0}, {72, 72}, engine::Color::White());
    item->itemNameAndQtyText = Parts::Text(row, "ItemNameAndQtyText", {30, 18}, {380, 36}, 22);
    item->achieveScoreText = Parts::Text(row, "AchieveScoreText", {30, -20}, {380, 32}, 20);
    popup->rewardListItem = item;
    popup->okButton = Parts::Button(root, "OkButton", {0, -320}, {220, 72}, Parts::OkColor, "OK");
    return &root;
}

}  // namespace Zavel::Scenes::PuzzleResult::HighScoreRewardPopup
