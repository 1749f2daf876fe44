/*
 * Instantiates RecordToJson for the request that raises a character card's skill experience,
 * emitting its writer here.
 */
#include "Common/Network/Http/Protocol/DeckEditCharaCardUseItemSkillExpRequestData.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(
    const Network::Http::Protocol::DeckEditCharaCardUseItemSkillExpRequestData&);

}  // namespace Zavel::Common::Json
