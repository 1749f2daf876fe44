#include "Common/Network/Http/Protocol/ChallengeBoostRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::ChallengeBoostRequest&);

}  // namespace Zavel::Common::Json
