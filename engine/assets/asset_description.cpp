/*
 * Splits description text into lines of a key and its words, and gives callers the checks to read
 * them with. ParseDescription judges neither keys nor word counts; its callers do, through
 * ExpectWords and Number, whose errors carry the line number recorded while splitting.
 * SingleDescriptionValue is such a caller, for texts with one permitted key.
 */
#include "engine/assets/asset_description.h"

#include <charconv>
#include <cmath>

#include "engine/assets/asset_error.h"

namespace engine {
namespace {

// Counting '\r' as a blank keeps CRLF line ends from sticking to a line's last word. '\n' does not
// reach this, as ParseDescription cuts the text there.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) {
            ++i;
        }
        std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) {
            ++i;
        }
        if (i > start) {
            words.emplace_back(line.substr(start, i - start));
        }
    }
    return words;
}

}  // namespace

// Call this before reading words by index: a missing word then ends in an AssetError that names
// the line.
void DescriptionLine::ExpectWords(std::size_t count) const {
    if (words.size() != count) {
        throw AssetError("line " + std::to_string(number) + ": '" + key + "' takes " +
                         std::to_string(count) + (count == 1 ? " word" : " words") + ", not " +
                         std::to_string(words.size()));
    }
}

float DescriptionLine::Number(std::size_t index) const {
    const std::string& word = words.at(index);
    float value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: "1.5x" stops at the x and is refused. from_chars accepts
    // "inf" and "nan", so isfinite has to turn those away.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        throw AssetError("line " + std::to_string(number) + ": '" + word + "' is not a number");
    }
    return value;
}

std::vector<DescriptionLine> ParseDescription(std::string_view text) {
    std::vector<DescriptionLine> lines;
    int number = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without '\n' gives npos: substr has then taken all that is left, and the
        // emptied text ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before the skip below, so blank and '#' lines still move the number on and
        // messages match the text as written.
        ++number;
        std::vector<std::string> words = SplitWords(line);
        if (words.empty() || words.front().starts_with('#')) {
            continue;
        }
        DescriptionLine parsed{number, std::move(words.front()), {}};
        parsed.words.assign(std::make_move_iterator(words.begin() + 1),
                            std::make_move_iterator(words.end()));
        lines.push_back(std::move(parsed));
    }
    return lines;
}

std::string SingleDescriptionValue(std::string_view text, std::string_view key) {
    const std::vector<DescriptionLine> lines = ParseDescription(text);
    const DescriptionLine* found = nullptr;
    for (const DescriptionLine& line : lines) {
        if (line.key != key) {
            throw AssetError("line " + std::to_string(line.number) + ": unknown key '" + line.key +
                             "' (expected '" + std::string(key) + "')");
        }
        if (found) {
            throw AssetError("line " + std::to_string(line.number) + ": '" + std::string(key) +
                             "' is given twice");
        }
        // One word exactly, which is what lets the return below call front(). The pointer stays
        // valid because `lines` no longer changes.
        line.ExpectWords(1);
        found = &line;
    }
    if (!found) {
        throw AssetError("'" + std::string(key) + "' is missing");
    }
    return found->words.front();
}

std::string DescriptionNumber(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace engine
