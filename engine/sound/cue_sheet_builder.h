#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One argument of the cue-sheet tool: "name=file" or "name=file:loop".
struct CueFileArgument {
    std::string name;
    std::filesystem::path file;
    bool loop = false;
};

// Throws SoundError for an argument without "=" or without a name or a file.
CueFileArgument ParseCueFileArgument(std::string_view argument);

// Reads the files the arguments name and writes them into one cue-sheet file, in argument
// order. Throws SoundError naming the argument or file at fault.
std::vector<std::uint8_t> BuildCueSheet(std::span<const std::string> arguments);

}  // namespace engine
