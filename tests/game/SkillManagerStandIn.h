#pragma once

#include <string>
#include <vector>

#include "Scenes/Game/Parts/ISkillManager.h"

namespace Zavel::Scenes::Game {

// Stands in for the skill manager: a fixed number of skills, each call recorded.
class SkillManagerStandIn : public ISkillManager {
public:
    SkillManagerStandIn(std::vector<std::string>& trace, int skillNum)
        : trace(trace), skillNum(skillNum) {}

    void Init(GameManager&, const GameParam&, const GameCharaInfo&) override {
        trace.push_back("skills.Init");
    }
    void UpdateState(float) override { trace.push_back("skills.UpdateState"); }
    void SetPause(bool pause) override {
        trace.push_back(pause ? "skills.Pause" : "skills.Resume");
    }
    void Final() override { trace.push_back("skills.Final"); }
    int SkillNum() const override { return skillNum; }
    void StartAlwaysSkill(int skillIndex, GameManager&, Blocks::BlockManager*) override {
        trace.push_back("skills.StartAlwaysSkill " + std::to_string(skillIndex));
    }
    void AddGaugeDeleteBlock(Blocks::BlockObject&) override {
        trace.push_back("skills.AddGaugeDeleteBlock");
    }
    void AddGaugeChainBlockList(const Blocks::BlockList&) override {
        trace.push_back("skills.AddGaugeChainBlockList");
    }
    void PrepareSkill(int skillIndex) override {
        trace.push_back("skills.PrepareSkill " + std::to_string(skillIndex));
    }
    void StartSkill(int skillIndex) override {
        trace.push_back("skills.StartSkill " + std::to_string(skillIndex));
    }
    bool IsSkillMove() const override { return skillMoving; }
    void ForceEndSkill() override { trace.push_back("skills.ForceEndSkill"); }
    // Skill i is character i's; scene cards follow the characters.
    int GetCharaSkillIndex(int charaIndex) const override {
        return charaIndex >= 0 && charaIndex < skillNum ? charaIndex : -1;
    }
    int GetSceneCardSkillIndex(int) const override { return -1; }
    bool IsNotUse(int) const override { return false; }
    bool IsAlwaysSkill(int) const override { return false; }

    // The started skill still acts while this holds.
    bool skillMoving = false;

private:
    std::vector<std::string>& trace;
    int skillNum;
};

}  // namespace Zavel::Scenes::Game
