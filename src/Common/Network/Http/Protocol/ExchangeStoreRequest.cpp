/*
 * Emits the JSON writer for the store request in this translation unit.
 */
#include "Common/Network/Http/Protocol/ExchangeStoreRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::ExchangeStoreRequest&);

}  // namespace Zavel::Common::Json
