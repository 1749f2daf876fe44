#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Json/OrderedMap.h"
#include "Common/Utility/DateTime.h"
#include "Scenes/DeckEdit/SettingViewType.h"

namespace Zavel::Scenes::DeckEdit {

// The name a view is saved under: the enum member's.
const char* SettingViewTypeName(SettingViewType view);

// When each deck edit view was last left, saved between runs. The values are packed date-times:
// 100-nanosecond ticks since 0001-01-01 in the low 62 bits; a local time holds the ticks of the
// same instant in UTC with the top bit set (so it is negative), a UTC time bit 62.
class DeckEditVisitTimeSaveData {
public:
    using DateTime = Zavel::Common::Utility::DateTime;

    static std::int64_t PackLocal(DateTime time);
    static std::int64_t PackUtc(DateTime time);
    static DateTime Unpack(std::int64_t packed);

    // The saved record; without one, every view at `now`.
    static DeckEditVisitTimeSaveData Load(DateTime now);
    // None for a view the record lacks (written by a build with fewer views).
    std::optional<std::int64_t> GetVisitTime(SettingViewType view) const;
    void UpdateVisitTime(SettingViewType view, DateTime time);
    void Save() const;

    Zavel::Common::Json::OrderedMap<std::string, std::int64_t> visitTimes;

    template <class Self = DeckEditVisitTimeSaveData>
    static constexpr auto Fields() {
        return std::tuple{Zavel::Common::Json::Field("visitTimes", &Self::visitTimes)};
    }
};

}  // namespace Zavel::Scenes::DeckEdit
