#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::StageMap {

class IStageMapFuboMediator;

// The mascot on the road: it stands at a stage's stand point, jumps on the stage the player taps
// and walks from the stage played last to the current one, each stage told when it arrives and
// leaves. Its panel shows on the side of the figure that faces its stage.
class StageMapFubo : public engine::Component {
public:
    static constexpr double kJumpSeconds = 0.4;
    static constexpr double kWalkSeconds = 1.0;

    // Stands at `stageId`; without a place there, or without a figure, the mascot is hidden for
    // the visit. `mediator` outlives the mascot.
    void Initialize(IStageMapFuboMediator& mediator, const std::string& stageId);
    const std::string& StageId() const { return stageId; }
    bool IsShown() const;
    bool IsRightPanel() const;
    // On the spot and back to the stand point, or down onto another stage and over to its stand
    // point.
    engine::Task JumpTo(std::string targetStageId);
    engine::Task WalkTo(std::string targetStageId);

    // Template.
    engine::Ref<engine::SceneObject> figure;
    engine::Ref<engine::SceneObject> leftPanel;
    engine::Ref<engine::SceneObject> rightPanel;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void standAt(engine::Vec2 at);
    engine::Task move(engine::Vec2 from, engine::Vec2 to, double seconds, float jumpHeight);
    void showPanelFor(const std::string& standStageId);

    IStageMapFuboMediator* mediator = nullptr;
    std::string stageId;
};

}  // namespace Zavel::Scenes::StageMap
