/*
 * Runs the last bonus as one coroutine that takes skills from the manager until none is left, then
 * sets the Continue state. Each round selects blocks, pauses, and only then applies the effect to
 * the selected list. lastBonusSkillIndex is the cursor handed back to the manager and also the
 * loop's end mark.
 */
#include "Scenes/Game/State/GameManagerStateLastBonus.h"

#include "Scenes/Game/GameManagerSingle.h"

namespace Zavel::Scenes::Game {

GameManagerStateLastBonus::GameManagerStateLastBonus(GameManagerSingle& manager)
    : GameManagerStateTimed(manager), managerSingle(manager) {}

// The index is reset before the base launches coState, which passes it on as the previous skill. A
// run stopped midway would otherwise leave its last index behind, and the next run would begin
// from there.
void GameManagerStateLastBonus::StartState() {
    lastBonusSkillIndex = -1;
    GameManagerStateTimed::StartState();
}

engine::Task GameManagerStateLastBonus::coState() {
    GameManagerSingle* owner = &managerSingle;
    auto atRest = [owner] { return owner->WaitBlockMove(); };
    co_await engine::WaitUntil{atRest};
    co_await engine::WaitSeconds{waitSecondsLittle};
    managerSingle.StartLastBonus();
    while (true) {
        // The last index goes in and the next one comes out, with -1 for both "none yet" and "none
        // left". If the manager answers 0, then 2, then -1, the body runs for skills 0 and 2.
        lastBonusSkillIndex = managerSingle.GetStartLastBonusSkillIndex(lastBonusSkillIndex);
        if (lastBonusSkillIndex == -1) {
            break;
        }
        // A character skill first turns blocks into its character; a scene card only grows.
        if (std::optional<Blocks::BlockList> changeList =
                managerSingle.SelectChangeLastBonus(lastBonusSkillIndex)) {
            co_await engine::WaitSeconds{waitSecondsLittle};
            managerSingle.ChangeLastBonus(lastBonusSkillIndex, *changeList);
            co_await engine::WaitSeconds{waitSecondsMiddle};
        }
        // Selected after the change above, so the choice is made on the board as it then stands.
        // The same list is kept across the waits for both AddSizeLastBonus and EndLastBonus.
        const Blocks::BlockList selectList =
            managerSingle.SelectAddSizeLastBonus(lastBonusSkillIndex);
        co_await engine::WaitSeconds{waitSecondsLittle};
        managerSingle.AddSizeLastBonus(selectList);
        co_await engine::WaitUntil{atRest};
        co_await engine::WaitSeconds{waitSecondsMiddle};
        managerSingle.EndLastBonus(selectList);
    }
    co_await engine::WaitUntil{atRest};
    co_await engine::WaitSeconds{waitSecondsLong};
    managerSingle.SetState(GameManagerSingle::EState::Continue);
}

}  // namespace Zavel::Scenes::Game
