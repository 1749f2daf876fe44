#pragma once

#include <functional>
#include <string>

#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"

namespace Zavel::Scenes::AreaMap {

// The ways out of the area map shared by its icons and the area list.
struct AreaMapUtility {
    using StageMapIconData =
        Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse::AreaMapStageMapIconData;
    using PlayIconActionType = Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse::
        AreaMapPlayIconData::ActionType;

    // The map's content (its hard map's too) is brought to the device, then "stageMap/info" is
    // asked and the stage map entered with its answer. `onContentReady` runs once the content
    // is there, before the request (the icon's voice).
    static void EnterStageMap(const StageMapIconData& stageMapIconData,
                              std::function<void()> onContentReady);
    // A play icon's way out; `parameter` is carried by the answer but no action reads it.
    static void PlayIconAction(PlayIconActionType action, const std::string& parameter);
};

}  // namespace Zavel::Scenes::AreaMap
