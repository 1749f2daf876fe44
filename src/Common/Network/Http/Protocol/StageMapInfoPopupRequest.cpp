#include "Common/Network/Http/Protocol/StageMapInfoPopupRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::StageMapInfoPopupRequest&);

}  // namespace Zavel::Common::Json
