#pragma once

#include "Common/Touch/TouchStopper.h"

namespace Zavel::Scenes::Gacha::Result {

// Blocks touches for as long as it lives: a task of the result screen holds one across its
// waits, so that the block is released however the task ends, also when the screen goes.
class ResultTouchBlock {
public:
    ResultTouchBlock() { Zavel::Common::Touch::TouchStopper::Instance()->TouchStop(); }
    ~ResultTouchBlock() { Zavel::Common::Touch::TouchStopper::Instance()->TouchStopCancel(); }
    ResultTouchBlock(const ResultTouchBlock&) = delete;
    ResultTouchBlock& operator=(const ResultTouchBlock&) = delete;
};

}  // namespace Zavel::Scenes::Gacha::Result
