/*
 * Stores a port as decimal text in a file of the key folder and reads it back, with 0 standing for
 * every text that is not a whole port number.
 */
#include "tools/localserver/kept_port.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/crypto/bytes.h"
#include "engine/storage/files.h"

namespace localserver {
namespace {

std::filesystem::path PortFile(const std::filesystem::path& keyFolder) {
    return keyFolder / "port";
}

}  // namespace

std::uint16_t KeptPort(const std::filesystem::path& keyFolder) {
    const std::optional<std::string> text = engine::ReadAllText(PortFile(keyFolder));
    if (!text) {
        return 0;
    }
    std::uint16_t port = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, port);
    // The number must fill the text, but for the one newline KeepPort adds: "8080\n" gives 8080,
    // "8080 x" gives 0. A number too large for 16 bits, such as 70000, sets the error and gives 0
    // too.
    const bool rest = stop == end || (stop + 1 == end && *stop == '\n');
    return error == std::errc() && rest ? port : 0;
}

void KeepPort(const std::filesystem::path& keyFolder, std::uint16_t port) {
    const std::filesystem::path path = PortFile(keyFolder);
    // A result that tests true means the write failed.
    if (engine::WriteAllBytesAtomic(path, engine::BytesFromString(std::to_string(port) + "\n"))) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace localserver
