#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tools/localserver/http_exchange.h"

namespace localserver {

// The list version and hash that the content build wrote beside the bundles
// ("list_version.json": {"version":N,"hash":"…"}).
struct ContentVersion {
    std::int32_t version = 0;
    std::string hash;
};

// The content server: plain GETs below "content/" answered from the content build's
// output folder, whose "real/" and "review/" roots hold the gzip bundle list and the
// enciphered bundles. Only "real/…" and "review/…" paths of letters, digits and
// "_", "-", "." in non-empty segments (none of them "." or "..") reach the file system.
class ContentStore {
public:
    static constexpr std::string_view kPrefix = "content/";
    // Content files are small; a file larger than this is refused rather than read.
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} << 20;

    // An empty or missing folder serves nothing (every path is a 404).
    explicit ContentStore(std::filesystem::path folder);

    // Nothing when the request is not for the content server.
    std::optional<OutgoingAnswer> Serve(const IncomingRequest& request) const;
    // Nothing when the content build has not run; throws std::runtime_error for a
    // version file that cannot be read.
    std::optional<ContentVersion> Version() const;

private:
    std::filesystem::path folder;
};

}  // namespace localserver
