#pragma once

#include <string>

#include "engine/net/http_request.h"
#include "engine/render/texture.h"

namespace engine {

// The outcome of an image download: a texture, or why there is none.
struct DownloadedTexture {
    TexturePtr texture;
    std::string error;
};

// Decodes a finished download to an RGBA texture named after its URL. A failed transfer, a
// status outside 2xx, or bytes that are no complete image give no texture and an error text
// (one that never carries the URL's query). Main thread, once the request IsDone().
DownloadedTexture DecodeDownloadedTexture(const HttpRequest& request);

}  // namespace engine
