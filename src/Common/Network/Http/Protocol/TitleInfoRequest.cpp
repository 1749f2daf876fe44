/*
 * Instantiates RecordToJson for TitleInfoRequest, with RecordCodecDefinition.h included for the
 * template's definition.
 */
#include "Common/Network/Http/Protocol/TitleInfoRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::TitleInfoRequest&);

}  // namespace Zavel::Common::Json
