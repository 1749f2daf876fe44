#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// A maintenance window and the text of its dialog.
struct MaintenanceInfo {
    Utility::DateTime startDt;
    Utility::DateTime endDt;
    std::string dialogText;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("startDt", &MaintenanceInfo::startDt),
                          Json::Field("endDt", &MaintenanceInfo::endDt),
                          Json::Field("dialogText", &MaintenanceInfo::dialogText)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
