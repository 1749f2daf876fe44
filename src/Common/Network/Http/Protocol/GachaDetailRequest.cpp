/*
 * Emits the JSON writer for the gacha detail request.
 */
#include "Common/Network/Http/Protocol/GachaDetailRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::GachaDetailRequest&);

}  // namespace Zavel::Common::Json
