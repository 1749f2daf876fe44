#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Master/Data/StageMaster.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::StageMap {

class StageMapDataPack;
class StageMapLine;
class StageMapStageList;

// The road lines: one per open stage whose open type has one, from the stage its condition
// names to it. Open lines show with the map; new ones grow together.
class StageMapLineList {
public:
    using OpenType = Zavel::Common::Master::Data::StageMaster::OpenType;

    // Whether an open stage of that type has a line; the others have none.
    static bool HasLine(OpenType openType);
    // The stage a line begins at, or empty for none: "opening" for an open stage on a normal
    // map, the stage itself on a hard one, the stage of the condition, the map's last stage.
    static std::string BeginStageId(OpenType openType, const std::string& openParameter,
                                    const std::string& stageId, bool isHardMap,
                                    const std::string& lastStageId);

    StageMapLineList(engine::SceneObject& layer, std::shared_ptr<StageMapDataPack> dataPack,
                     const StageMapStageList& stageList);

    void ShowOpenedLine();
    engine::Task PlayNewOpenLine();
    const std::vector<engine::Ref<StageMapLine>>& Lines() const { return lines; }

private:
    std::vector<engine::Ref<StageMapLine>> lines;
};

}  // namespace Zavel::Scenes::StageMap
