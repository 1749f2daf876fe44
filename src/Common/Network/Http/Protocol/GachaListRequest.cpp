/*
 * Emits the JSON writer for the gacha list request.
 */
#include "Common/Network/Http/Protocol/GachaListRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::GachaListRequest&);

}  // namespace Zavel::Common::Json
