#pragma once

#include <string>

#include "Common/Network/Http/Protocol/Data/CharaCardNameData.h"

namespace Zavel::Scenes::Common::DeckEdit {

// The display forms of a chara card's name, as message texts.
struct CharaCardDisplayNamePattern {
    static CharaCardDisplayNamePattern From(
        const Zavel::Common::Network::Http::Protocol::Data::CharaCardNameData& name);

    std::string CharaName;
    std::string CardVersion;
    std::string CharaCardFull;
};

}  // namespace Zavel::Scenes::Common::DeckEdit
