#pragma once

#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIBonusText.h"
#include "Scenes/PuzzleResult/UIComponents/UIChallengeStar.h"
#include "Scenes/PuzzleResult/UIComponents/UIChallengeText.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {

// The pieces both challenge rows' steps are made of. `isSkipAnimation` is the row's own
// flag, read every frame and passed on to the parts that run.

// Lights a star this play cleared with its effect while its description comes in (recoloured
// when a boost cleared it); `text` may be null.
engine::Task LightClearedStar(UIChallengeText* text, UIChallengeStar& star, bool withBoostColour,
                              const bool& isSkipAnimation);

// Shows and starts the bonus label when it has a rate; false when there is none to wait for.
bool StartBonusLabel(Zavel::Scenes::Common::PuzzleResult::UIComponents::UIBonusText* bonus,
                     Zavel::Common::Utility::LoadChecker& counter);

// Waits until the label's slide, started on `counter`, has ended.
engine::Task WaitBonusLabel(Zavel::Scenes::Common::PuzzleResult::UIComponents::UIBonusText& bonus,
                            const Zavel::Common::Utility::LoadChecker& counter,
                            const bool& isSkipAnimation);

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
