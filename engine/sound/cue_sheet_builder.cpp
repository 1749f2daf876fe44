/*
 * Turns command arguments into the bytes of a cue sheet. BuildCueSheet parses each argument, loads
 * its file, checks that the audio is readable and collects the result, then hands the whole list
 * to WriteCueSheet. The first error stops the build with an exception, so no partial sheet is
 * returned.
 */
#include "engine/sound/cue_sheet_builder.h"

#include <fstream>
#include <iterator>

#include "engine/sound/audio_info.h"
#include "engine/sound/cue_sheet_writer.h"
#include "engine/sound/sound_error.h"

namespace engine {
namespace {

constexpr std::string_view kLoopSuffix = ":loop";

// Binary mode and stream-buffer iterators keep each byte, whitespace included.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw SoundError("cannot read " + file.string());
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw SoundError("cannot read " + file.string());
    }
    return bytes;
}

}  // namespace

// Splits at the first '=', so the path may contain more of them: "a=b=c.wav" names cue "a" and
// file "b=c.wav".
CueFileArgument ParseCueFileArgument(std::string_view argument) {
    std::size_t equals = argument.find('=');
    if (equals == std::string_view::npos) {
        throw SoundError("'" + std::string(argument) + "' is not name=file[:loop]");
    }
    CueFileArgument out;
    out.name = argument.substr(0, equals);
    std::string_view file = argument.substr(equals + 1);
    if (file.ends_with(kLoopSuffix)) {
        out.loop = true;
        file.remove_suffix(kLoopSuffix.size());
    }
    // Tested after the suffix is removed, so "hit=:loop" is refused as having no file.
    if (out.name.empty() || file.empty()) {
        throw SoundError("'" + std::string(argument) + "' needs both a cue name and a file");
    }
    out.file = file;
    return out;
}

std::vector<std::uint8_t> BuildCueSheet(std::span<const std::string> arguments) {
    std::vector<CueSource> cues;
    for (const std::string& argument : arguments) {
        CueFileArgument parsed = ParseCueFileArgument(argument);
        std::vector<std::uint8_t> data = ReadFile(parsed.file);
        // WriteCueSheet inspects the data again, but knows only the cue name; checking here lets
        // the error give the file's path.
        try {
            InspectAudio(data);
        } catch (const SoundError& e) {
            throw SoundError(parsed.file.string() + ": " + e.what());
        }
        cues.push_back({parsed.name, std::move(data), parsed.loop});
    }
    return WriteCueSheet(cues);
}

}  // namespace engine
