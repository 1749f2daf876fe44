/*
 * Explicitly instantiates RecordToJson for ProfileHighScoreInfoRequest, which puts the compiled
 * JSON writer in this unit.
 */
#include "Common/Network/Http/Protocol/ProfileHighScoreInfoRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::ProfileHighScoreInfoRequest&);

}  // namespace Zavel::Common::Json
