/*
 * Instantiates RecordToJson for IntroductionRequest, which gives other source files a definition
 * to link.
 */
#include "Common/Network/Http/Protocol/IntroductionRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::IntroductionRequest&);

}  // namespace Zavel::Common::Json
