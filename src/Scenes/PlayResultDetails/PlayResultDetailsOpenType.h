#pragma once

namespace Zavel::Scenes::PlayResultDetails {

// Where the details were opened from: the play just finished, or a recorded high score.
enum class OpenType { PuzzlePlayResult = 0, HighScoreResult = 1 };

}  // namespace Zavel::Scenes::PlayResultDetails
