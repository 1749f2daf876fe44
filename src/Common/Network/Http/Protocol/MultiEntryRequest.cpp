/*
 * Explicitly instantiates RecordToJson for MultiEntryRequest, so its JSON writer is compiled here.
 */
#include "Common/Network/Http/Protocol/MultiEntryRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::MultiEntryRequest&);

}  // namespace Zavel::Common::Json
