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

        template <class Self = PositionShiftData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("character", &Self::character),
                              Json::Field("xRate", &Self::xRate),
                              Json::Field("yRate", &Self::yRate)};
        }
    };

    std::vector<std::string> nonVerticalCharacterList;
    std::vector<PositionShiftData> verticalPositionShiftCharacterDataList;

    template <class Self = VerticalCharacterAsset>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("nonVerticalCharacterList", &Self::nonVerticalCharacterList),
                          Json::Field("verticalPositionShiftCharacterDataList",
                                      &Self::verticalPositionShiftCharacterDataList)};
    }

    static constexpr const char* kResourceName =
        "Common__UIComponents__UIText__UITextVerticalCharacterAsset";

    // The in-build resource, or nothing (logged) when it is missing or unreadable.
    static std::optional<VerticalCharacterAsset> Load();
};

}  // namespace Zavel::Common::UIComponents::UIText
