#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Zavel::TestSupport {

// A bundle file whose bytes arrive only when the test lets them, as from a slow disk: the file
// is a pipe, so the loader's own read on its worker waits in the read until Release. Pictures
// that load within a frame hide a screen that opens before they are in; held, they cannot.
// The bytes are small (one pipe buffer), so the writer never waits on a slow reader.
class HeldBundleFile {
public:
    HeldBundleFile(std::filesystem::path file, std::vector<std::uint8_t> bytes)
        : file(std::move(file)), bytes(std::move(bytes)) {
        std::filesystem::create_directories(this->file.parent_path());
        std::filesystem::remove(this->file);
        if (::mkfifo(this->file.c_str(), 0600) != 0) {
            throw std::runtime_error("mkfifo " + this->file.string());
        }
    }
    HeldBundleFile(const HeldBundleFile&) = delete;
    HeldBundleFile& operator=(const HeldBundleFile&) = delete;
    // A file never read still lets its writer go: the end opens its own reader.
    ~HeldBundleFile() {
        Release();
        const int reader = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        writer.join();
        if (reader >= 0) {
            ::close(reader);
        }
        std::filesystem::remove(file);
    }

    // The bytes go to the reader that waits, or to the next that opens the file.
    void Release() {
        if (writer.joinable()) {
            return;
        }
        writer = std::thread([this] {
            const int out = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
            if (out < 0) {
                return;
            }
            for (std::size_t sent = 0; sent < bytes.size();) {
                const ssize_t wrote = ::write(out, bytes.data() + sent, bytes.size() - sent);
                if (wrote < 0 && errno == EINTR) {
                    continue;
                }
                if (wrote <= 0) {
                    break;
                }
                sent += static_cast<std::size_t>(wrote);
            }
            ::close(out);
        });
    }

private:
    std::filesystem::path file;
    std::vector<std::uint8_t> bytes;
    std::thread writer;
};

}  // namespace Zavel::TestSupport
