#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::StageMap {

// The mascot on the road: it stands on a stage, jumps on the stage the player taps and walks
// from the stage played last to the current one. Its panel shows on the side the road goes.
class StageMapFubo : public engine::Component {
public:
    using PositionOf = std::function<std::optional<engine::Vec2>(const std::string&)>;
    // Above the stage's centre.
    static constexpr float kStandHeight = 70;
    static constexpr double kJumpSeconds = 0.4;
    static constexpr double kWalkSeconds = 1.0;

    // Stands on `stageId`; without a place there, the mascot is hidden for the visit.
    void Initialize(PositionOf positionOf, const std::string& stageId);
    const std::string& StageId() const { return stageId; }
    bool IsShown() const;
    bool IsRightPanel() const;
    // On the spot, or over to another stage.
    engine::Task JumpTo(std::string targetStageId);
    engine::Task WalkTo(std::string targetStageId);

    // Template.
    engine::Ref<engine::SceneObject> figure;
    engine::Ref<engine::SceneObject> leftPanel;
    engine::Ref<engine::SceneObject> rightPanel;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void standAt(engine::Vec2 stagePosition, float lift);
    engine::Task move(engine::Vec2 from, engine::Vec2 to, double seconds, float jumpHeight);
    void showPanel(float towardsX);

    PositionOf positionOf;
    std::string stageId;
};

}  // namespace Zavel::Scenes::StageMap
