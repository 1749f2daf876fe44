#pragma once

#include <vector>

#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIBonusText.h"
#include "Scenes/PuzzleResult/UIComponents/UIChallengeStar.h"
#include "Scenes/PuzzleResult/UIComponents/UIChallengeText.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {

// Lays out the star challenges' descriptions (or the failure message of a failed stage) and
// keeps the bonus label hidden until the step; either part may be null.
void InitTextAndBonus(UIChallengeText* text,
                      Zavel::Scenes::Common::PuzzleResult::UIComponents::UIBonusText* bonus,
                      bool isStageClear,
                      const std::vector<UIChallengeText::StageChallengeData>& starChallenges,
                      int challengeBonusRate);

// A tap on a star: another star becomes the selection and slides its description in; the
// selected one does nothing.
void SelectTappedStar(UIChallengeText* text, int& selectStarIndex, int clickIndex);

// The pieces both challenge rows' steps are made of. `isSkipAnimation` is the row's own
// flag, read every frame and passed on to the parts that run.

// Lights a star this play cleared with its effect while its description comes in (recoloured
// when a boost cleared it); `text` may be null.
engine::Task LightClearedStar(UIChallengeText* text, UIChallengeStar& star, bool withBoostColour,
                              const bool& isSkipAnimation);

// Shows and starts the bonus label when it has a rate; false when there is none to wait for.
bool StartBonusLabel(Zavel::Scenes::Common::PuzzleResult::UIComponents::UIBonusText* bonus,
                     Zavel::Common::Utility::LoadChecker& counter);

// Selects the first star and shows its description: the end of a step that cleared none.
void ShowFirstChallenge(UIChallengeText* text, int& selectStarIndex);

// Waits until the label's slide, started on `counter`, has ended.
engine::Task WaitBonusLabel(Zavel::Scenes::Common::PuzzleResult::UIComponents::UIBonusText& bonus,
                            const Zavel::Common::Utility::LoadChecker& counter,
                            const bool& isSkipAnimation);

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
