/*
 * Turns a request path into a file below the content folder and answers with its bytes, and reads
 * the version file beside the bundles. Nothing is cached: each call looks at the folder again, so
 * newly built content shows without a restart.
 */
#include "tools/localserver/content_store.h"

#include <stdexcept>
#include <system_error>

#include "engine/storage/files.h"
#include "src/Common/Json/JsonException.h"
#include "src/Common/Json/JsonReader.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/request_path.h"

namespace localserver {
namespace {

// Explicit ranges keep the locale out of it. Backslash, colon and percent sign are refused, so a
// segment can hold neither a Windows separator nor a drive name.
bool IsSafeChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
           c == '-' || c == '.';
}

// The path below the folder, or nothing for a path that could leave it.
std::optional<std::filesystem::path> SafeRelative(std::string_view path) {
    if (!path.starts_with("real/") && !path.starts_with("review/")) {
        return std::nullopt;
    }
    std::filesystem::path relative;
    std::size_t start = 0;
    // `<=` gives a trailing slash its own empty last segment, which is refused: in "real/" the
    // second round starts at 5, the size. Without a trailing slash, `start` ends at size + 1 and
    // the loop stops.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") {
            return std::nullopt;
        }
        for (const char c : segment) {
            if (!IsSafeChar(c)) {
                return std::nullopt;
            }
        }
        relative /= std::string(segment);
        start = end + 1;
    }
    return relative;
}

}  // namespace

ContentStore::ContentStore(std::filesystem::path folder) : folder(std::move(folder)) {}

// Nothing means the path is outside the prefix and the caller may try elsewhere; once the prefix
// matches, every outcome is an answer, errors included.
std::optional<OutgoingAnswer> ContentStore::Serve(const IncomingRequest& request) const {
    const std::string path = NormalizePath(request.target);
    if (!path.starts_with(kPrefix)) {
        return std::nullopt;
    }
    if (request.method != "GET") {
        return OutgoingAnswer{405, ""};
    }
    const auto relative = SafeRelative(std::string_view(path).substr(kPrefix.size()));
    if (!relative || folder.empty()) {
        return OutgoingAnswer{404, ""};
    }
    const std::filesystem::path file = folder / *relative;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return OutgoingAnswer{404, ""};
    }
    // On failure `file_size` returns the largest value of its type, so the comparison refuses that
    // too. A file of exactly 64 MiB is still served.
    if (std::filesystem::file_size(file, error) > kMaxFileBytes || error) {
        return OutgoingAnswer{500, ""};
    }
    const auto bytes = engine::ReadAllBytes(file);
    if (!bytes) {
        return OutgoingAnswer{500, ""};
    }
    return OutgoingAnswer{200, std::string(bytes->begin(), bytes->end())};
}

std::optional<ContentVersion> ContentStore::Version() const {
    if (folder.empty()) {
        return std::nullopt;
    }
    const std::filesystem::path file = folder / "list_version.json";
    if (!engine::Exists(file)) {
        return std::nullopt;
    }
    const auto text = engine::ReadAllText(file);
    try {
        if (text) {
            const Json::JsonValue value = Json::JsonReader::Read(*text);
            if (const Json::JsonObject* object = value.As<Json::JsonObject>()) {
                const auto version = IntegerAt(*object, "version");
                const auto hash = TextAt(*object, "hash");
                if (version && hash && !hash->empty()) {
                    return ContentVersion{static_cast<std::int32_t>(*version), *hash};
                }
            }
        }
    } catch (const Json::JsonException&) {
    }
    // Unread text, bad JSON (caught above), a value that is no object, a missing key and an empty
    // hash all end here, so a damaged file is an error while an absent one is merely no version.
    throw std::runtime_error("content version unreadable: " + file.string());
}

}  // namespace localserver
