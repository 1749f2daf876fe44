#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"

namespace Zavel::Common::UIComponents::UIText {

// The authored source of the vertical-writing tables: which characters keep the widget's
// quarter turn, and how far single characters move, in font sizes.
struct VerticalCharacterAsset {
    struct PositionShiftData {
        std::string character;
        // Towards the screen's right and down.
        float xRate = 0;
        float yRate = 0;

        static constexpr auto Fields() {
            return std::tuple{Json::Field("character", &PositionShiftData::character),
                              Json::Field("xRate", &PositionShiftData::xRate),
                              Json::Field("yRate", &PositionShiftData::yRate)};
        }
    };

    std::vector<std::string> nonVerticalCharacterList;
    std::vector<PositionShiftData> verticalPositionShiftCharacterDataList;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("nonVerticalCharacterList",
                        &VerticalCharacterAsset::nonVerticalCharacterList),
            Json::Field("verticalPositionShiftCharacterDataList",
                        &VerticalCharacterAsset::verticalPositionShiftCharacterDataList)};
    }

    static constexpr const char* kResourceName =
        "Common__UIComponents__UIText__UITextVerticalCharacterAsset";

    // The in-build resource, or nothing (logged) when it is missing or unreadable.
    static std::optional<VerticalCharacterAsset> Load();
};

}  // namespace Zavel::Common::UIComponents::UIText
