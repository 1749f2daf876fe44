/*
 * Runs the star list of a cumulative stage: gauges rise from the progress before the run to the
 * progress after it, and newly cleared stars light up in turn. Init computes both progress states
 * and hands the stars their callbacks, then PlayChallengeAnimation plays them. An accepted boost
 * swaps in new challenge data and replays that same task under a touch block, ending in an OK
 * dialog. The star widgets, challengeDataList and the progress entries share one index, so they
 * must be rebuilt together.
 */
#include "Scenes/PuzzleResult/UIComponents/UITotalChallengeList.h"

#include <algorithm>
#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/PuzzleResult/TotalChallengeBoost/UITotalChallengeBoostDialog.h"
#include "Scenes/PuzzleResult/UIComponents/ChallengeStepParts.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {

using Zavel::Common::Master::Data::StageChallengeMaster;
using Zavel::Common::Utility::LoadChecker;
using Zavel::Scenes::Common::PuzzleChallenge::PuzzleChallengeCalculator;
using Zavel::Scenes::PuzzleResult::TotalChallengeBoost::UITotalChallengeBoostDialog;

// Both progress states come from the same calculator; the earlier one is needed just for the
// starting gauges and the starting value, so it stays local, while the current one is kept for the
// animation.
void UITotalChallengeList::Init(bool isStageClear, const StageData& current,
                                const StageData& beforeStageData, int challengeBonusRate,
                                std::optional<BoostData> boostData, AnimationBlocker* blocker) {
    currentStageData = current;
    currentProgressData =
        PuzzleChallengeCalculator::CalculateProgressData(currentStageData, nullptr);
    const ProgressData before =
        PuzzleChallengeCalculator::CalculateProgressData(beforeStageData, nullptr);
    const auto& beforeStars = before.starChallengeDataList;
    challengeBoostData = std::move(boostData);
    animationBlocker = blocker;
    // Reads currentStageData, so it has to follow that assignment, and it must precede the loop
    // because starCount() depends on its list.
    createStarChallengeDataList();

    // The stars hold on to these callbacks, so each one tests the reference before it calls back
    // into the list.
    engine::Ref<UITotalChallengeList> self = this;
    for (std::size_t i = 0; i < starCount(); ++i) {
        // The third argument is true just for a star cleared before this run. A newly cleared one
        // passes false and is lit later by PlayChallengeAnimation.
        const StageChallengeData& challenge = challengeDataList[i];
        // A stage record from before without this star starts its gauge empty.
        const int from = i < beforeStars.size() ? beforeStars[i].Percentage : 0;
        challengeStarList[i]->Init(
            static_cast<int>(i), isStageClear, challenge.isCleard && !challenge.isNewClear, from,
            currentProgressData.starChallengeDataList[i].Percentage,
            [self](int index, float fillAmount) {
                if (self) {
                    self->challengeGaugeUpCallback(index, fillAmount);
                }
            },
            [self](int index) {
                if (self) {
                    self->clickChallengeStarCallback(index);
                }
            });
    }
    InitTextAndBonus(challengeText.Get(), challengeBonus.Get(), isStageClear, challengeDataList,
                     challengeBonusRate);
    if (userCurrentValueText) {
        userCurrentValueText->SetActiveValueText(false);
        // The last star's entry supplies the value from before the run; with no earlier stars the
        // count starts at 0.
        userCurrentValueText->SetScoreText(beforeStars.empty() ? 0 : beforeStars.back().NowValue);
    }
    if (boostButton) {
        boostButton->Owner().SetActive(false);
    }
}

// Keeps just the star challenges that have master data, so an index here is a star's position and
// not its position in challengeList: star, other, star gives indices 0 and 1. A missing list
// yields no stars. Call it again whenever currentStageData changes.
void UITotalChallengeList::createStarChallengeDataList() {
    challengeDataList.clear();
    for (const StageChallengeData& challenge :
         currentStageData.challengeList.value_or(std::vector<StageChallengeData>{})) {
        if (challenge.stageChallengeMaster && challenge.stageChallengeMaster->challengeType ==
                                                  StageChallengeMaster::ChallengeType::star) {
            challengeDataList.push_back(challenge);
        }
    }
}

// Stars, star challenges and their progress entries are one per star; a template or an answer
// with fewer shows only as many as all three have.
std::size_t UITotalChallengeList::starCount() const {
    return std::min({challengeStarList.size(), challengeDataList.size(),
                     currentProgressData.starChallengeDataList.size()});
}

