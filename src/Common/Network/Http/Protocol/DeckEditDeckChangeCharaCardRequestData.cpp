/*
 * Instantiates RecordToJson for the character card change request, so its writer is emitted here.
 */
#include "Common/Network/Http/Protocol/DeckEditDeckChangeCharaCardRequestData.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(
    const Network::Http::Protocol::DeckEditDeckChangeCharaCardRequestData&);

}  // namespace Zavel::Common::Json
