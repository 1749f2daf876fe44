/*
 * Instantiates RecordToJson for GemShopComplateRequest, so that other source files can link to it.
 */
#include "Common/Network/Http/Protocol/GemShopComplateRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::GemShopComplateRequest&);

}  // namespace Zavel::Common::Json
