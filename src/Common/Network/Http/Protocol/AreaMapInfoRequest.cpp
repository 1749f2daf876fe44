#include "Common/Network/Http/Protocol/AreaMapInfoRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::AreaMapInfoRequest&);

}  // namespace Zavel::Common::Json
