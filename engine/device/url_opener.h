#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class UrlOpenResult {
    Opened,      // handed to the browser
    NotAllowed,  // logged only: opening is off
    Refused,     // not an http or https address
    Failed,      // the browser could not be started
};

// Opens web pages and the store page in the device's browser. A desktop build opens nothing
// unless the user asks for it ("--open-urls"); every request is logged either way, and only
// http and https addresses ever reach the browser, so a server-sent address cannot run a
// local program or open a local file.
class UrlOpener {
public:
    static UrlOpenResult Open(std::string_view url);

    static void SetOpeningAllowed(bool allowed);
    static bool IsOpeningAllowed();
    // Applies and removes "--open-urls" from argv, keeping the other arguments in order;
    // nothing after "--" is looked at.
    static void ApplyCommandLine(int& argc, char** argv);

    // What starts the browser, returning whether it did; by default xdg-open, without a shell.
    // Tests put their own; an empty launcher restores the default.
    using Launcher = std::function<bool(const std::string& url)>;
    static void SetLauncher(Launcher launcher);
};

}  // namespace engine
