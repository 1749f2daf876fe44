#pragma once

namespace engine {

// The states of a MoviePlayer. Stopped, PlayEnded and Error are at rest: nothing more
// happens until the caller prepares, starts or stops again.
enum class MovieState {
    Stopped,
    DecodingHeader,    // reading the movie's header (and its file)
    WaitingToPrepare,  // the header is read; the frame texture is being made ready
    Preparing,         // decoding the first frame
    Ready,             // prepared: a start plays at once
    Playing,
    PlayEnded,  // the last frame has had its time; it stays on show
    Error,      // the movie cannot be played; ErrorText() says why
    Stopping,   // stopped by the caller; Stopped at the next update
};

}  // namespace engine