// Turns one star's gauge fill into the running value, since each gauge covers the span from the
// previous star's target to its own. With targets 100 and 300, star 1 at a fill of 0.5 gives (300
// - 100) * 0.5 + 100 = 200. Star 0 counts from 0.
void UITotalChallengeList::challengeGaugeUpCallback(int index, float fillAmount) {
    const auto& stars = currentProgressData.starChallengeDataList;
    if (index < 0 || index >= static_cast<int>(stars.size()) || !userCurrentValueText) {
        return;
    }
    const std::int64_t previousTarget = index > 0 ? stars[index - 1].MaxValue : 0;
    const std::int64_t target = stars[index].MaxValue;
    const float value = static_cast<float>(target - previousTarget) * fillAmount +
                        static_cast<float>(previousTarget);
    userCurrentValueText->SetScoreText(static_cast<std::int64_t>(value));
}

void UITotalChallengeList::clickChallengeStarCallback(int clickIndex) {
    SelectTappedStar(challengeText.Get(), selectStarIndex, clickIndex);
}

// Plays the stars one after another, then moves the text to the next open challenge and waits for
// the bonus label. A skip does not leave the task: the remaining steps still run in their instant
// form, so the end state is complete. The caller's checker is held from start to finish.
engine::Task UITotalChallengeList::PlayChallengeAnimation(LoadChecker* animationChecker,
                                                          bool isChallengeBoost) {
    std::size_t clearedCount = 0;
    int newClearCount = 0;
    // A skip from an earlier play must not carry over, because the boost runs this task a second
    // time.
    isSkipAnimation = false;
    if (animationChecker) {
        animationChecker->LoadStart();
    }
    LoadChecker bonusChecker;
    // The label runs alongside the stars; its own checker lets the end of the task wait for it
    // separately.
    const bool bonusPlays = StartBonusLabel(challengeBonus.Get(), bonusChecker);
    if (userCurrentValueText) {
        userCurrentValueText->SetActiveValueText(true);
    }
    const std::size_t count = starCount();
    for (std::size_t i = 0; i < count; ++i) {
        UITotalChallengeStar* star = challengeStarList[i].Get();
        if (isSkipAnimation) {
            star->FinishGaugeUp();
        } else {
            // A star's task is not started while this object is inactive in the hierarchy.
            while (!Owner().ActiveInHierarchy()) {
                co_await engine::NextFrame();
            }
            LoadChecker counter;
            star->StartTask(star->PlayGaugeUpAnimation(&counter));
            while (!counter.IsFinish()) {
                // Tested on every frame, so a skip that arrives in the middle of a gauge still
                // reaches the star.
                if (isSkipAnimation) {
                    star->SkipAnimation();
                }
                co_await engine::NextFrame();
            }
        }
        // The gauge callback gives a truncated float, so after the last star the exact value
        // replaces it.
        if (i + 1 == count && userCurrentValueText) {
            userCurrentValueText->SetScoreText(
                currentProgressData.starChallengeDataList[star->Index()].NowValue);
        }
        const StageChallengeData& challenge = challengeDataList[i];
        if (challenge.isNewClear) {
            ++newClearCount;
            // The selection follows each new clear, so it rests on the last one when no open star
            // remains.
            selectStarIndex = star->Index();
            if (isSkipAnimation) {
                if (challengeText) {
                    challengeText->ViewChangeText(star->Index());
                }
                star->HideGauge();
                star->SetStarImage(true);
            } else {
                co_await LightClearedStar(challengeText.Get(), *star, isChallengeBoost,
                                          isSkipAnimation);
            }
        }
        // Either flag counts, and a star with both counts once.
        if (challenge.isNewClear || challenge.isCleard) {
            ++clearedCount;
        }
    }
    // The count doubles as an index, which relies on cleared stars coming before open ones: with
    // three stars and one cleared, the text moves to index 1.
    if (clearedCount < challengeStarList.size()) {
        // The first star not yet reached.
        selectStarIndex = static_cast<int>(clearedCount);
        if (challengeText && isSkipAnimation) {
            challengeText->ViewChangeText(selectStarIndex);
        } else if (challengeText) {
            LoadChecker counter;
            challengeText->StartTask(challengeText->ChangeTextAnimation(selectStarIndex, &counter));
            while (!counter.IsFinish()) {
                if (isSkipAnimation) {
                    challengeText->SkipAnimation();
                }
                co_await engine::NextFrame();
            }
        }
    } else if (newClearCount == 0) {
        // Every star was cleared before this run, so nothing above has moved the text or the
        // selection.
        ShowFirstChallenge(challengeText.Get(), selectStarIndex);
    }
    // challengeBonus is dereferenced only when StartBonusLabel reported that it plays.
    if (bonusPlays) {
        co_await WaitBonusLabel(*challengeBonus, bonusChecker, isSkipAnimation);
    }
    if (animationChecker) {
        animationChecker->LoadFinish();
    }
}

