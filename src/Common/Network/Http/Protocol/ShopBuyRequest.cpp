#include "Common/Network/Http/Protocol/ShopBuyRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::ShopBuyRequest&);

}  // namespace Zavel::Common::Json
