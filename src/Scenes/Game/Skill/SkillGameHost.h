#pragma once

namespace Zavel::Scenes::Game::Skill {

class SkillBlockSorting;

// What a running skill needs of the play around it.
class SkillGameHost {
public:
    virtual ~SkillGameHost() = default;

    virtual SkillBlockSorting& BlockSorting() = 0;
    // The board's blocks and effects draw for a skill movie, or again as usual.
    virtual void SetMovieSkillProperty(bool isMovie) = 0;
    // Lifts the cut-in's fade once the skill's movie can take its place.
    virtual void SetFadeBack() = 0;
    virtual void SetSkillEndMovie() = 0;
    virtual void PlaySkillSE(int charaIndex, int number) = 0;
    virtual void PlaySkillVoiceSeq(int charaIndex) = 0;
};

}  // namespace Zavel::Scenes::Game::Skill
