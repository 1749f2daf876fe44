/*
 * Instantiates RecordToJson for the deck edit scene's load request, emitting its writer here.
 */
#include "Common/Network/Http/Protocol/DeckEditSceneLoadRequestData.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::DeckEditSceneLoadRequestData&);

}  // namespace Zavel::Common::Json
