/*
 * Converts materials between their description text and MaterialAsset. Parsing checks each line's
 * word count before touching its words, and refuses unknown keys and repeated settings. Formatting
 * writes the same three line kinds in the word order that parsing expects.
 */
#include "engine/assets/material_asset.h"

#include "engine/assets/asset_description.h"
#include "engine/assets/asset_error.h"

namespace engine {
namespace {

// Always throws, so code after a call to it runs only when nothing was repeated.
void Twice(const DescriptionLine& line, const std::string& what) {
    throw AssetError("line " + std::to_string(line.number) + ": " + what + " is given twice");
}

}  // namespace

MaterialAsset ParseMaterialDescription(std::string_view text) {
    MaterialAsset material;
    for (const DescriptionLine& line : ParseDescription(text)) {
        if (line.key == "texture") {
            line.ExpectWords(1);
            // An empty name can stand for "not given yet" because a parsed word has at least one
            // character.
            if (!material.textureName.empty()) {
                Twice(line, "the texture");
            }
            material.textureName = line.words[0];
        } else if (line.key == "float") {
            line.ExpectWords(2);
            // emplace keeps the first value and reports false for a repeat. Floats and colors are
            // stored apart, so one name may appear in both.
            if (!material.floats.emplace(line.words[0], line.Number(1)).second) {
                Twice(line, "'" + line.words[0] + "'");
            }
        } else if (line.key == "color") {
            line.ExpectWords(5);
            // Word 0 is the name, so "color tint 1 0.5 0 1" has five words and its components
            // start at index 1.
            Color color{line.Number(1), line.Number(2), line.Number(3), line.Number(4)};
            if (!material.colors.emplace(line.words[0], color).second) {
                Twice(line, "'" + line.words[0] + "'");
            }
        } else {
            throw AssetError("line " + std::to_string(line.number) + ": unknown material key '" +
                             line.key + "'");
        }
    }
    return material;
}

std::string FormatMaterialDescription(const MaterialAsset& material) {
    std::string text;
    // An empty name must be left out: "texture" without a word would fail ExpectWords(1) when read
    // back.
    if (!material.textureName.empty()) {
        text += "texture " + material.textureName + "\n";
    }
    for (const auto& [key, value] : material.floats) {
        text += "float " + key + " " + DescriptionNumber(value) + "\n";
    }
    for (const auto& [key, c] : material.colors) {
        text += "color " + key + " " + DescriptionNumber(c.r) + " " + DescriptionNumber(c.g) + " " +
                DescriptionNumber(c.b) + " " + DescriptionNumber(c.a) + "\n";
    }
    return text;
}

}  // namespace engine
