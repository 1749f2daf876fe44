#pragma once

#include <memory>
#include <vector>

#include "Scenes/Game/Parts/ISkillManager.h"
#include "Scenes/Game/Skill/SkillActionPlay.h"
#include "Scenes/Game/Skill/SkillBlockSorting.h"
#include "Scenes/Game/Skill/SkillGameHost.h"
#include "Scenes/Game/Skill/SkillInfo.h"
#include "Scenes/Game/Skill/SkillManager.h"
#include "Scenes/Game/Skill/SkillPlayAssets.h"
#include "engine/core/component.h"

namespace Zavel::Scenes::Game {

class GameSkillGaugeParam;
namespace Skill {
class SkillMainProc;
}

// The play's skills as the game manager reaches them: builds the skill list from the deck (the
// characters with a skill, then the scene cards), one skill object per entry with its selection
// and action, and joins the skills to the play: the board, the HUD's card bars, the sounds, the
// record and the rules a running skill changes.
class SkillPart : public engine::Component,
                  public ISkillManager,
                  public Skill::SkillGameHost,
                  public Skill::SkillActionPlay,
                  public Skill::SkillBlockSorting {
public:
    SkillPart() = default;
    // A copy of the template carries its tuning; the skills are built by Init.
    SkillPart(const SkillPart& other)
        : engine::Component(other), gaugeParam(other.gaugeParam), blockLimit(other.blockLimit) {}

    // The gauge tuning outlives the play; `blockLimit` is the most blocks the board holds.
    void SetTuning(const GameSkillGaugeParam* gaugeParam, int blockLimit);
    // The skill list of a play: the characters' skills in character order, then the scene cards'.
    static Skill::SkillInfo MakeSkillInfo(const GameParam& gameParam);

    const Skill::SkillManager& Skills() const { return skills; }
    Skill::SkillMainProc& SkillObject(int skillIndex) const;
    int BlockLimit() const { return blockLimit; }

    // ISkillManager. Throws std::runtime_error for a skill whose action has no implementation.
    void Init(GameManager& manager, const GameParam& gameParam,
              const GameCharaInfo& charaInfo) override;
    void UpdateState(float dt) override { skills.UpdateState(dt); }
    void SetPause(bool pause) override { skills.SetPause(pause); }
    void Final() override { skills.Final(); }
    int SkillNum() const override { return skills.SkillNum(); }
    void StartAlwaysSkill(int skillIndex, GameManager& manager,
                          Blocks::BlockManager* blockManager) override;
    void AddGaugeDeleteBlock(Blocks::BlockObject& block) override;
    void AddGaugeChainBlockList(const Blocks::BlockList& deleteList) override;
    void PrepareSkill(int skillIndex) override;
    void StartSkill(int skillIndex) override;
    bool IsSkillMove() const override { return skills.IsSkillMove(); }
    void ForceEndSkill() override { skills.ForceEndSkill(); }
    int GetCharaSkillIndex(int charaIndex) const override {
        return skills.GetCharaSkillIndex(charaIndex);
    }
    int GetSceneCardSkillIndex(int sceneCardIndex) const override {
        return skills.GetSceneCardSkillIndex(sceneCardIndex);
    }
    bool IsCharaSkill(int skillIndex) const override { return skills.IsCharaSkill(skillIndex); }
    int GetCharaIndex(int skillIndex) const override { return skills.GetCharaIndex(skillIndex); }
    int GetSceneCardIndex(int skillIndex) const override {
        return skills.GetSceneCardIndex(skillIndex);
    }
    // The HUD's bars follow every change of a gauge.
    void SetGaugeRate(int skillIndex, float percent) override {
        skills.SetGaugeRate(skillIndex, percent);
        refreshGauges();
    }
    void AddGaugeRate(int skillIndex, float percent) override {
        skills.AddGaugeRate(skillIndex, percent);
        refreshGauges();
    }
    float GetGaugeRate(int skillIndex) const override { return skills.GetGaugeRate(skillIndex); }
    bool IsGaugeMax(int skillIndex) const override { return skills.IsGaugeMax(skillIndex); }
    bool CheckLastBonus() const override { return skills.CheckLastBonus(); }
    const Skill::SkillPassiveInfo* GetPassiveInfo() const override { return &skills.PassiveInfo(); }
    bool IsNotUse(int skillIndex) const override { return skills.IsNotUse(skillIndex); }
    bool IsAddGauge(int skillIndex) const override { return skills.IsAddGauge(skillIndex); }
    bool IsAlwaysSkill(int sceneCardIndex) const override {
        return skills.IsAlwaysSkill(sceneCardIndex);
    }
    const Skill::SkillManager* PlaySkills() const override { return &skills; }
    const Skill::SkillInfo* GetSkillInfo() const override { return &info; }

    // SkillGameHost.
    Skill::SkillBlockSorting& BlockSorting() override { return *this; }
    void SetMovieSkillProperty(bool isMovie) override;
    void SetFadeBack() override;
    void SetSkillEndMovie() override;
    void PlaySkillSE(int charaIndex, int number) override;
    void PlaySkillVoiceSeq(int charaIndex) override;
    void ChangeBlocksSkillBaseSortingOrder(int order) override;

    // SkillActionPlay.
    Blocks::BlockManager& Board() override;
    void PlaySE(GameSound::SE se) override;
    void AddSkillGaugeRate(int skillIndex, float rate) override;
    Skill::SkillActiveInfo& ActiveInfo() override { return skills.ActiveInfo(); }
    void SkillActiveInfoChanged() override;
    bool IsSkillActiveUpdateTime() const override { return !skills.IsSkillMove(); }
    Skill::SkillPassiveInfo& PassiveInfo() override { return skills.PassiveInfo(); }
    void SkillPassiveInfoChanged() override;
    void DispPassiveStartEffect(int sceneCardIndex,
                                engine::Ref<Effect::EffectObject>& effectActive) override;
    void DispPassiveEndEffect(int sceneCardIndex,
                              engine::Ref<Effect::EffectObject>& effectActive) override;
    void SetSkillTimeAction(bool isSkillTimeAction) override;

private:
    // Every skill without an animation from the deck gets its card's (or its selection's shared)
    // animation and movies from the skill content.
    void loadAnimations();
    void makeSkillObject(int index, const Skill::SkillInfo::Param& param,
                         const GameParam& gameParam, const GameCharaInfo& charaInfo);
    // Every bar shows its skill's gauge; a gauge full this frame enables its button once, with
    // the charge sound (and the character's voice).
    void refreshGauges();

    const GameSkillGaugeParam* gaugeParam = nullptr;
    int blockLimit = 0;
    GameManager* manager = nullptr;
    Skill::SkillInfo info;
    Skill::SkillManager skills;
    std::vector<engine::Ref<Skill::SkillMainProc>> skillObjects;
    engine::Ref<engine::SceneObject> movieTemplate;
    std::unique_ptr<Skill::SkillPlayAssets> assets;
};

}  // namespace Zavel::Scenes::Game
