/*
 * Instantiates RecordToJson for the request about a noticed scene card slot, emitting its writer
 * here.
 */
#include "Common/Network/Http/Protocol/DeckEditNoticedSceneCardSlotUnlockedRequestData.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(
    const Network::Http::Protocol::DeckEditNoticedSceneCardSlotUnlockedRequestData&);

}  // namespace Zavel::Common::Json
