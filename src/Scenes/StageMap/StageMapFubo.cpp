#include "Scenes/StageMap/StageMapFubo.h"

#include <algorithm>

#include "Scenes/StageMap/IStageMapFuboMediator.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::StageMap {

void StageMapFubo::Initialize(IStageMapFuboMediator& stages, const std::string& startStageId) {
    mediator = &stages;
    stageId = startStageId;
    const auto at = mediator->GetOnLayerFuboPosition(stageId);
    if (!at || !figure) {
        // No place or no figure: the map goes without a mascot.
        Owner().SetActive(false);
        return;
    }
    standAt(*at);
    showPanelFor(stageId);
}

bool StageMapFubo::IsShown() const {
    return Owner().ActiveSelf();
}

bool StageMapFubo::IsRightPanel() const {
    return rightPanel && rightPanel->ActiveSelf();
}

engine::Task StageMapFubo::JumpTo(std::string targetStageId) {
    const auto stand = mediator ? mediator->GetOnLayerFuboPosition(stageId) : std::nullopt;
    const auto target = mediator ? mediator->GetOnLayerPosition(targetStageId) : std::nullopt;
    if (!IsShown() || !stand || !target) {
        co_return;
    }
    engine::Ref<StageMapFubo> self(this);
    if (targetStageId == stageId) {
        // Onto the stage itself and back to where it stood; the stage is not told.
        co_await move(*stand, *target, kJumpSeconds, 40);
        if (self) {
            standAt(*stand);
        }
        co_return;
    }
    mediator->OutOfFubo(stageId);
    // Down onto the other stage, then over to its stand point.
    co_await move({target->x, target->y + 120}, *target, kJumpSeconds, 0);
    if (!self) {
        co_return;
    }
    stageId = targetStageId;
    mediator->EnterFubo(stageId);
    standAt(*mediator->GetOnLayerFuboPosition(stageId));
    showPanelFor(stageId);
}

engine::Task StageMapFubo::WalkTo(std::string targetStageId) {
    const auto from = mediator ? mediator->GetOnLayerFuboPosition(stageId) : std::nullopt;
    const auto to = mediator ? mediator->GetOnLayerFuboPosition(targetStageId) : std::nullopt;
    if (!IsShown() || !from || !to || targetStageId == stageId) {
        co_return;
    }
    engine::Ref<StageMapFubo> self(this);
    mediator->OutOfFubo(stageId);
    co_await move(*from, *to, kWalkSeconds, 0);
    if (!self) {
        co_return;
    }
    stageId = targetStageId;
    mediator->EnterFubo(stageId);
    showPanelFor(stageId);
}

void StageMapFubo::standAt(engine::Vec2 at) {
    engine::RectTransform::Of(Owner()).SetAnchoredPosition(at);
}

engine::Task StageMapFubo::move(engine::Vec2 from, engine::Vec2 to, double seconds,
                                float jumpHeight) {
    standAt(from);
    double t = 0;
    while (t < 1) {
        co_await engine::NextFrame{};
        t = std::min(1.0, t + engine::Time::DeltaTime() / seconds);
        const auto r = static_cast<float>(t);
        const float lift = jumpHeight * 4 * r * (1 - r);
        standAt({from.x + (to.x - from.x) * r, from.y + (to.y - from.y) * r + lift});
    }
}

void StageMapFubo::showPanelFor(const std::string& standStageId) {
    const auto stand = mediator->GetOnLayerFuboPosition(standStageId);
    const auto stage = mediator->GetOnLayerPosition(standStageId);
    // Standing left of its stage it shows the left panel; equal x keeps the right one.
    const bool right = !stand || !stage || stand->x >= stage->x;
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
