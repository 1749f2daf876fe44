/*
 * Gathers the entries of a catalogue, puts them in order and turns them into member names. Entries
 * come from a text list or from the files below a folder, and neither reader sorts or checks them.
 * SortAndCheck therefore has to run on the joined list, since it fixes the order through Before
 * and refuses malformed or repeated entries. The functions share no state; a list passes from one
 * to the next by value or reference.
 */
#include "tools/catalogue/catalogue_entries.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

#include "engine/text/case.h"

namespace catalogue {

namespace {

// Ranks leave "/" lowest, so a folder's contents stay together: "a/b" sorts before "a-b" here,
// while Ordinal puts "a-b" first because "-" is 45 and "/" is 47.
int ResourceRank(unsigned char c) {
    if (c == '/') {
        return 0;
    }
    if (c == '-') {
        return 1;
    }
    if (c == '_') {
        return 2;
    }
    if (c >= '0' && c <= '9') {
        return 3 + (c - '0');
    }
    return 16 + c;  // letters, lower-cased before, then every other byte in code order
}

bool IsEntryByte(unsigned char c) {
    // Bytes of non-ASCII letters pass: names of the asset tree hold a few full-width letters.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '/' || c >= 0x80;
}

}  // namespace

std::vector<std::string> ReadListFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::vector<std::string> entries;
    for (std::string line; std::getline(in, line);) {
        // Trimming comes before the blank and '#' tests, so a line of spaces or a lone carriage
        // return counts as blank. Leading spaces stay and make SortAndCheck refuse the entry.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
            line.pop_back();
        }
        if (!line.empty() && line.front() != '#') {
            entries.push_back(line);
        }
    }
    return entries;
}

std::vector<std::string> CollectFolder(const std::filesystem::path& root, std::string_view folder) {
    std::vector<std::string> entries;
    const auto base = root / folder;
    // A missing folder gives no entries rather than an error.
    if (!std::filesystem::is_directory(base)) {
        return entries;
    }
    for (const auto& item : std::filesystem::recursive_directory_iterator(base)) {
        if (!item.is_regular_file()) {
            continue;
        }
        const auto name = item.path().filename().string();
        const auto extension = item.path().extension().string();
        if (name.front() == '.' || extension == ".md" || extension == ".sprite") {
            continue;
        }
        // Taken relative to root, not base, so the folder stays in front: "UI/Icons/a.png" gives
        // "UI/Icons/a". Files that differ only in extension give equal entries, which SortAndCheck
        // refuses.
        auto relative = std::filesystem::relative(item.path(), root);
        relative.replace_extension();
        entries.push_back(relative.generic_string());
    }
    return entries;
}

bool Before(Order order, std::string_view a, std::string_view b) {
    const std::string lowerA = engine::ToLowerInvariant(a);
    const std::string lowerB = engine::ToLowerInvariant(b);
    if (order == Order::Ordinal) {
        return lowerA < lowerB;
    }
    return std::lexicographical_compare(lowerA.begin(), lowerA.end(), lowerB.begin(), lowerB.end(),
                                        [](char x, char y) {
                                            return ResourceRank(static_cast<unsigned char>(x)) <
                                                   ResourceRank(static_cast<unsigned char>(y));
                                        });
}

void SortAndCheck(Order order, std::vector<std::string>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [order](const auto& a, const auto& b) { return Before(order, a, b); });
    std::set<std::string> seen;
    for (const std::string& entry : entries) {
        // all_of is true for an empty string, hence the separate test for empty.
        if (entry.empty() || !std::all_of(entry.begin(), entry.end(), [](char c) {
                return IsEntryByte(static_cast<unsigned char>(c));
            })) {
            throw std::runtime_error("not a catalogue entry: \"" + entry + "\"");
        }
        if (!seen.insert(engine::ToLowerInvariant(entry)).second) {
            throw std::runtime_error("entry given twice (case ignored): " + entry);
        }
    }
}

std::string MemberName(std::string_view entry, std::string_view strip) {
    if (entry.starts_with(strip)) {
        entry.remove_prefix(strip.size());
    }
    // Different entries can end in one name: "a-b" and "a_b" both give "a_b".
    std::string name;
    for (const char c : entry) {
        if (c == '/') {
            name += "__";
        } else if (c == '-') {
            name += '_';
        } else {
            name += c;
        }
    }
    return name;
}

}  // namespace catalogue
