#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace Zavel::Scenes::StageMap {

// What the mascot knows of the stages: their places on its layer and their reactions to it,
// each by stage id. A stage the map does not hold has no place and ignores the calls.
class IStageMapFuboMediator {
public:
    virtual ~IStageMapFuboMediator() = default;
    // Where the stage itself stands.
    virtual std::optional<engine::Vec2> GetOnLayerPosition(const std::string& stageId) const = 0;
    // Where the mascot stands at the stage.
    virtual std::optional<engine::Vec2> GetOnLayerFuboPosition(
        const std::string& stageId) const = 0;
    virtual void EnterFubo(const std::string& stageId) = 0;
    virtual void OutOfFubo(const std::string& stageId) = 0;
};

}  // namespace Zavel::Scenes::StageMap
