// Feeds arbitrary request targets to the local server's path checks: the API path, the
// multiplayer token of a WebSocket target and the content store over a folder made for the
// run, with a file beside it that no target may reach. The first byte picks the method.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "tools/fuzz/fuzz_quiet.h"
#include "tools/localserver/content_store.h"
#include "tools/localserver/multiplayer_target.h"
#include "tools/localserver/request_path.h"

namespace {

namespace fs = std::filesystem;

// What the store may serve, and what lies beside its folder.
constexpr std::array<std::string_view, 2> kServed = {"the bundle list", "a bundle"};
constexpr std::string_view kOutside = "the server's key";

fs::path& Root() {
    static fs::path root;
    return root;
}

void Write(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void RemoveRoot() {
    std::error_code ignored;
    fs::remove_all(Root(), ignored);
}

const localserver::ContentStore& Store() {
    static const localserver::ContentStore store(Root() / "content");
    return store;
}

void CheckApiPath(std::string_view target) {
    const std::string path = localserver::NormalizePath(target);
    if (path.starts_with('/') || path.find('?') != std::string::npos ||
        target.find(path) == std::string_view::npos) {
        __builtin_trap();
    }
}

void CheckToken(std::string_view target) {
    const std::optional<std::string> token = localserver::MultiplayerToken(target);
    if (!token) {
        return;
    }
    const std::size_t query = target.find('?');
    if (query == std::string_view::npos || token->find('&') != std::string::npos ||
        target.substr(query).find("t=" + *token) == std::string_view::npos) {
        __builtin_trap();
    }
}

void CheckContent(std::string_view method, std::string_view target) {
    localserver::IncomingRequest request;
    request.method = method;
    request.target = target;
    const auto answer = Store().Serve(request);
    const bool forContent = localserver::NormalizePath(target).starts_with("content/");
    if (answer.has_value() != forContent) {
        __builtin_trap();
    }
    if (!answer || answer->status != 200) {
        return;
    }
    bool served = false;
    for (const std::string_view text : kServed) {
        served = served || answer->body == text;
    }
    if (!served || method != "GET") {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietFuzzLog();
    std::string folder = (fs::temp_directory_path() / "request_target_fuzz.XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        __builtin_trap();
    }
    Root() = folder;
    std::atexit(RemoveRoot);
    Write(Root() / "content/real/list.bin", kServed[0]);
    Write(Root() / "content/review/ab/cd.bundle", kServed[1]);
    // Named as what is served, so that a target climbing out needs no name guessed.
    Write(Root() / "content/list.bin", kOutside);
    Write(Root() / "list.bin", kOutside);
    Write(Root() / "content-other/real/list.bin", kOutside);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static constexpr std::array<std::string_view, 3> kMethods = {"GET", "POST", "HEAD"};
    const std::string_view method = kMethods[data[0] % kMethods.size()];
    const std::string_view target(reinterpret_cast<const char*>(data) + 1, size - 1);
    CheckApiPath(target);
    CheckToken(target);
    CheckContent(method, target);
    return 0;
}
