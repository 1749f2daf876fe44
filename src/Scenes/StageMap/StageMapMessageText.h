#pragma once

#include <string>

#include "Common/Master/MasterManager.h"

namespace Zavel::Scenes::StageMap {

// A text of the message master as written: the popups put their figures in themselves.
inline std::string MasterText(const std::string& id) {
    return Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(id);
}

}  // namespace Zavel::Scenes::StageMap
