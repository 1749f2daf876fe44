/*
 * Instantiates RecordToJson for IntroductionSaveRequest, so that other source files can link to
 * it.
 */
#include "Common/Network/Http/Protocol/IntroductionSaveRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::IntroductionSaveRequest&);

}  // namespace Zavel::Common::Json
