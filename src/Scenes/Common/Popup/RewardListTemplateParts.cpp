/*
 * Builds the parts that reward lists are put together from: a single row, and the column that
 * stacks rows. BuildRewardRow returns pointers to the objects it made, which stay owned by the
 * tree under `parent`. The column takes its width from the row size, so both change together.
 */
#include "Scenes/Common/Popup/RewardListTemplateParts.h"

#include "Scenes/Common/Dialog/TemplateParts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"

namespace Zavel::Scenes::Common::Popup {
namespace {

namespace Parts = Dialog::TemplateParts;

constexpr engine::Color kRewardRow{0.96f, 0.9f, 0.82f, 1};
constexpr engine::Color kIconPlace{0.85f, 0.82f, 0.78f, 1};
constexpr engine::Color kReached{0.9f, 0.3f, 0.35f, 1};
constexpr engine::Vec2 kRewardRowSize{540, 110};

// A coloured panel that lets touches through, returned as its object rather than its image.
engine::SceneObject* mark(engine::SceneObject& parent, const char* name, engine::Vec2 position,
                          engine::Vec2 size, engine::Color color) {
    engine::Image* image = Parts::Panel(parent, name, position, size, color);
    image->SetRaycastTarget(false);
    return &image->Owner();
}

}  // namespace

RewardRowParts BuildRewardRow(engine::SceneObject& parent) {
    RewardRowParts row;
    row.root = &Parts::Panel(parent, "RewardElement", {0, 0}, kRewardRowSize, kRewardRow)->Owner();
    row.iconPlace = mark(*row.root, "RewardArea", {-210, 0}, {100, 100}, kIconPlace);
    // Centred on the right edge of the icon's place: that one spans -260 to -160, and the mark's
    // centre lies at -160.
    row.reachedMark = mark(*row.root, "GetIcon", {-160, 35}, {48, 28}, kReached);
    row.conditionText = Parts::Text(*row.root, "ConditionText", {60, 25}, {400, 40}, 22);
    row.rewardText = Parts::Text(*row.root, "RewardText", {60, -22}, {400, 40}, 20);
    return row;
}

engine::SceneObject* BuildRewardColumn(engine::SceneObject& parent, engine::Vec2 position) {
    auto* list = Parts::Child(parent, "RewardList", position, {kRewardRowSize.x, 0});
    // With the pivot at the top and a height of 0, `position` is the upper edge of the first row.
    engine::RectTransform::Of(*list).SetPivot({0.5f, 1});
    auto* column = list->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(0);
    column->SetChildAlignment(engine::Alignment::UpperCenter);
    // The group only places the rows and leaves their size alone, so each keeps its 540 by 110;
    // three rows reach 330 down.
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    return list;
}

}  // namespace Zavel::Scenes::Common::Popup
