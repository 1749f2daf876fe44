#include "Common/Network/Http/HttpManager.h"

#include "Common/Network/Http/CdnDownloader.h"
#include "Common/Network/Http/HttpSettings.h"
#include "Common/Network/Http/IHttpPipelineHost.h"
#include "engine/core/log.h"
#include "engine/render/render_error.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_codec.h"

namespace Zavel::Common::Network::Http {

std::string HttpManager::GetServerAddress() {
    const HttpSettings& settings = HttpSettings::Current();
    return IHttpPipelineHost::Current().IsReviewVersion() ? settings.reviewServerAddress
                                                          : settings.serverAddress;
}

void HttpManager::DownloadBinaryData(const std::string& path,
                                     std::function<void(const engine::Bytes&)> successCallback,
                                     std::function<void(std::int64_t)> errorCallback) {
    CdnDownloader::DownloadBinaryData(path, std::move(successCallback), std::move(errorCallback));
}

void HttpManager::DownloadSprite(
    const std::string& path, std::function<void(std::shared_ptr<const engine::Sprite>)> callback) {
    auto shared = std::make_shared<decltype(callback)>(std::move(callback));
    DownloadBinaryData(
        path,
        [shared, path](const engine::Bytes& bytes) {
            engine::TexturePtr texture;
            try {
                texture = engine::DecodeTexture(bytes, path);
            } catch (const engine::RenderError& e) {
                // A cut or damaged picture: the caller shows none, as for a failed transfer.
                engine::Log::Warning("*** Image Loading Error[ " + std::string(e.what()) + " ]");
            }
            (*shared)(texture ? engine::CreateSprite(std::move(texture)) : nullptr);
        },
        [shared](std::int64_t) { (*shared)(nullptr); });
}

}  // namespace Zavel::Common::Network::Http
