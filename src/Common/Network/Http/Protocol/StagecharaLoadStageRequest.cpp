#include "Common/Network/Http/Protocol/StagecharaLoadStageRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::StagecharaLoadStageRequest&);

}  // namespace Zavel::Common::Json
