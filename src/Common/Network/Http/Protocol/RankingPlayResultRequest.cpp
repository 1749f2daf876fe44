#include "Common/Network/Http/Protocol/RankingPlayResultRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::RankingPlayResultRequest&);

}  // namespace Zavel::Common::Json
