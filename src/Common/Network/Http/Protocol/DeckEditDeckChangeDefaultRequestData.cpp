/*
 * Instantiates RecordToJson for the default deck request, so its writer is emitted here.
 */
#include "Common/Network/Http/Protocol/DeckEditDeckChangeDefaultRequestData.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(
    const Network::Http::Protocol::DeckEditDeckChangeDefaultRequestData&);

}  // namespace Zavel::Common::Json
