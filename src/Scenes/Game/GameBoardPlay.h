#pragma once

#include <vector>

#include "Scenes/Game/Blocks/BlockGeneratorPlay.h"

namespace Zavel::Scenes::Game {

class GameParam;
namespace Skill {
class SkillInfo;
class SkillManager;
}  // namespace Skill

// What the board's generator takes of a play: its mode, characters in order, chests and the
// props' first-fill sizes, and of its skills (when given) each character's chain widening and
// the bombs they make.
Blocks::BlockGeneratorPlay MakeBlockGeneratorPlay(const GameParam& gameParam,
                                                  const Skill::SkillManager* skills = nullptr);
// The bombs of the play's bomb skills, in skill order.
std::vector<Blocks::BlockBombParam> SkillBombs(const Skill::SkillInfo& info);

}  // namespace Zavel::Scenes::Game
