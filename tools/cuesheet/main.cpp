// zavel-cuesheet: builds a cue-sheet file from WAV and Ogg Vorbis files.
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sound/cue_sheet_builder.h"
#include "engine/sound/sound_error.h"

namespace {

constexpr std::string_view kUsage =
    "usage: zavel-cuesheet OUT.sheet NAME=FILE[:loop]...\n"
    "  Writes the cue sheet OUT.sheet with one cue per argument, in order: the cue NAME\n"
    "  plays FILE (WAV or Ogg Vorbis); \":loop\" makes it loop until stopped.\n";

}  // namespace

int main(int argc, char** argv) {
    // Help counts only as the sole argument. It goes to standard output with code 0, whereas a
    // wrong call prints the same text to standard error with code 2.
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    // At least the output name and one cue are needed besides the program name.
    if (argc < 3) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string out = argv[1];
    const std::vector<std::string> arguments(argv + 2, argv + argc);
    try {
        // The whole sheet is built in memory before the output is opened, so a refused cue leaves
        // an existing file untouched.
        const std::vector<std::uint8_t> sheet = engine::BuildCueSheet(arguments);
        std::ofstream file(out, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(sheet.data()),
                   static_cast<std::streamsize>(sheet.size()));
        // Closing flushes the buffer, so the test below also catches a write that fails only then,
        // as well as a failed open.
        file.close();
        if (!file) {
            std::cerr << "zavel-cuesheet: cannot write " << out << "\n";
            return 1;
        }
        std::cout << "wrote " << out << ": " << arguments.size() << " cues, " << sheet.size()
                  << " bytes\n";
    } catch (const engine::SoundError& e) {
        std::cerr << "zavel-cuesheet: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
