/*
 * Turns an image address into a sprite, keeping the textures for later requests. Request resolves
 * the address, then looks for a download under way, then for a cached texture, and only then sends
 * a new download. requestDownload waits for the download to end, decodes it, caches the texture
 * and answers its own caller. Both maps are keyed by the full resolved URL.
 */
#include "Common/Utility/SpriteDownloader.h"

#include "Common/Data/GlobalDataManager.h"
#include "Common/Network/Http/ContentPath.h"
#include "Common/Network/Http/HttpManagerImplement/HttpClientHost.h"
#include "Common/Network/Http/HttpSettings.h"
#include "engine/core/log.h"
#include "engine/net/downloaded_texture.h"
#include "engine/net/http_client.h"

namespace Zavel::Common::Utility {
namespace {

void LogLoadingError(const std::string& error) {
    engine::Log::Error("*** Image Loading Error[ " + error + " ]");
}

}  // namespace

void SpriteDownloader::OnCreate() {
    // Cached textures belong to the scene that shows them.
    ClaimSingleton(SecondInstance::DestroyObject, false);
}

void SpriteDownloader::OnDestroy() {
    ClearCache();
    // Dropping the downloads cancels them; their tasks die with this component.
    dictWork.clear();
}

std::string SpriteDownloader::getCdnRootUrl() {
    const std::string& base = Network::Http::HttpSettings::Current().contentServerAddress;
    if (base.empty()) {
        return {};
    }
    return base + (Data::GlobalDataManager::Instance().IsReviewVersion() ? "review/" : "real/");
}

std::optional<std::string> SpriteDownloader::ResolveUrl(const std::string& url) {
    const std::string root = getCdnRootUrl();
    // Without a content server even an absolute URL is refused. This also keeps an empty base from
    // the prefix test below, which any URL would pass.
    if (root.empty()) {
        return std::nullopt;
    }
    if (url.starts_with("http://") || url.starts_with("https://")) {
        // The base ends with "/", so a prefix match pins the scheme, host and port.
        const std::string& base = Network::Http::HttpSettings::Current().contentServerAddress;
        if (!url.starts_with(base)) {
            return std::nullopt;
        }
        return url;
    }
    if (!Network::Http::IsContentPath(url)) {
        return std::nullopt;
    }
    return root + "img/" + url;
}

void SpriteDownloader::Request(const std::string& url, Callback callback) {
    const std::optional<std::string> fullUrl = ResolveUrl(url);
    if (!fullUrl) {
        // The address is never written out: it may carry whatever the server put in it.
        LogLoadingError("not an image address of the content server");
        callback(nullptr);
        return;
    }
    // A caller that joins a download gets a task of its own on the same request, so two calls for
    // one URL send once and both callbacks run.
    if (auto work = dictWork.find(*fullUrl); work != dictWork.end()) {
        StartTask(requestDownload(work->second, *fullUrl, std::move(callback)));
        return;
    }
    if (auto cached = dictCache.find(*fullUrl); cached != dictCache.end()) {
        callback(createSprite(cached->second));
        return;
    }
    auto download = std::make_shared<engine::HttpRequest>(engine::HttpMethod::Get, *fullUrl);
    // Entered before the task starts, since requestDownload is what takes the entry out again.
    dictWork[*fullUrl] = download;
    Network::Http::HttpManagerImplement::HttpClientHost::Instance()->ContentClient().Send(download);
    StartTask(requestDownload(std::move(download), *fullUrl, std::move(callback)));
}

engine::Task SpriteDownloader::requestDownload(std::shared_ptr<engine::HttpRequest> download,
                                               std::string url, Callback callback) {
    // A plain pointer: the shared one is held by this frame of the task.
    engine::HttpRequest* request = download.get();
    co_await engine::WaitUntil{[request] { return request->IsDone(); }};
    engine::TexturePtr texture;
    // The first waiter to resume caches the texture and later ones find it here. A failed decode
    // caches nothing, so the next waiter decodes the same request again.
    if (auto cached = dictCache.find(url); cached != dictCache.end()) {
        texture = cached->second;
    } else {
        engine::DownloadedTexture image = engine::DecodeDownloadedTexture(*request);
        if (image.texture) {
            texture = image.texture;
            dictCache[url] = texture;
        } else {
            LogLoadingError(image.error);
        }
    }
    // An earlier waiter may have removed the entry and a new request for the URL taken its place;
    // the comparison leaves that newer download alone.
    if (auto work = dictWork.find(url); work != dictWork.end() && work->second == download) {
        dictWork.erase(work);
    }
    download.reset();
    // Called after the cleanup, so a callback that asks for the URL again after a failure starts a
    // fresh download instead of joining the ended one.
    callback(createSprite(texture));
}

// Downloads under way are not touched, and they fill the cache again when they end.
void SpriteDownloader::ClearCache() {
    dictCache.clear();
}

engine::SpritePtr SpriteDownloader::createSprite(const engine::TexturePtr& texture) {
    if (!texture) {
        return nullptr;
    }
    return engine::CreateSprite(texture);
}

}  // namespace Zavel::Common::Utility
