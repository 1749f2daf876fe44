/*
 * Instantiates RecordToJson for StagecharaPuzzleStartGameRequest, with RecordCodecDefinition.h
 * included for the template's definition.
 */
#include "Common/Network/Http/Protocol/StagecharaPuzzleStartGameRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::StagecharaPuzzleStartGameRequest&);

}  // namespace Zavel::Common::Json
