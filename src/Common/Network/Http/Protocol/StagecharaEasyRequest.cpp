#include "Common/Network/Http/Protocol/StagecharaEasyRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::StagecharaEasyRequest&);

}  // namespace Zavel::Common::Json
