/*
 * Instantiates RecordToJson for the scene card change request, so its writer is emitted here.
 */
#include "Common/Network/Http/Protocol/DeckEditDeckChangeSceneCardRequestData.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(
    const Network::Http::Protocol::DeckEditDeckChangeSceneCardRequestData&);

}  // namespace Zavel::Common::Json
