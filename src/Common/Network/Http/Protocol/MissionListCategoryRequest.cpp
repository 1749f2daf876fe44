/*
 * Instantiates RecordToJson for MissionListCategoryRequest, which gives other source files a
 * definition to link.
 */
#include "Common/Network/Http/Protocol/MissionListCategoryRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::MissionListCategoryRequest&);

}  // namespace Zavel::Common::Json
