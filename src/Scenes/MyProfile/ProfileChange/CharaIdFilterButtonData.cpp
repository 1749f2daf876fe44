/*
 * Builds the character filter, labels its entries and tests list entries against it. The three
 * functions share one layout: All at the front, the characters in between, Other at the back.
 * CharaIdFilterShows reads All by position, so a filter put together elsewhere must keep it first.
 */
#include "Scenes/MyProfile/ProfileChange/CharaIdFilterButtonData.h"

#include <algorithm>
#include <stdexcept>

#include "Scenes/Common/Utility/MessageText.h"

namespace Zavel::Scenes::MyProfile::ProfileChange {

std::string CharaIdFilterButtonData::GetButtonText() const {
    using Zavel::Scenes::Common::Utility::MessageTextOrEmpty;
    switch (Type) {
        case ButtonType::All:
            return MessageTextOrEmpty("G_profile_sort_btn_000");
        case ButtonType::Chara:
            return CharaMasterData ? MessageTextOrEmpty(CharaMasterData->charaNameMsgId) : "";
        case ButtonType::Other:
            return MessageTextOrEmpty("G_profile_sort_btn_999");
    }
    // Reached only by a value cast from outside the enumeration, since each named type returns
    // above.
    throw std::invalid_argument("unknown FilterButtonType:" +
                                std::to_string(static_cast<int>(Type)));
}

CharaIdFilter DefaultCharaIdFilter(
    const std::vector<Zavel::Common::Network::Http::Protocol::Data::CharacterMasterData>&
        characters) {
    using Type = CharaIdFilterButtonData::ButtonType;
    CharaIdFilter filter;
    filter.push_back({Type::All, std::nullopt, true});
    for (const auto& character : characters) {
        filter.push_back({Type::Chara, character, false});
    }
    filter.push_back({Type::Other, std::nullopt, false});
    return filter;
}

bool CharaIdFilterShows(const CharaIdFilter& filter, std::optional<std::string_view> charaId) {
    using Type = CharaIdFilterButtonData::ButtonType;
    // All is read from the front entry without a look at its Type; an empty filter hides nothing.
    if (filter.empty() || filter.front().IsSelect) {
        return true;
    }
    if (!charaId) {
        const auto other = std::find_if(filter.rbegin(), filter.rend(), [](const auto& entry) {
            return entry.Type == Type::Other;
        });
        return other != filter.rend() && other->IsSelect;
    }
    // With All off and only A on, A passes and B does not. An id that has no entry is hidden even
    // while Other is on.
    const auto chara = std::ranges::find_if(filter, [&](const CharaIdFilterButtonData& entry) {
        return entry.Type == Type::Chara && entry.CharaMasterData &&
               entry.CharaMasterData->charaId == *charaId;
    });
    return chara != filter.end() && chara->IsSelect;
}

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
