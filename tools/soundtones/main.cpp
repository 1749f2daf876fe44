// zavel-soundtones: writes the placeholder cue sheets from a list of generated tones.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sound/cue_sheet_writer.h"
#include "engine/sound/sound_error.h"

namespace {

constexpr std::string_view kUsage =
    "usage: zavel-soundtones TONES.txt OUT_DIR [PREFIX]\n"
    "  Writes OUT_DIR/<sheet>.sheet for every sheet the list names (content/sounds/README.md),\n"
    "  or only for the sheets whose names begin with PREFIX.\n";

constexpr std::uint32_t kRate = 11025;

// Little-endian, low byte first, as WAV needs: Put(out, 11025, 4) appends 11 2B 00 00 in hex. Keep
// size at 4 or less, since shifting a 32-bit value by 32 or more is undefined.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

// 16-bit mono PCM of a sine, faded in and out over 5 ms so that it starts and ends without a
// click.
std::vector<std::uint8_t> ToneWav(double hz, int milliseconds) {
    // Integer division drops a partial frame: 100 ms gives 1102 frames and 2204 data bytes.
    const auto frames = static_cast<std::uint32_t>(kRate * milliseconds / 1000);
    const std::uint32_t dataSize = frames * 2;
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the fmt chunk, 8 for
    // the data chunk's header, then the samples.
    Put(out, 36 + dataSize, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, 1, 2);
    Put(out, kRate, 4);
    Put(out, kRate * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    PutTag(out, "data");
    Put(out, dataSize, 4);
    const double fade = kRate * 0.005;
    for (std::uint32_t i = 0; i < frames; ++i) {
        // With fade at 55.125 frames, the first and last samples are 0 and the gain is capped at
        // 1. A tone under about 10 ms peaks below full level because the two ramps meet first. The
        // unsigned subtraction cannot wrap while i < frames.
        const double edge = std::min({1.0, i / fade, (frames - 1 - i) / fade});
        const double sample = 0.25 * edge * std::sin(2 * std::numbers::pi * hz * i / kRate);
        Put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * 32767)), 2);
    }
    return out;
}

struct Sheet {
    std::vector<engine::CueSource> cues;
};

// Sheets by name, in the order the list first names them.
std::vector<std::pair<std::string, Sheet>> ReadTones(std::istream& in) {
    std::vector<std::pair<std::string, Sheet>> sheets;
    std::map<std::string, std::size_t> index;
    std::string line;
    // Skipped lines are counted too, so the number in an error matches the list as an editor shows
    // it.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string sheet, cue, flag;
        double hz = 0;
        int milliseconds = 0;
        // The sheet name becomes a path under OUT_DIR. An absolute name would replace that
        // directory when joined, and ".." could climb out of it.
        if (!(fields >> sheet >> cue >> hz >> milliseconds) || hz <= 0 || milliseconds <= 0 ||
            sheet.find("..") != std::string::npos || sheet.front() == '/') {
            throw engine::SoundError("line " + std::to_string(number) + ": " + line);
        }
        const bool loop = static_cast<bool>(fields >> flag);
        if (loop && flag != "loop") {
            throw engine::SoundError("line " + std::to_string(number) + ": " + line);
        }
        // sheets.size() is the slot a new sheet is about to take; a known name keeps its old slot.
        // Indices stay valid when the vector grows, where pointers would not.
        auto [it, isNew] = index.try_emplace(sheet, sheets.size());
        if (isNew) {
            sheets.push_back({sheet, {}});
        }
        sheets[it->second].second.cues.push_back({cue, ToneWav(hz, milliseconds), loop});
    }
    return sheets;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << kUsage;
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "zavel-soundtones: cannot read " << argv[1] << "\n";
        return 1;
    }
    const std::filesystem::path outDir = argv[2];
    const std::string prefix = argc == 4 ? argv[3] : "";
    try {
        // The whole list is parsed before the first write, so a bad line stops the run with no
        // sheet written, even if its sheet lies outside PREFIX.
        for (const auto& [name, sheet] : ReadTones(in)) {
            if (!name.starts_with(prefix)) {
                continue;
            }
            const std::vector<std::uint8_t> bytes = engine::WriteCueSheet(sheet.cues);
            const std::filesystem::path path = outDir / (name + ".sheet");
            // A name such as ui/click needs its own subdirectory, which opening the file would not
            // create.
            std::filesystem::create_directories(path.parent_path());
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
            // A failed open is caught here too, as the stream stays failed. Sheets finished
            // earlier remain on disk.
            if (!file) {
                std::cerr << "zavel-soundtones: cannot write " << path << "\n";
                return 1;
            }
        }
    } catch (const engine::SoundError& e) {
        std::cerr << "zavel-soundtones: " << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
