#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Common/SingletonComponent.h"
#include "engine/core/task.h"
#include "engine/net/http_request.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Zavel::Common::Utility {

// Fetches images named by server data and hands them back as sprites. Textures are kept per
// URL for as long as the scene lives, and concurrent requests for one URL share a download.
// Only the content server is asked: an absolute URL must lie below its HTTPS base address, and
// a relative path is taken below its "img/" folder.
class SpriteDownloader : public SingletonComponent<SpriteDownloader> {
public:
    // Receives a sprite of the image, or null when there is none.
    using Callback = std::function<void(engine::SpritePtr)>;

    // Calls back before returning when the image is cached or the address is refused.
    void Request(const std::string& url, Callback callback);
    void ClearCache();

    // The URL that `url` is fetched from, or nothing for an address that is refused.
    static std::optional<std::string> ResolveUrl(const std::string& url);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static std::string getCdnRootUrl();
    engine::Task requestDownload(std::shared_ptr<engine::HttpRequest> download, std::string url,
                                 Callback callback);
    static engine::SpritePtr createSprite(const engine::TexturePtr& texture);

    std::map<std::string, engine::TexturePtr> dictCache;
    std::map<std::string, std::shared_ptr<engine::HttpRequest>> dictWork;
};

}  // namespace Zavel::Common::Utility
