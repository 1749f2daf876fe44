/*
 * Instantiates RecordToJson for GemShopCancelRequest, so that other source files can link to it.
 */
#include "Common/Network/Http/Protocol/GemShopCancelRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::GemShopCancelRequest&);

}  // namespace Zavel::Common::Json
