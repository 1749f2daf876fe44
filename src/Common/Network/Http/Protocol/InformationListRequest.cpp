/*
 * Instantiates RecordToJson for InformationListRequest, which gives other source files a
 * definition to link.
 */
#include "Common/Network/Http/Protocol/InformationListRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::InformationListRequest&);

}  // namespace Zavel::Common::Json
