/*
 * Wraps POSIX and std::filesystem calls so that their failures come back as error codes, empty
 * optionals or false. Whole-file and piecewise reads share one open step and one read loop. Writes
 * share a loop that finishes short writes, and go either straight into the target or through a
 * temporary file, where the calls run Open, Write as often as needed, then Commit. A descriptor
 * has one owner at a time, which closes it.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads errno, so it has to run before any cleanup call that may overwrite it. The generic
// category lets results be compared with std::errc values.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

mode_t ToMode(fs::perms perms) {
    return static_cast<mode_t>(perms & fs::perms::mask);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    int Get() const { return fd; }
    bool IsOpen() const { return fd >= 0; }
    // Closes now, so that a late write error (some file systems report them
    // only here) reaches the caller.
    std::error_code Close() {
        int result = ::close(fd);
        // Forgotten even when close fails: Linux has released the number by then, and a second
        // close from the destructor could hit another file opened since.
        fd = -1;
        return result == 0 ? std::error_code() : LastError();
    }

private:
    int fd;
};

// write may take fewer bytes than offered, so the span shrinks by what was taken: if 60 of 100 go,
// the next call offers 40. EINTR means nothing was written, so the same span is tried again.
std::error_code WriteFully(int fd, std::span<const std::uint8_t> data) {
    while (!data.empty()) {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return LastError();
        }
        data = data.subspan(static_cast<std::size_t>(written));
    }
    return {};
}

constexpr std::size_t kReadPiece = 64 * 1024;

// Reads the open file to its end in pieces; false on a read error.
template <typename Piece>
bool ReadToEnd(int fd, const Piece& piece) {
    std::uint8_t buffer[kReadPiece];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (got == 0) {
            return true;
        }
        piece(std::span<const std::uint8_t>(buffer, static_cast<std::size_t>(got)));
    }
}

// Opens a file to read, refusing a folder; `size` gets its stated size.
FileDescriptor OpenToRead(const fs::path& path, std::size_t& size) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    // Opening a folder read-only succeeds and just the later read would fail, hence the explicit
    // check. A refused file is closed by its destructor, and `size` stays untouched.
    if (!file.IsOpen() || ::fstat(file.Get(), &info) != 0 || S_ISDIR(info.st_mode)) {
        return FileDescriptor(-1);
    }
    size = static_cast<std::size_t>(info.st_size);
    return file;
}

template <typename Container>
std::optional<Container> ReadWhole(const fs::path& path) {
    std::size_t size = 0;
    FileDescriptor file = OpenToRead(path, size);
    if (!file.IsOpen()) {
        return std::nullopt;
    }
    Container data;
    // The size is a hint only: files under /proc report 0, and files may grow.
    data.reserve(size);
    if (!ReadToEnd(file.Get(), [&](std::span<const std::uint8_t> got) {
            data.insert(data.end(), got.begin(), got.end());
        })) {
        return std::nullopt;
    }
    return data;
}

// A bare name such as "settings" has no parent, and an empty path cannot be opened, so "." is
// used.
fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// A failed directory sync only weakens durability (the old file may come back
// after a power loss, still whole), so it is not reported.
void SyncFolder(const fs::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.IsOpen()) {
        ::fsync(dir.Get());
    }
}

constexpr std::string_view kTemporaryInfix = ".tmp-";
constexpr std::string_view kTemporaryPattern = "XXXXXX";

}  // namespace

std::error_code CreateDirectories(const fs::path& path, fs::perms mode) {
    fs::path folder = path;
    // Strips trailing separators, so "a/b/" becomes "a/b"; "/" has no relative path and stays.
    while (!folder.has_filename() && folder.has_relative_path()) {
        folder = folder.parent_path();
    }
    if (folder.empty()) {
        return std::make_error_code(std::errc::invalid_argument);
    }
    std::error_code ignored;
    if (fs::is_directory(folder, ignored)) {
        return {};
    }
    if (::mkdir(folder.c_str(), ToMode(mode)) == 0) {
        return {};
    }
    std::error_code error = LastError();
    fs::path parent = folder.parent_path();
    // Parents are made only once mkdir reports one missing. For "a/b/c" with just "a" there, the
    // first try fails, the recursion makes "a/b", and the second try makes "c".
    if (error == std::errc::no_such_file_or_directory && !parent.empty() && parent != folder) {
        if (std::error_code parentError = CreateDirectories(parent, mode)) {
            return parentError;
        }
        if (::mkdir(folder.c_str(), ToMode(mode)) == 0) {
            return {};
        }
        error = LastError();
    }
    // Another thread or process may have made it meanwhile.
    if (error == std::errc::file_exists && fs::is_directory(folder, ignored)) {
        return {};
    }
    return error;
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::vector<std::uint8_t>> ReadAllBytes(const fs::path& path) {
    return ReadWhole<std::vector<std::uint8_t>>(path);
}

std::optional<std::string> ReadAllText(const fs::path& path) {
    return ReadWhole<std::string>(path);
}

bool ReadInPieces(const fs::path& path,
                  const std::function<void(std::span<const std::uint8_t>)>& piece) {
    std::size_t size = 0;
    const FileDescriptor file = OpenToRead(path, size);
    // When this is false, `piece` may already have received the beginning of the file.
    return file.IsOpen() && ReadToEnd(file.Get(), piece);
}

std::error_code WriteAllBytes(const fs::path& path, std::span<const std::uint8_t> data,
                              fs::perms mode) {
    FileDescriptor file(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ToMode(mode)));
    if (!file.IsOpen()) {
        return LastError();
    }
    if (std::error_code error = WriteFully(file.Get(), data)) {
        return error;
    }
    return file.Close();
}

std::error_code WriteAllText(const fs::path& path, std::string_view text, fs::perms mode) {
    return WriteAllBytes(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), mode);
}

std::error_code WriteAllBytesAtomic(const fs::path& path, std::span<const std::uint8_t> data,
                                    fs::perms mode) {
    AtomicFileWriter file;
    std::error_code error = file.Open(path, mode);
    if (!error) {
        error = file.Write(data);
    }
    return error ? error : file.Commit();
}

AtomicFileWriter::~AtomicFileWriter() {
    Abandon();
}

void AtomicFileWriter::Abandon() {
    // An open descriptor is the sign that a temporary exists and still belongs to this writer;
    // after Commit it is -1 and nothing is touched.
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
        ::unlink(temporary.c_str());
    }
}

std::error_code AtomicFileWriter::Open(const fs::path& path, fs::perms mode) {
    // A reused writer drops its unfinished file first, or the descriptor and the temporary would
    // be left behind.
    Abandon();
    target = path;
    temporary = path.string() + std::string(kTemporaryInfix) + std::string(kTemporaryPattern);
    // Replaces the six X's inside `temporary`, which then holds the real name for the later rename
    // or unlink. The file sits beside the target because rename cannot cross file systems.
    fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return LastError();
    }
    // mkostemp creates the file for its owner only; fchmod then sets the exact mode, which the
    // umask does not reduce.
    if (::fchmod(fd, ToMode(mode)) != 0) {
        const std::error_code error = LastError();
        Abandon();
        return error;
    }
    return {};
}

// A failed Write leaves the temporary open with part of the data, and Commit does not know of it,
// so the caller must not commit afterwards.
std::error_code AtomicFileWriter::Write(std::span<const std::uint8_t> data) {
    if (fd < 0) {
        return std::make_error_code(std::errc::bad_file_descriptor);
    }
    return WriteFully(fd, data);
}

std::error_code AtomicFileWriter::Commit() {
    if (fd < 0) {
        return std::make_error_code(std::errc::bad_file_descriptor);
    }
    // The data has to be on disk before the rename, or a power loss could leave the target's name
    // on incomplete contents.
    if (::fsync(fd) != 0) {
        const std::error_code error = LastError();
        Abandon();
        return error;
    }
    // Ownership passes to `file`, so Abandon no longer acts and the failure path below has to
    // unlink the temporary itself.
    FileDescriptor file(fd);
    fd = -1;
    std::error_code error = file.Close();
    if (!error && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = LastError();
    }
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    SyncFolder(FolderOf(target));
    return {};
}

void DeleteAtomicWriteLeftovers(const fs::path& path) {
    // For "data/settings" the prefix is "settings.tmp-", 13 characters, so a match is exactly 19
    // long. Longer names that merely begin alike are spared.
    std::string prefix = path.filename().string() + std::string(kTemporaryInfix);
    std::error_code error;
    for (fs::directory_iterator it(FolderOf(path), error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
        std::error_code ignored;
        if (name.size() == prefix.size() + kTemporaryPattern.size() && name.starts_with(prefix) &&
            it->is_regular_file(ignored)) {
            ::unlink(it->path().c_str());
        }
    }
}

std::error_code DeleteFile(const fs::path& path) {
    std::error_code error;
    fs::file_status status = fs::symlink_status(path, error);
    // Tested before `error`, because symlink_status may set that for a missing path too.
    if (status.type() == fs::file_type::not_found) {
        return {};
    }
    if (error) {
        return error;
    }
    // fs::remove would delete an empty folder, so folders are turned away first.
    if (fs::is_directory(status)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    fs::remove(path, error);
    return error;
}

std::error_code DeleteDirectoryRecursive(const fs::path& path) {
    std::error_code error;
    fs::file_status status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found) {
        return {};
    }
    if (error) {
        return error;
    }
    // remove_all would also delete a plain file or a link, hence this check.
    if (!fs::is_directory(status)) {
        return std::make_error_code(std::errc::not_a_directory);
    }
    fs::remove_all(path, error);
    return error;
}

std::optional<std::uint64_t> FreeBytes(const fs::path& path) {
    struct statvfs info {};
    if (::statvfs(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    // f_bavail counts blocks of f_frsize bytes. Both are widened before multiplying: 2,000,000
    // blocks of 4096 bytes make 8,192,000,000, more than 32 bits hold.
    return static_cast<std::uint64_t>(info.f_bavail) * static_cast<std::uint64_t>(info.f_frsize);
}

}  // namespace engine
