/*
 * Instantiates RecordToJson for StagecharaStageInfoRequest, with RecordCodecDefinition.h included
 * for the template's definition.
 */
#include "Common/Network/Http/Protocol/StagecharaStageInfoRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::StagecharaStageInfoRequest&);

}  // namespace Zavel::Common::Json
