#pragma once

#include <cstdint>
#include <filesystem>

namespace localserver {

// The port the last server on a key folder listened on, kept in its "port" file: a game that
// read the client's settings once reaches a restarted server at the same address.
// 0 when none is kept or the file is unreadable.
std::uint16_t KeptPort(const std::filesystem::path& keyFolder);
// Throws std::runtime_error when the file cannot be written.
void KeepPort(const std::filesystem::path& keyFolder, std::uint16_t port);

}  // namespace localserver
