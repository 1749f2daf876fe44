#pragma once

namespace engine {

class Runtime;

// Ends the run as a phone ends an app it leaves: every active component gets its
// OnApplicationPause(true) first, so what the game keeps on pause is saved, and the quit
// follows in the next frame that delivered it.
void StopAfterPause(Runtime& runtime);

}  // namespace engine
