/*
 * Instantiates RecordToJson for the request that raises a scene card's skill experience, emitting
 * its writer here.
 */
#include "Common/Network/Http/Protocol/DeckEditSceneCardUseItemSkillExpRequestData.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(
    const Network::Http::Protocol::DeckEditSceneCardUseItemSkillExpRequestData&);

}  // namespace Zavel::Common::Json
