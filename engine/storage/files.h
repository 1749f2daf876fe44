#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

// Small file operations. The failures to be expected (missing files, full
// disks, denied access) come back as values, never as exceptions.

inline constexpr std::filesystem::perms kOwnerReadWrite =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

// mkdir -p. `mode` applies to the folders it makes (less the umask), not to
// those that exist already.
std::error_code CreateDirectories(const std::filesystem::path& path,
                                  std::filesystem::perms mode = std::filesystem::perms::all);

bool Exists(const std::filesystem::path& path);

std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path);
std::optional<std::string> ReadAllText(const std::filesystem::path& path);
// Hands the file to `piece` in runs of at most 64 KiB, each valid only during the call, so
// that a file of any size is read in bounded memory. False when it cannot be opened or read
// to its end; what `piece` throws goes through.
bool ReadInPieces(const std::filesystem::path& path,
                  const std::function<void(std::span<const std::uint8_t>)>& piece);

// Replaces the file's contents in place; `mode` applies when the file is new.
std::error_code WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> data,
                              std::filesystem::perms mode = kOwnerReadWrite);
std::error_code WriteAllText(const std::filesystem::path& path, std::string_view text,
                             std::filesystem::perms mode = kOwnerReadWrite);

// Writes a temporary file "<name>.tmp-XXXXXX" beside the target, syncs it and
// renames it over the target: readers see the old file or the new one, never
// a part, even if the process dies. The result always has `mode`.
std::error_code WriteAllBytesAtomic(const std::filesystem::path& path,
                                    std::span<const std::uint8_t> data,
                                    std::filesystem::perms mode = kOwnerReadWrite);

// The same written piece by piece: Open makes the temporary, Commit syncs it and renames it
// over the target. Dropped before Commit (or after a failed one), it deletes the temporary and
// leaves the target as it was.
class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    std::error_code Open(const std::filesystem::path& path,
                         std::filesystem::perms mode = kOwnerReadWrite);
    std::error_code Write(std::span<const std::uint8_t> data);
    std::error_code Commit();

private:
    void Abandon();

    std::filesystem::path target;
    std::string temporary;
    int fd = -1;
};

// Removes the temporaries that interrupted atomic writes of `path` left
// behind. Call it only while nothing is writing `path`.
void DeleteAtomicWriteLeftovers(const std::filesystem::path& path);

// Both succeed when nothing is there. DeleteFile refuses a folder and
// DeleteDirectoryRecursive anything but a folder; neither follows a link.
std::error_code DeleteFile(const std::filesystem::path& path);
std::error_code DeleteDirectoryRecursive(const std::filesystem::path& path);

// Bytes an unprivileged process may still write on the file system holding `path`.
std::optional<std::uint64_t> FreeBytes(const std::filesystem::path& path);

}  // namespace engine
