#pragma once

#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "Common/UIComponents/UIText/VerticalCharacterAsset.h"

namespace Zavel::Common::UIComponents::UIText {

// The vertical-writing tables by character, built from the authored asset.
class VerticalCharacterData {
public:
    struct Shift {
        float xRate = 0;
        float yRate = 0;
    };

    // Nothing when the asset cannot be loaded.
    static std::optional<VerticalCharacterData> Create();
    // A later shift entry for a character replaces an earlier one. Entries that are not
    // exactly one character can match no glyph and are left out (logged).
    static VerticalCharacterData FromAsset(const VerticalCharacterAsset& asset);

    // Drawn turned with the widget rather than upright.
    bool StaysTurned(char32_t character) const {
        return nonVerticalCharacterSet.contains(character);
    }
    // No shift when the character has no entry.
    Shift ShiftOf(char32_t character) const;

private:
    std::unordered_set<char32_t> nonVerticalCharacterSet;
    std::unordered_map<char32_t, Shift> verticalPositionShiftCharacterDataDictionary;
};

}  // namespace Zavel::Common::UIComponents::UIText
