/*
 * Renders what a client needs to reach this server and read its answers as one JSON object, and
 * stores it in the key folder. The addresses all come from the one port, so the settings must be
 * written again when the port changes.
 */
#include "tools/localserver/client_settings.h"

#include <stdexcept>

#include "engine/crypto/bytes.h"
#include "engine/storage/files.h"
#include "tools/localserver/content_store.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver {

std::string ClientSettingsJson(const ServerKeys& keys, std::uint16_t port) {
    // The base ends in a slash so that suffixes append directly: port 8443 gives a content address
    // ending in ":8443/content/", with the same prefix that `ContentStore::Serve` matches.
    const std::string base = "https://127.0.0.1:" + std::to_string(port) + "/";
    Json::JsonObject settings;
    Put(settings, "serverAddress", Text(base));
    Put(settings, "reviewServerAddress", Text(base + "review/"));
    Put(settings, "contentServerAddress", Text(base + std::string(ContentStore::kPrefix)));
    Put(settings, "rsaModulus", Text(keys.rsa.ModulusBase64()));
    Put(settings, "rsaExponent", Text(keys.rsa.ExponentBase64()));
    // The key `Endpoint` seals answers with, so this JSON is itself a secret.
    Put(settings, "responseCommonKey", Text(keys.responseKey));
    Put(settings, "caFile", Text(keys.caFile.string()));
    // Matching and rooms are this server's own WebSocket endpoint.
    Put(settings, "matchingServerHost", Text("127.0.0.1"));
    Put(settings, "matchingServerPort", Integer(port));
    return ToJsonText(Object(std::move(settings)));
}

std::filesystem::path WriteClientSettings(const ServerKeys& keys, std::uint16_t port) {
    const std::filesystem::path path = keys.folder / "client_settings.json";
    const std::string text = ClientSettingsJson(keys, port);
    // A result that tests true means the write failed.
    if (engine::WriteAllBytesAtomic(path, engine::BytesFromString(text))) {
        throw std::runtime_error("cannot write " + path.string());
    }
    return path;
}

}  // namespace localserver
