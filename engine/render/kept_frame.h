#pragma once

namespace engine {

struct DrawList;

// Makes `kept` a copy of a presented frame on the storage of the frame it held before, as a
// backend keeps the last one: a frame like the last allocates nothing, however its commands
// came and went in between.
void KeepFrame(const DrawList& frame, DrawList& kept);

}  // namespace engine
