#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/OrderedMap.h"
#include "Common/Network/Http/HttpManagerImplement/CommonResponseData.h"

namespace Zavel::Common::User::Data {

// The badge counts of the menus, as the last answers gave them.
class BadgeData {
public:
    using BadgeType = Network::Http::HttpManagerImplement::CommonResponseData::BadgeType;

    // Each kind present in the map takes its count from the decimal text; an
    // absent kind keeps its count. A text that is not a decimal int32 keeps the
    // old count and is reported once per kind and text.
    void Update(const Json::OrderedMap<BadgeType, std::string>& badgeMap);

    std::int32_t profile() const { return profile_; }
    std::int32_t presentbox() const { return presentbox_; }
    std::int32_t information() const { return information_; }
    std::int32_t mission() const { return mission_; }
    std::int32_t friend_() const { return friendCount; }
    std::int32_t collection() const { return collection_; }

private:
    std::int32_t profile_ = 0;
    std::int32_t presentbox_ = 0;
    std::int32_t information_ = 0;
    std::int32_t mission_ = 0;
    std::int32_t friendCount = 0;
    std::int32_t collection_ = 0;
};

}  // namespace Zavel::Common::User::Data
