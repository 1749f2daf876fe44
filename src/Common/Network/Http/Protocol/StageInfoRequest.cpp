#include "Common/Network/Http/Protocol/StageInfoRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::StageInfoRequest&);

}  // namespace Zavel::Common::Json
