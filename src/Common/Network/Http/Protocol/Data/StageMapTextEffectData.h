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

        static constexpr auto Fields() {
            return std::tuple{Json::Field("stageMapId", &Data::stageMapId),
                              Json::Field("stageId", &Data::stageId),
                              Json::Field("lineNo", &Data::lineNo),
                              Json::Field("charaNameMsgId", &Data::charaNameMsgId),
                              Json::Field("charaFontColor", &Data::charaFontColor),
                              Json::Field("textMsgId", &Data::textMsgId),
                              Json::Field("alignment", &Data::alignment),
                              Json::Field("fontSize", &Data::fontSize),
                              Json::Field("fontColor", &Data::fontColor)};
        }
    };

    std::string stageMapId;
    std::string stageId;
    std::optional<std::vector<Data>> stageClearTextEffectList;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("stageMapId", &StageMapTextEffectData::stageMapId),
                          Json::Field("stageId", &StageMapTextEffectData::stageId),
                          Json::Field("stageClearTextEffectList",
                                      &StageMapTextEffectData::stageClearTextEffectList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
