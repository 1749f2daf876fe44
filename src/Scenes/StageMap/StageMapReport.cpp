#include "Scenes/StageMap/StageMapReport.h"

#include <set>
#include <string>

#include "engine/core/log.h"

namespace Zavel::Scenes::StageMap {

void ReportOnce(std::string_view message) {
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(message)).second) {
        engine::Log::Warning(message);
    }
}

}  // namespace Zavel::Scenes::StageMap
