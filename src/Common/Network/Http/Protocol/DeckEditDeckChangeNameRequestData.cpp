/*
 * Instantiates RecordToJson for the deck name request, so its writer is emitted here.
 */
#include "Common/Network/Http/Protocol/DeckEditDeckChangeNameRequestData.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(
    const Network::Http::Protocol::DeckEditDeckChangeNameRequestData&);

}  // namespace Zavel::Common::Json
