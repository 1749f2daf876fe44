/*
 * Turns a finished request into a texture by ruling out failures in order: still running, failed
 * transfer, status outside 2xx, bytes that do not decode. The result is either a texture with an
 * empty error or a null texture with an error text.
 */
#include "engine/net/downloaded_texture.h"

#include "engine/render/render_error.h"
#include "engine/render/texture_codec.h"

namespace engine {

DownloadedTexture DecodeDownloadedTexture(const HttpRequest& request) {
    if (!request.IsDone()) {
        return {nullptr, "the download has not finished"};
    }
    if (request.Failure() != HttpFailure::None) {
        return {nullptr, request.ErrorText()};
    }
    if (request.StatusCode() < 200 || request.StatusCode() > 299) {
        return {nullptr, "HTTP status " + std::to_string(request.StatusCode())};
    }
    // The name is what logs show: the query, where tokens may ride, stays out.
    const std::string& url = request.Url();
    // Without a '?' find gives npos, and substr then keeps the whole URL.
    std::string name = url.substr(0, url.find('?'));
    try {
        return {DecodeTexture(request.ResponseBody(), std::move(name)), {}};
    } catch (const RenderError& e) {
        return {nullptr, e.what()};
    }
}

}  // namespace engine
