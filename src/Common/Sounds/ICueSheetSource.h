#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Zavel::Common::Sounds {

// Where the sound manager takes cue-sheet files from, by the name a sheet is registered
// under. Main thread only.
class ICueSheetSource {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Done = std::function<void(std::optional<Bytes>)>;

    virtual ~ICueSheetSource() = default;
    // An in-build sheet ("InBuild/Sounds/…"), now; none when the build does not carry it.
    virtual std::optional<Bytes> LoadInBuild(const std::string& sheetName) = 0;
    // A downloaded sheet. `done` runs on the main thread in a later frame, never inside this
    // call, with none when the sheet is missing.
    virtual void LoadDownloaded(const std::string& sheetName, Done done) = 0;
};

}  // namespace Zavel::Common::Sounds
