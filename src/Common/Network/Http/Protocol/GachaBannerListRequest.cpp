/*
 * Emits the JSON writer for the gacha banner list request.
 */
#include "Common/Network/Http/Protocol/GachaBannerListRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::GachaBannerListRequest&);

}  // namespace Zavel::Common::Json
