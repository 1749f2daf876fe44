/*
 * Turns authored strings into lookup tables keyed by code point. Create loads the asset and hands
 * it to FromAsset, which passes the text of each entry through singleCharacter before storing it;
 * ShiftOf then reads the finished map.
 */
#include "Common/UIComponents/UIText/VerticalCharacterData.h"

#include <string>

#include "engine/core/log.h"
#include "engine/text/utf.h"

namespace Zavel::Common::UIComponents::UIText {

namespace {

std::optional<char32_t> singleCharacter(const std::string& entry) {
    const std::u32string codePoints = engine::Utf8ToCodePoints(entry);
    // The count is in code points, not bytes: a three-byte UTF-8 character passes, while an empty
    // entry or a base letter followed by a combining mark (two code points) is dropped.
    if (codePoints.size() != 1) {
        engine::Log::Warning("vertical character entry is not one character: \"" + entry + "\"");
        return std::nullopt;
    }
    return codePoints.front();
}

}  // namespace

std::optional<VerticalCharacterData> VerticalCharacterData::Create() {
    const std::optional<VerticalCharacterAsset> asset = VerticalCharacterAsset::Load();
    if (!asset) {
        return std::nullopt;
    }
    return FromAsset(*asset);
}

VerticalCharacterData VerticalCharacterData::FromAsset(const VerticalCharacterAsset& asset) {
    VerticalCharacterData data;
    for (const std::string& entry : asset.nonVerticalCharacterList) {
        if (const std::optional<char32_t> c = singleCharacter(entry)) {
            data.nonVerticalCharacterSet.insert(*c);
        }
    }
    for (const auto& entry : asset.verticalPositionShiftCharacterDataList) {
        if (const std::optional<char32_t> c = singleCharacter(entry.character)) {
            data.verticalPositionShiftCharacterDataDictionary[*c] = {entry.xRate, entry.yRate};
        }
    }
    return data;
}

VerticalCharacterData::Shift VerticalCharacterData::ShiftOf(char32_t character) const {
    // Looked up with find, since operator[] would insert missing characters and cannot be called
    // on a const map.
    const auto found = verticalPositionShiftCharacterDataDictionary.find(character);
    return found == verticalPositionShiftCharacterDataDictionary.end() ? Shift{} : found->second;
}

}  // namespace Zavel::Common::UIComponents::UIText
