#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "tools/localserver/server_keys.h"

namespace localserver {

// The client's game-server settings for a server on 127.0.0.1:port (keys in README.md).
std::string ClientSettingsJson(const ServerKeys& keys, std::uint16_t port);

// Writes them owner-only and atomically as "client_settings.json" in the key folder.
// Throws std::runtime_error when the file cannot be written.
std::filesystem::path WriteClientSettings(const ServerKeys& keys, std::uint16_t port);

}  // namespace localserver
