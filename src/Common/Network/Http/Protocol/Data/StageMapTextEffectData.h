#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct StageMapTextEffectData {
    enum class Alignment { left = 0, center = 1, right = 2 };
    friend constexpr auto EnumNames(Alignment) {
        return std::array{Json::EnumName{Alignment::left, "left"},
                          Json::EnumName{Alignment::center, "center"},
                          Json::EnumName{Alignment::right, "right"}};
    }

    struct Data {
        std::string stageMapId;
        std::string stageId;
        std::int32_t lineNo = 0;
        std::string charaNameMsgId;
        std::string charaFontColor;
        std::string textMsgId;
        Alignment alignment{};
        std::int32_t fontSize = 0;
        std::string fontColor;

        template <class Self = Data>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("stageMapId", &Self::stageMapId),
                              Json::Field("stageId", &Self::stageId),
                              Json::Field("lineNo", &Self::lineNo),
                              Json::Field("charaNameMsgId", &Self::charaNameMsgId),
                              Json::Field("charaFontColor", &Self::charaFontColor),
                              Json::Field("textMsgId", &Self::textMsgId),
                              Json::Field("alignment", &Self::alignment),
                              Json::Field("fontSize", &Self::fontSize),
                              Json::Field("fontColor", &Self::fontColor)};
        }
    };

    std::string stageMapId;
    std::string stageId;
    std::optional<std::vector<Data>> stageClearTextEffectList;

    template <class Self = StageMapTextEffectData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("stageMapId", &Self::stageMapId),
                          Json::Field("stageId", &Self::stageId),
                          Json::Field("stageClearTextEffectList", &Self::stageClearTextEffectList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
