/*
 * Instantiates RecordToJson for MultiEndBonusTimeRequest, so that other source files can link to
 * it.
 */
#include "Common/Network/Http/Protocol/MultiEndBonusTimeRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::MultiEndBonusTimeRequest&);

}  // namespace Zavel::Common::Json
