/*
 * Instantiates RecordToJson for the item experience request, so its writer code is emitted in this
 * unit.
 */
#include "Common/Network/Http/Protocol/DeckEditCharaCardUseItemExpRequestData.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(
    const Network::Http::Protocol::DeckEditCharaCardUseItemExpRequestData&);

}  // namespace Zavel::Common::Json
