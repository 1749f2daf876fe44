#pragma once

#include <array>
#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"
#include "Common/Json/OrderedMap.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct CharaCardBgmData {
    enum class BgmType { game_normal = 0, game_fever = 1 };
    friend constexpr auto EnumNames(BgmType) {
        return std::array{Json::EnumName{BgmType::game_normal, "game_normal"},
                          Json::EnumName{BgmType::game_fever, "game_fever"}};
    }

    std::optional<Json::OrderedMap<std::string, std::string>> bgmFileNames;

    template <class Self = CharaCardBgmData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("bgmFileNames", &Self::bgmFileNames)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
