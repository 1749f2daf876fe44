#pragma once

#include "Scenes/StageMap/StageMapClearPopup.h"

namespace Zavel::Scenes::StageMap {

// A hard map's clear popup: the map's own hard-clear character, standing still.
class StageMapHardClearPopup : public StageMapClearPopup {
public:
    void Initialize(const Response& response, std::function<void()> onClose,
                    std::function<void()> playMapBgm);
};

}  // namespace Zavel::Scenes::StageMap
