#include "Common/Network/Http/Protocol/AreaMapFuboTapRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::AreaMapFuboTapRequest&);

}  // namespace Zavel::Common::Json
