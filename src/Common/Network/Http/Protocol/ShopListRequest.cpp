#include "Common/Network/Http/Protocol/ShopListRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::ShopListRequest&);

}  // namespace Zavel::Common::Json
