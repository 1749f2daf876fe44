#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Zavel::App::Drive {

// One line of a drive script: what a person at the screen would do next, or wait for.
struct DriveStep {
    enum class Kind {
        Tap,     // tap the centre of the active object at the end of `argument`'s path (the
                 // first holding the text `holding`, in itself or below, when one is given),
                 // once it takes taps and no request is out
        Type,    // type `argument` into the focused field
        Scene,   // wait until the scene named `argument` is open, for up to `seconds` when
                 // given (a whole timed play, say) and the driver's bound otherwise
        Dialog,  // wait until an open dialog's texts hold `argument`
        Frames,  // let `frames` frames pass
        Shot,    // write the frame drawn last as the PNG file `argument` (a plain name)
        Drag,    // one finger down on the first of `points`, through the others, lifted on the
                 // last (screen pixels from the lower left, "X,Y" each)
        Chain,   // `frames` chains of the open play's board, each dragged as `Drag` once the
                 // board is at rest; `shotName`, when given, is written while the finger rests
                 // on the first chain's last block
    };
    Kind kind = Kind::Frames;
    std::string argument;
    int frames = 0;
    std::vector<engine::Vec2> points;
    std::string shotName;
    std::string holding;
    int seconds = 0;
    int line = 0;
};

class DriveScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One step a line; blank lines and lines starting with '#' are skipped. Throws
// DriveScriptError naming the first line it cannot read.
std::vector<DriveStep> ParseDriveScript(std::string_view text);
std::vector<DriveStep> LoadDriveScript(const std::filesystem::path& path);

}  // namespace Zavel::App::Drive
