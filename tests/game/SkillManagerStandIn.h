/*
 * Replaces the skill manager in game tests with one that writes its calls to a string trace and
 * runs no skill. The trace belongs to the test and can be shared with other recorders, so the
 * order of calls across parts can be compared. Queries are answered from public fields that a test
 * sets directly, and only the two gauge setters change any of them. Ownership queries go through
 * the private owner and find helpers.
 */
#pragma once

#include <string>
#include <vector>

#include "Scenes/Game/Parts/ISkillManager.h"
#include "Scenes/Game/Skill/SkillPassiveInfo.h"

namespace Zavel::Scenes::Game {

// Stands in for the skill manager: a fixed number of skills, each call recorded. Skill i is
// character i's unless `owners` says otherwise; gauges are kept in percent, full at 100.
class SkillManagerStandIn : public ISkillManager {
public:
    // The character (or, with -1, the scene card) a skill belongs to.
    struct Owner {
        // −1 means that the skill has no owner of this kind.
        int charaIndex = -1;
        int sceneCardIndex = -1;
    };

    // The members are built in declaration order, gauges before skillNum, so the size of gauges
    // must come from the parameter, which hides the member of the same name here. The trace is
    // held by reference and must outlive this object.
    SkillManagerStandIn(std::vector<std::string>& trace, int skillNum)
        : gauges(static_cast<std::size_t>(skillNum), 0.0f), trace(trace), skillNum(skillNum) {
        // A test may replace entries afterwards but must keep at least skillNum of them, as the
        // searches read that many through at(), which throws past the end.
        for (int i = 0; i < skillNum; ++i) {
            owners.push_back({i, -1});
        }
    }

    void Init(GameManager&, const GameParam&, const GameCharaInfo&) override {
        trace.push_back("skills.Init");
    }
    void UpdateState(float) override { trace.push_back("skills.UpdateState"); }
    void SetPause(bool pause) override {
        trace.push_back(pause ? "skills.Pause" : "skills.Resume");
    }
    void Final() override { trace.push_back("skills.Final"); }
    int SkillNum() const override { return skillNum; }
    const Skill::SkillManager* PlaySkills() const override { return nullptr; }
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
    // Starting a skill neither empties its gauge nor sets skillMoving; a test that needs either
    // must do it itself.
    void StartSkill(int skillIndex) override {
        trace.push_back("skills.StartSkill " + std::to_string(skillIndex));
    }
    bool IsSkillMove() const override { return skillMoving; }
    void ForceEndSkill() override { trace.push_back("skills.ForceEndSkill"); }
    bool IsCharaSkill(int skillIndex) const override { return owner(skillIndex).charaIndex != -1; }
    int GetCharaIndex(int skillIndex) const override { return owner(skillIndex).charaIndex; }
    int GetSceneCardIndex(int skillIndex) const override {
        return owner(skillIndex).sceneCardIndex;
    }
    int GetCharaSkillIndex(int charaIndex) const override {
        return find([charaIndex](const Owner& o) { return o.charaIndex == charaIndex; });
    }
    int GetSceneCardSkillIndex(int sceneCardIndex) const override {
        return find([sceneCardIndex](const Owner& o) {
            // Character skills also carry a scene card index of −1, so without the first condition
            // a search for −1 would return one of them.
            return o.charaIndex == -1 && o.sceneCardIndex == sceneCardIndex;
        });
    }
    // The trace shows the percentage cut to a whole number, 99.9 as "99", while the gauge keeps
    // the fraction. The call is noted before at() checks the index, so a bad index still leaves
    // its entry.
    void SetGaugeRate(int skillIndex, float percent) override {
        trace.push_back("skills.SetGaugeRate " + std::to_string(skillIndex) + " " +
                        std::to_string(static_cast<int>(percent)));
        gauges.at(static_cast<std::size_t>(skillIndex)) = percent;
    }
    void AddGaugeRate(int skillIndex, float percent) override {
        trace.push_back("skills.AddGaugeRate " + std::to_string(skillIndex) + " " +
                        std::to_string(static_cast<int>(percent)));
        // The sum is not capped: 90 plus 20 is kept as 110, which still counts as full.
        gauges.at(static_cast<std::size_t>(skillIndex)) += percent;
    }
    float GetGaugeRate(int skillIndex) const override {
        return gauges.at(static_cast<std::size_t>(skillIndex));
    }
    bool IsGaugeMax(int skillIndex) const override { return GetGaugeRate(skillIndex) >= 100; }
    // One full gauge is enough; with no skills the answer is false.
    bool CheckLastBonus() const override {
        for (int i = 0; i < skillNum; ++i) {
            if (IsGaugeMax(i)) {
                return true;
            }
        }
        return false;
    }

    // Points at the public member, so a test's later changes to it are seen through a pointer
    // fetched earlier.
    const Skill::SkillPassiveInfo* GetPassiveInfo() const override { return &passiveInfo; }
    bool IsNotUse(int) const override { return false; }
    bool IsAddGauge(int) const override { return addGauge; }
    bool IsAlwaysSkill(int) const override { return false; }

    // The started skill still acts while this holds.
    bool skillMoving = false;
    // One switch for all skills; the index passed to IsAddGauge is ignored.
    bool addGauge = true;
    std::vector<Owner> owners;
    std::vector<float> gauges;
    Skill::SkillPassiveInfo passiveInfo;

private:
    const Owner& owner(int skillIndex) const {
        return owners.at(static_cast<std::size_t>(skillIndex));
    }
    // Returns the lowest matching skill index, or −1 when none matches, so of two skills with the
    // same owner the first wins.
    template <class F>
    int find(F matches) const {
        for (int i = 0; i < skillNum; ++i) {
            if (matches(owner(i))) {
                return i;
            }
        }
        return -1;
    }

    std::vector<std::string>& trace;
    int skillNum;
};

}  // namespace Zavel::Scenes::Game
