#include "Common/Network/Http/Protocol/PropSellRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::PropSellRequest&);

}  // namespace Zavel::Common::Json
