#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Zavel::Scenes::Common::Tutorial {

// One of the user record's advice bit sets: the bit of advice id n is bit n mod 64 of word
// n / 64, bit 0 the least significant. A missing list, or a word beyond it, has no bit set.
class TutorialAdviceBitFlagsList {
public:
    explicit TutorialAdviceBitFlagsList(const std::optional<std::vector<std::int64_t>>& flags)
        : flagsList(flags) {}

    bool IsOn(int adviceId) const {
        if (!flagsList || flagsList->empty() || adviceId < 0) {
            return false;
        }
        const auto index = static_cast<std::size_t>(adviceId / 64);
        const std::uint64_t word =
            index < flagsList->size() ? static_cast<std::uint64_t>((*flagsList)[index]) : 0;
        return ((word >> (adviceId % 64)) & 1u) != 0;
    }

private:
    const std::optional<std::vector<std::int64_t>>& flagsList;
};

}  // namespace Zavel::Scenes::Common::Tutorial
