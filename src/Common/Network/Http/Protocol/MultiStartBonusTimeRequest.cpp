/*
 * Explicitly instantiates RecordToJson for MultiStartBonusTimeRequest, which puts the compiled
 * JSON writer in this unit.
 */
#include "Common/Network/Http/Protocol/MultiStartBonusTimeRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::MultiStartBonusTimeRequest&);

}  // namespace Zavel::Common::Json
