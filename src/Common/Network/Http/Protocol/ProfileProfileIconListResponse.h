/*
 * Lists profile icons together with character master records, as two separate optional lists.
 * ProfileIconData classifies an icon by two enums, and the EnumNames overloads pair their
 * enumerators with JSON text. Fields on both structs ties the members to their keys.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharacterMasterData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol {

struct ProfileProfileIconListResponse {
    enum class Type { chara_card = 0, scene_card = 1, other = 2, fubo = 3 };
    // Found through its Type argument by argument-dependent lookup, which also keeps it apart from
    // the CharaType overload. An enumerator added to Type needs a name here too.
    friend constexpr auto EnumNames(Type) {
        return std::array{Json::EnumName{Type::chara_card, "chara_card"},
                          Json::EnumName{Type::scene_card, "scene_card"},
                          Json::EnumName{Type::other, "other"}, Json::EnumName{Type::fubo, "fubo"}};
    }

    enum class CharaType { one = 0, multi = 1, other = 2 };
    friend constexpr auto EnumNames(CharaType) {
        return std::array{Json::EnumName{CharaType::one, "one"},
                          Json::EnumName{CharaType::multi, "multi"},
                          Json::EnumName{CharaType::other, "other"}};
    }

    struct ProfileIconData {
        std::string profileIconId;
        // Value 0 is chara_card, so an icon whose type was never set can't be told from a real
        // chara_card. In the same way charaType starts as one.
        Type type{};
        CharaType charaType{};
        std::string charaId;
        std::string name;
        std::string description;
        bool isNew = false;
        std::optional<Utility::DateTime> registdt;
        // Carried as data: this struct doesn't sort profileIconList by it.
        std::int32_t orderNum = 0;

        template <class Self = ProfileIconData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("profileIconId", &Self::profileIconId),
                              Json::Field("type", &Self::type),
                              Json::Field("charaType", &Self::charaType),
                              Json::Field("charaId", &Self::charaId),
                              Json::Field("name", &Self::name),
                              Json::Field("description", &Self::description),
                              Json::Field("isNew", &Self::isNew),
                              Json::Field("registdt", &Self::registdt),
                              Json::Field("orderNum", &Self::orderNum)};
        }
    };

    std::optional<std::vector<ProfileIconData>> profileIconList;
    // Can be unset while profileIconList is filled, so don't assume that a charaId has a match
    // here.
    std::optional<std::vector<Data::CharacterMasterData>> charaMastList;

    template <class Self = ProfileProfileIconListResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("profileIconList", &Self::profileIconList),
                          Json::Field("charaMastList", &Self::charaMastList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
