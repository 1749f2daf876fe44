#include "Common/Network/Http/Protocol/RankingRewardListRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::RankingRewardListRequest&);

}  // namespace Zavel::Common::Json
