#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Network/Http/Protocol/Data/CharacterMasterData.h"

namespace Zavel::Scenes::MyProfile::ProfileChange {

// One entry of a change popup's character filter: All, one character, or Other (entries of
// several characters or of none).
struct CharaIdFilterButtonData {
    enum class ButtonType { All = 0, Chara = 1, Other = 2 };

    ButtonType Type = ButtonType::All;
    std::optional<Zavel::Common::Network::Http::Protocol::Data::CharacterMasterData>
        CharaMasterData;
    bool IsSelect = false;

    // Throws std::invalid_argument for a type outside the enumeration.
    std::string GetButtonText() const;
};

using CharaIdFilter = std::vector<CharaIdFilterButtonData>;

// All on, then one entry per character in the answer's order, then Other.
CharaIdFilter DefaultCharaIdFilter(
    const std::vector<Zavel::Common::Network::Http::Protocol::Data::CharacterMasterData>&
        characters);

// Whether an entry passes: `charaId` is its one character, or none for an entry of several
// characters or of none.
bool CharaIdFilterShows(const CharaIdFilter& filter, std::optional<std::string_view> charaId);

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
