/*
 * Pairs a character's id with its full name and lists both under their JSON keys; each is empty
 * text until filled in.
 */
#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct StagecharaCharaResData {
    std::string charaId;
    std::string fullName;

    template <class Self = StagecharaCharaResData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaId", &Self::charaId),
                          Json::Field("fullName", &Self::fullName)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
