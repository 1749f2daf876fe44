#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

// How a catalogue orders its entries.
enum class Order {
    // Lower-cased, then by character code: "-" < "/" < digits < "_" < letters.
    Ordinal,
    // Letters without regard to case, and "/" < "-" < "_" < digits < letters.
    Resource
};

// The entries of a list file: one path a line, blank lines and lines starting with '#' skipped.
std::vector<std::string> ReadListFile(const std::filesystem::path& file);
// One entry per asset file below `root`/`folder`: `folder` + "/" + its path below, extension
// dropped. Dot-files, notes (*.md) and sprite sidecars (*.sprite) are no assets of their own.
std::vector<std::string> CollectFolder(const std::filesystem::path& root, std::string_view folder);

// True when `a` comes before `b`.
bool Before(Order order, std::string_view a, std::string_view b);
// Sorts, then throws std::runtime_error for an entry with a character outside letters, digits,
// "_", "-" and "/", and for two entries equal when case is ignored.
void SortAndCheck(Order order, std::vector<std::string>& entries);

// The enumeration member of an entry: "/" becomes "__" and "-" becomes "_", after `strip` is
// taken off the front.
std::string MemberName(std::string_view entry, std::string_view strip = {});

}  // namespace catalogue
