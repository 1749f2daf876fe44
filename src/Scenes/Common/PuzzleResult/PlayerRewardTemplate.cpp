/*
 * Builds the reward panel's object tree in code and stores the parts in the fields of the
 * components that use them. BuildPlayerReward puts the coin and experience lines at fixed places
 * and adds a row whose layout group spaces the drop boxes. That row's list component receives one
 * box from buildDropItem as its element. The text fields get a place and a size here but no words,
 * so whoever uses the returned component has to fill them.
 */
#include "Scenes/Common/PuzzleResult/PlayerRewardTemplate.h"

#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/PuzzleResult/ResultViewClips.h"
#include "engine/ui/horizontal_layout_group.h"

namespace Zavel::Scenes::Common::PuzzleResult {
namespace {

namespace Parts = Dialog::TemplateParts;

constexpr engine::Color kPanelColor{0.96f, 0.92f, 0.82f, 1};
constexpr engine::Color kBoxColor{0.62f, 0.38f, 0.16f, 1};
constexpr engine::Color kLidColor{0.85f, 0.62f, 0.2f, 1};
constexpr engine::Color kNewColor{0.9f, 0.2f, 0.25f, 1};
constexpr engine::Color kCoinColor{0.98f, 0.8f, 0.2f, 1};

UIComponents::UIDropItem* buildDropItem(engine::SceneObject& parent) {
    auto& plate = Parts::Panel(parent, "DropItem", {0, 0}, {96, 110}, {1, 1, 1, 0})->Owner();
    auto* item = plate.AddComponent<UIComponents::UIDropItem>();
    item->button = plate.AddComponent<Zavel::Common::UIComponents::UIButton>();
    // The plate's colour has alpha 0, so it can't be seen, yet its image is still the button's
    // target graphic.
    item->button->SetTargetGraphic(plate.GetComponent<engine::Image>());
    // The box animates on a child of its own: the button plays its clips on the plate.
    auto& box = Parts::Panel(plate, "Box", {0, 0}, {96, 110}, kBoxColor)->Owner();
    item->itemImage = Parts::Panel(box, "ItemIcon", {0, 10}, {80, 80}, {1, 1, 1, 1});
    item->qtyText = Parts::Text(box, "QtyText", {0, -42}, {96, 26}, 20);
    item->newIconImage = Parts::Panel(box, "NewIcon", {34, 44}, {30, 22}, kNewColor);
    // Over the item until the box opens.
    Parts::Panel(box, "Lid", {0, 10}, {90, 86}, kLidColor);
    auto* player = box.AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    // Without this the box could open as soon as it appears; it stays shut until the "Open" clip
    // is played.
    player->SetAutoPlay(false);
    player->AddClip("Open", ResultViewClip("Open"));
    item->animationPlayer = player;
    return item;
}

}  // namespace

UIComponents::UIPlayerReward* BuildPlayerReward(engine::SceneObject& parent) {
    auto& root = Parts::Panel(parent, "PlayerReward", {0, 0}, {600, 300}, kPanelColor)->Owner();
    auto* reward = root.AddComponent<UIComponents::UIPlayerReward>();
    reward->getCoinImage = Parts::Panel(root, "GetCoinImage", {-260, 110}, {40, 40}, kCoinColor);
    reward->getCoinTitleText = Parts::Text(root, "GetCoinTitleText", {-150, 110}, {160, 36}, 22);
    reward->getCoinText = Parts::Text(root, "GetCoinText", {120, 110}, {300, 36}, 26);
    reward->getPlayerExpTitleText =
        Parts::Text(root, "GetPlayerExpTitleText", {-150, 66}, {160, 36}, 22);
    reward->getPlayerExpText = Parts::Text(root, "GetPlayerExpText", {120, 66}, {300, 36}, 26);
    reward->dropItemTitle = Parts::Text(root, "DropItemTitle", {0, 24}, {560, 32}, 22);
    auto* row = Parts::Child(root, "DropItemList", {0, -70}, {580, 120});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    // With boxes 96 wide, five take 5 * 96 + 4 * 8 = 512 of the row's 580, while six would need
    // 616.
    layout->SetSpacing(8);
    layout->SetChildAlignment(engine::Alignment::MiddleCenter);
    // Control and expansion are off so that the boxes keep the size buildDropItem gave them.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    auto* list = row->AddComponent<UIComponents::UIDropItemList>();
    // The element is itself a child of the row, so it takes a place in the layout while it is
    // active.
    list->listElement = buildDropItem(*row);
    reward->dropItemList = list;
    // Centred on the same point as the drop row, so the two overlap if both are shown.
    reward->dropItemNoMessage = Parts::Text(root, "DropItemNoMessage", {0, -70}, {560, 40}, 24);
    return reward;
}

}  // namespace Zavel::Scenes::Common::PuzzleResult
