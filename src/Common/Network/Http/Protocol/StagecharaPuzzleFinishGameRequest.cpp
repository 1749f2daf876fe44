#include "Common/Network/Http/Protocol/StagecharaPuzzleFinishGameRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(
    const Network::Http::Protocol::StagecharaPuzzleFinishGameRequest&);

}  // namespace Zavel::Common::Json
