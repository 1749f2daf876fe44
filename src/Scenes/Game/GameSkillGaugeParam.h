#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Utility/CryptoInt.h"
#include "Scenes/Game/GameScriptableObject.h"

namespace Zavel::Scenes::Game {

// Tuning of the skill gauges: the gain per counted chain block and the gains by deleted size.
class GameSkillGaugeParam : public GameScriptableObject {
public:
    std::int32_t ChainGauge() const { return chainGauge; }
    // Running sums of the increments by size; entry i is the gain of a block of size i.
    std::vector<Zavel::Common::Utility::CryptoInt> InitDeleteSizeAddGauge() const {
        return InitParam(deleteSizeAddGauge);
    }
    std::vector<Zavel::Common::Utility::CryptoInt> InitDeleteSizeAddGaugeBySkill() const {
        return InitParam(deleteSizeAddGaugeBySkill);
    }

    // The field a loader must refuse, if any: an empty gain table.
    std::optional<std::string> FindTuningFault() const {
        if (deleteSizeAddGauge.empty()) {
            return "deleteSizeAddGauge is empty";
        }
        if (deleteSizeAddGaugeBySkill.empty()) {
            return "deleteSizeAddGaugeBySkill is empty";
        }
        return std::nullopt;
    }

    std::int32_t chainGauge = 1;
    std::vector<std::int32_t> deleteSizeAddGauge;
    std::vector<std::int32_t> deleteSizeAddGaugeBySkill;

    template <class Self = GameSkillGaugeParam>
    static constexpr auto Fields() {
        return std::tuple{
            Zavel::Common::Json::Field("chainGauge", &Self::chainGauge),
            Zavel::Common::Json::Field("deleteSizeAddGauge", &Self::deleteSizeAddGauge),
            Zavel::Common::Json::Field("deleteSizeAddGaugeBySkill",
                                       &Self::deleteSizeAddGaugeBySkill)};
    }
};

}  // namespace Zavel::Scenes::Game
