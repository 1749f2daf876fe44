/*
 * Reads named particle settings from line-based text and looks them up by name. Parse cuts the
 * text into lines and each line into words; a 'system NAME' line opens an entry, and the lines
 * after it are checked through LineReader and written into that entry by Apply. Entries collect in
 * a local map and join the library only once the whole text has been read, so an error thrown on
 * the way leaves the library as it was.
 */
#include "engine/effects/particle_library.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// The words are views into the line, so they live only as long as the parsed text. A '#' cuts off
// the rest of the line even inside a word, and '\r' counts as a space, so text with CRLF line ends
// reads the same. A blank or comment-only line gives no words.
std::vector<std::string_view> Words(std::string_view line) {
    if (auto hash = line.find('#'); hash != std::string_view::npos) {
        line = line.substr(0, hash);
    }
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            ++i;
        }
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

// Checks the values of one line and reports errors with its file and line number. It keeps a view
// and a reference to the caller's words, so it must not outlive them, and the words must not be
// empty, since messages quote the first one.
class LineReader {
public:
    LineReader(std::string_view file, int line, const std::vector<std::string_view>& words)
        : file(file), line(line), words(words) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw ParticleFormatError(std::string(file) + ":" + std::to_string(line) + ": " + what);
    }

    void Count(std::size_t values) const {
        if (words.size() != values + 1) {
            Fail("'" + std::string(words[0]) + "' takes " + std::to_string(values) +
                 (values == 1 ? " value" : " values"));
        }
    }

    // Does not check the index: call Count first. Word 0 is the key, so values start at 1.
    float Number(std::size_t index, float min = -1e30f) const {
        std::string_view w = words[index];
        float value = 0;
        auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), value);
        // The whole word must be used up, so '5s' fails although its start parses. The finite
        // check is needed because from_chars accepts 'inf' and 'nan'.
        if (error != std::errc() || end != w.data() + w.size() || !std::isfinite(value)) {
            Fail("'" + std::string(w) + "' is not a number");
        }
        if (value < min) {
            Fail("'" + std::string(words[0]) + "' must not be below " + std::to_string(min));
        }
        return value;
    }

    int Whole(std::size_t index, int min) const {
        float value = Number(index, static_cast<float>(min));
        // The upper bound keeps the cast below within the range of int; '2.5' fails on the floor
        // comparison.
        if (value != std::floor(value) || value > 1e9f) {
            Fail("'" + std::string(words[index]) + "' is not a whole number");
        }
        return static_cast<int>(value);
    }

    // The key alone switches the flag on, so 'loop' and 'loop true' mean the same.
    bool Flag() const {
        if (words.size() == 1) {
            return true;
        }
        Count(1);
        if (words[1] == "true") {
            return true;
        }
        if (words[1] != "false") {
            Fail("'" + std::string(words[0]) + "' takes true or false");
        }
        return false;
    }

private:
    std::string_view file;
    int line;
    const std::vector<std::string_view>& words;
};

void Apply(const LineReader& r, const std::vector<std::string_view>& w, ParticleSettings& s) {
    std::string_view key = w[0];
    auto one = [&](float& field, float min) {
        r.Count(1);
        field = r.Number(1, min);
    };
    if (key == "duration") {
        one(s.duration, 0.0001f);
    } else if (key == "loop") {
        s.loop = r.Flag();
    } else if (key == "play-on-awake") {
        s.playOnAwake = r.Flag();
    } else if (key == "lifetime") {
        one(s.startLifetime, 0);
    } else if (key == "speed") {
        one(s.startSpeed, -1e30f);
    } else if (key == "size") {
        one(s.startSize, 0);
    } else if (key == "color") {
        r.Count(4);
        s.startColor = {r.Number(1, 0), r.Number(2, 0), r.Number(3, 0), r.Number(4, 0)};
    } else if (key == "gravity") {
        one(s.gravityModifier, -1e30f);
    } else if (key == "simulation-speed") {
        one(s.simulationSpeed, 0);
    } else if (key == "rate") {
        one(s.rateOverTime, 0);
    } else if (key == "burst") {
        r.Count(2);
        // Bursts add up over repeated lines, while a repeated line of another key overwrites the
        // earlier value.
        s.bursts.push_back({r.Number(1, 0), r.Whole(2, 0)});
    } else if (key == "max") {
        r.Count(1);
        s.maxParticles = r.Whole(1, 0);
    } else if (key == "radius") {
        one(s.radius, 0);
    } else if (key == "arc") {
        one(s.arc, 0);
    } else if (key == "seed") {
        r.Count(1);
        s.seed = static_cast<unsigned>(r.Whole(1, 0));
    } else {
        r.Fail("unknown setting '" + std::string(key) + "'");
    }
}

}  // namespace

void ParticleLibrary::Parse(std::string_view text, std::string_view fileName) {
    std::map<std::string, ParticleSettings, std::less<>> read;
    ParticleSettings* current = nullptr;
    int lineNumber = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        // With no line feed left, end is npos and substr takes the rest, so a last line without
        // one is still read.
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        std::vector<std::string_view> words = Words(line);
        if (words.empty()) {
            continue;
        }
        LineReader r(fileName, lineNumber, words);
        if (words[0] == "system") {
            r.Count(1);
            std::string name(words[1]);
            // Looks in both maps, so a name may be neither repeated in this text nor taken from an
            // earlier one.
            if (read.contains(name) || systems.contains(name)) {
                r.Fail("a second system '" + name + "'");
            }
            // The pointer stays valid while more systems are added, because inserting into a
            // std::map does not move its elements.
            current = &read[name];
            continue;
        }
        if (!current) {
            r.Fail("a setting before the first 'system NAME'");
        }
        Apply(r, words, *current);
    }
    // Moves the entries over without copying them; none is left behind, since the names were
    // checked against the library above.
    systems.merge(read);
}

const ParticleSettings* ParticleLibrary::Find(std::string_view name) const {
    auto it = systems.find(name);
    return it == systems.end() ? nullptr : &it->second;
}

}  // namespace engine
