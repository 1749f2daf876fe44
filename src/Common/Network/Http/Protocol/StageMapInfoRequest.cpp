#include "Common/Network/Http/Protocol/StageMapInfoRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::StageMapInfoRequest&);

}  // namespace Zavel::Common::Json