void UITotalChallengeList::TryActiveTotalChallengeBoostButton() {
    if (!boostButton) {
        return;
    }
    boostButton->Owner().SetActive(challengeBoostData.has_value());
    engine::Ref<UITotalChallengeList> self = this;
    // A tap from the button has no sequence to resume, hence the null callback, which the later
    // steps test for.
    boostButton->SetOnClickAction([self] {
        if (self) {
            self->OpenChallengeBoostDialog(nullptr);
        }
    });
}

void UITotalChallengeList::OpenChallengeBoostDialog(std::function<void()> finishCallback) {
    if (!challengeBoostData) {
        // Nothing to offer: the sequence goes on as after a cancel.
        if (finishCallback) {
            finishCallback();
        }
        return;
    }
    engine::Ref<UITotalChallengeList> self = this;
    // finishCallback goes in twice: inside the boost handler, where it waits for the replay and
    // its OK dialog, and directly as the dialog's last argument.
    UITotalChallengeBoostDialog::Open(
        currentStageData, challengeDataList, *challengeBoostData,
        [self, finishCallback](const std::vector<StageChallengeData>& newChallengeDataList) {
            if (self) {
                self->clickBoostCallback(newChallengeDataList, finishCallback);
            }
        },
        finishCallback);
}

void UITotalChallengeList::clickBoostCallback(
    const std::vector<StageChallengeData>& newChallengeDataList,
    std::function<void()> finishCallback) {
    if (boostButton) {
        boostButton->Owner().SetActive(false);
    }
    // The new data must be in place before the replay starts, as PlayChallengeAnimation reads the
    // lists and gauge targets set here.
    initChallengeBoost(newChallengeDataList);
    StartTask(playBoostAnimation(std::move(finishCallback)));
}

void UITotalChallengeList::initChallengeBoost(
    const std::vector<StageChallengeData>& newChallengeDataList) {
    // Searches the list from before the boost, so it must run ahead of
    // createStarChallengeDataList(). Cleared flags of true, false, false select index 1; with no
    // open star the selection falls back to 0.
    const auto open = std::find_if(challengeDataList.begin(), challengeDataList.end(),
                                   [](const StageChallengeData& c) { return !c.isCleard; });
    const int select =
        open == challengeDataList.end() ? 0 : static_cast<int>(open - challengeDataList.begin());
    currentStageData.challengeList = newChallengeDataList;
    // Refreshes currentProgressData from the boosted list; the star count and the percentages
    // given to InitBoost below depend on it.
    PuzzleChallengeCalculator::CalculateProgressData(currentProgressData, currentStageData,
                                                     nullptr);
    createStarChallengeDataList();
    for (std::size_t i = 0; i < starCount(); ++i) {
        challengeStarList[i]->InitBoost(currentProgressData.starChallengeDataList[i].Percentage);
    }
    selectStarIndex = select;
    if (challengeText) {
        challengeText->ViewChangeText(select);
    }
}

engine::Task UITotalChallengeList::playBoostAnimation(std::function<void()> finishCallback) {
    if (animationBlocker) {
        animationBlocker->SetEnableTouchBlock(true);
    }
    // Lives in this task's frame across the await, so the pointer passed on stays valid for the
    // whole replay.
    LoadChecker counter;
    co_await PlayChallengeAnimation(&counter, true);
    // The block is lifted before the OK dialog opens, since that dialog waits for a tap.
    if (animationBlocker) {
        animationBlocker->SetEnableTouchBlock(false);
    }
    finishBoostAnimation(std::move(finishCallback));
}

// The callback is held until the dialog reports back, and may be empty when the boost began from
// the button.
void UITotalChallengeList::finishBoostAnimation(std::function<void()> closeCallback) {
    Zavel::Common::Dialog::SystemDialog::CreateOkDialogFromMessageMasterId(
        "G_puzzleResult_cBonusBoost_003", [closeCallback = std::move(closeCallback)] {
            if (closeCallback) {
                closeCallback();
            }
        });
}

void UITotalChallengeList::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    for (auto& star : challengeStarList) {
        star = map.Remap(star);
    }
    challengeText = map.Remap(challengeText);
    userCurrentValueText = map.Remap(userCurrentValueText);
    challengeBonus = map.Remap(challengeBonus);
    boostButton = map.Remap(boostButton);
    // Drops the challenge data copied from the source, so starCount() is 0 and no star is played
    // until the clone gets its own Init.
    challengeDataList.clear();
}

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
