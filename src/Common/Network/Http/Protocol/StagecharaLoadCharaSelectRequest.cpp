#include "Common/Network/Http/Protocol/StagecharaLoadCharaSelectRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::StagecharaLoadCharaSelectRequest&);

}  // namespace Zavel::Common::Json
