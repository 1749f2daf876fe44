/*
 * Instantiates RecordToJson for SupportListRequest, with RecordCodecDefinition.h included for the
 * template's definition.
 */
#include "Common/Network/Http/Protocol/SupportListRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::SupportListRequest&);

}  // namespace Zavel::Common::Json
