/*
 * Copies the masses and lines of a stage response into flat vectors and finds a mass in them by
 * id, so that state changes land in these copies. A map the response lacks simply leaves its
 * vector empty.
 */
#include "Scenes/StagecharaStage/DataPack/StagecharaBoardRecords.h"

#include <algorithm>

namespace Zavel::Scenes::StagecharaStage::DataPack {

StagecharaBoardRecords StagecharaBoardRecords::From(
    const Zavel::Common::Network::Http::Protocol::StagecharaLoadStageResponse& response) {
    StagecharaBoardRecords records;
    if (response.massResVoMap) {
        for (const auto& [id, mass] : *response.massResVoMap) {
            records.masses.push_back(mass);
        }
    }
    if (response.lineResVoMap) {
        for (const auto& [id, line] : *response.lineResVoMap) {
            records.lines.push_back(line);
        }
    }
    return records;
}

// Linear search where the first match wins. The pointer leads into masses, so adding or removing
// elements there can invalidate it.
StagecharaBoardRecords::MassResVo* StagecharaBoardRecords::FindMass(std::string_view massId) {
    const auto found = std::find_if(masses.begin(), masses.end(), [massId](const MassResVo& mass) {
        return mass.massId == massId;
    });
    return found == masses.end() ? nullptr : &*found;
}

const StagecharaBoardRecords::MassResVo* StagecharaBoardRecords::FindMass(
    std::string_view massId) const {
    return const_cast<StagecharaBoardRecords*>(this)->FindMass(massId);
}

}  // namespace Zavel::Scenes::StagecharaStage::DataPack
