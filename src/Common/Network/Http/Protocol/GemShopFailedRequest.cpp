/*
 * Instantiates RecordToJson for GemShopFailedRequest, which gives other source files a definition
 * to link.
 */
#include "Common/Network/Http/Protocol/GemShopFailedRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::GemShopFailedRequest&);

}  // namespace Zavel::Common::Json
