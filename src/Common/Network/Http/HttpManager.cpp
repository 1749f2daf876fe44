#include "Common/Network/Http/HttpManager.h"

#include "Common/Network/Http/HttpSettings.h"
#include "Common/Network/Http/IHttpPipelineHost.h"

namespace Zavel::Common::Network::Http {

std::string HttpManager::GetServerAddress() {
    const HttpSettings& settings = HttpSettings::Current();
    return IHttpPipelineHost::Current().IsReviewVersion() ? settings.reviewServerAddress
                                                          : settings.serverAddress;
}

}  // namespace Zavel::Common::Network::Http
