/*
 * Instantiates RecordToJson for GemShopCheckRequest, which gives other source files a definition
 * to link.
 */
#include "Common/Network/Http/Protocol/GemShopCheckRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::GemShopCheckRequest&);

}  // namespace Zavel::Common::Json
