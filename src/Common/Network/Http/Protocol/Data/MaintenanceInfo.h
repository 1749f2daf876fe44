/*
 * Holds the start and end of a maintenance period with the dialog text, tied to JSON keys by
 * Fields.
 */
#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// A maintenance window and the text of its dialog.
struct MaintenanceInfo {
    // Both times are plain values without a null state, so a window with an open end cannot be
    // expressed by leaving endDt out.
    Utility::DateTime startDt;
    Utility::DateTime endDt;
    std::string dialogText;

    template <class Self = MaintenanceInfo>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("startDt", &Self::startDt),
                          Json::Field("endDt", &Self::endDt),
                          Json::Field("dialogText", &Self::dialogText)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
