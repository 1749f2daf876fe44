#include "Common/Network/Http/Protocol/StageMapTextEffectRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::StageMapTextEffectRequest&);

}  // namespace Zavel::Common::Json
