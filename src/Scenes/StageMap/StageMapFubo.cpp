#include "Scenes/StageMap/StageMapFubo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::StageMap {

void StageMapFubo::Initialize(PositionOf positions, const std::string& startStageId) {
    positionOf = std::move(positions);
    stageId = startStageId;
    const auto at = positionOf ? positionOf(stageId) : std::nullopt;
    if (!at || !figure) {
        // No place or no figure: the map goes without a mascot.
        Owner().SetActive(false);
        return;
    }
    standAt(*at, 0);
    showPanel(0);
}

bool StageMapFubo::IsShown() const {
    return Owner().ActiveSelf();
}

bool StageMapFubo::IsRightPanel() const {
    return rightPanel && rightPanel->ActiveSelf();
}

engine::Task StageMapFubo::JumpTo(std::string targetStageId) {
    const auto from = positionOf(stageId);
    const auto to = positionOf(targetStageId);
    if (!IsShown() || !from || !to) {
        co_return;
    }
    stageId = targetStageId;
    showPanel(to->x - from->x);
    co_await move(*from, *to, kJumpSeconds, 40);
}

engine::Task StageMapFubo::WalkTo(std::string targetStageId) {
    const auto from = positionOf(stageId);
    const auto to = positionOf(targetStageId);
    if (!IsShown() || !from || !to || targetStageId == stageId) {
        co_return;
    }
    stageId = targetStageId;
    showPanel(to->x - from->x);
    co_await move(*from, *to, kWalkSeconds, 0);
}

void StageMapFubo::standAt(engine::Vec2 stagePosition, float lift) {
    engine::RectTransform::Of(Owner()).SetAnchoredPosition(
        {stagePosition.x, stagePosition.y + kStandHeight + lift});
}

engine::Task StageMapFubo::move(engine::Vec2 from, engine::Vec2 to, double seconds,
                                float jumpHeight) {
    double t = 0;
    while (t < 1) {
        co_await engine::NextFrame{};
        t = std::min(1.0, t + engine::Time::DeltaTime() / seconds);
        const auto r = static_cast<float>(t);
        const float lift = jumpHeight * 4 * r * (1 - r);
        standAt({from.x + (to.x - from.x) * r, from.y + (to.y - from.y) * r}, lift);
    }
}

void StageMapFubo::showPanel(float towardsX) {
    // Equal x keeps the panel on the right.
    const bool right = towardsX >= 0;
    if (rightPanel) {
        rightPanel->SetActive(right);
    }
    if (leftPanel) {
        leftPanel->SetActive(!right);
    }
}

void StageMapFubo::OnCloned(const engine::CloneMap& map) {
    figure = map.Remap(figure);
    leftPanel = map.Remap(leftPanel);
    rightPanel = map.Remap(rightPanel);
}

}  // namespace Zavel::Scenes::StageMap
