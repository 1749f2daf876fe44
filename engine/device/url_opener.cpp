/*
 * Checks an address, then the opening switch, and only then hands the address to a launcher or to
 * xdg-open. The switch is an atomic that starts off and is turned on by the command line or a
 * setter. The launcher sits in a mutex-guarded slot, so it can be replaced from another thread.
 */
#include "engine/device/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/core/log.h"

extern char** environ;

namespace engine {
namespace {

std::atomic<bool> allowed{false};

struct LauncherSlot {
    std::mutex mutex;
    UrlOpener::Launcher launcher;
};

LauncherSlot& Slot() {
    static LauncherSlot slot;
    return slot;
}

bool StartBrowser(const std::string& url) {
    std::string program = "xdg-open";
    // The address is one argument of its own, so its characters are never split or expanded by a
    // shell.
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    // Reaped in the background: the game never waits for the browser.
    std::thread([child] {
        int status = 0;
        // An exited child stays a zombie until someone waits for it; the detached thread does so
        // and ignores the exit status.
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

// "http://host…" or "https://host…", with no blank or control character anywhere.
bool IsWebAddress(std::string_view url) {
    // Read as unsigned, so bytes of 0x80 and above are not negative and do not fall under the 0x20
    // test.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F) {
            return false;
        }
    }
    std::string lower(url.substr(0, std::min<std::size_t>(url.size(), 8)));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::size_t hostStart = lower.starts_with("https://")  ? 8
                            : lower.starts_with("http://") ? 7
                                                           : 0;
    if (hostStart == 0 || url.size() <= hostStart) {
        return false;
    }
    char first = url[hostStart];
    return first != '/' && first != '?' && first != '#';
}

}  // namespace

UrlOpenResult UrlOpener::Open(std::string_view url) {
    std::string address(url);
    // Checked before the switch, so an unfit address is Refused even while opening is off.
    if (!IsWebAddress(url)) {
        Log::Warning("not opening '" + address + "': only http and https pages are opened");
        return UrlOpenResult::Refused;
    }
    if (!allowed) {
        Log::Info("would open " + address + " (start with --open-urls to open it)");
        return UrlOpenResult::NotAllowed;
    }
    Launcher launcher;
    {
        LauncherSlot& slot = Slot();
        std::lock_guard lock(slot.mutex);
        // Copied under the lock but called after it is released, so a launcher may itself call
        // SetLauncher without a deadlock.
        launcher = slot.launcher;
    }
    if (!(launcher ? launcher(address) : StartBrowser(address))) {
        Log::Error("cannot start the browser for " + address);
        return UrlOpenResult::Failed;
    }
    Log::Info("opened " + address);
    return UrlOpenResult::Opened;
}

void UrlOpener::SetOpeningAllowed(bool value) {
    allowed = value;
}

bool UrlOpener::IsOpeningAllowed() {
    return allowed;
}

void UrlOpener::ApplyCommandLine(int& argc, char** argv) {
    int kept = 1;
    bool past = false;
    for (int i = 1; i < argc; ++i) {
        // Once "--" is seen, it and everything after it are kept, even another "--open-urls".
        past = past || std::strcmp(argv[i], "--") == 0;
        if (!past && std::strcmp(argv[i], "--open-urls") == 0) {
            allowed = true;
            continue;
        }
        // Compacts in place: kept never passes i, so no unread argument is overwritten. {game,
        // --open-urls, x} becomes {game, x} with argc 2.
        argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
}

void UrlOpener::SetLauncher(Launcher launcher) {
    LauncherSlot& slot = Slot();
    std::lock_guard lock(slot.mutex);
    slot.launcher = std::move(launcher);
}

}  // namespace engine
