#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "tools/localserver/fault.h"

namespace localserver {

// The faults in force, by path (without leading "/"). Set from tests while the server runs.
class FaultTable {
public:
    void Set(const std::string& path, Fault fault);
    void Clear(const std::string& path);
    void ClearAll();

    // The fault for one call of `path`, counting it off when it is limited.
    std::optional<Fault> Take(const std::string& path);

    // "PATH=FAULT" or "PATH*N=FAULT", as given on the command line. False for bad text.
    bool SetFromText(std::string_view text);

private:
    std::mutex mutex;
    std::map<std::string, Fault> faults;
};

}  // namespace localserver
