#include "Common/Network/Http/Protocol/StagecharaFinishMassAnimationRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(
    const Network::Http::Protocol::StagecharaFinishMassAnimationRequest&);

}  // namespace Zavel::Common::Json
