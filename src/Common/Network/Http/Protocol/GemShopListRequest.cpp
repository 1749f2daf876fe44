/*
 * Instantiates RecordToJson for GemShopListRequest, so that other source files can link to it.
 */
#include "Common/Network/Http/Protocol/GemShopListRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::GemShopListRequest&);

}  // namespace Zavel::Common::Json
