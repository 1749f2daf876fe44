#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The small text form of sprite, material, font and template descriptions, written by hand
// beside the content and stored as is in bundles: one setting a line, a key and its words
// separated by blanks; blank lines and lines starting with '#' are skipped.
struct DescriptionLine {
    int number = 0;  // from 1, for messages
    std::string key;
    std::vector<std::string> words;

    // Throws AssetError unless the line has exactly `count` words.
    void ExpectWords(std::size_t count) const;
    // Word `index` as a finite number; throws AssetError otherwise.
    float Number(std::size_t index) const;
};

std::vector<DescriptionLine> ParseDescription(std::string_view text);

// A number as a description writes it: the shortest text that reads back as the same float.
std::string DescriptionNumber(float value);

// The one word of the one line with `key`, for descriptions that hold a single name. Throws
// AssetError when the key is missing or given twice, or when any other key is present.
std::string SingleDescriptionValue(std::string_view text, std::string_view key);

}  // namespace engine
