#include "Common/Network/Http/Protocol/RankingJoinRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::RankingJoinRequest&);

}  // namespace Zavel::Common::Json
