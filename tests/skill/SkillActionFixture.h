/*
 * Runs a single skill action against a small test board by standing in for everything the skill
 * talks to. The fixture implements the three interfaces that SkillSteps::Create() wants and hands
 * itself over for each, so what the skill reports lands in plain members. Use() turns two JSON
 * records into a parameter and builds the steps, Run() or direct calls on the steps take the
 * action through its phases, and a test then compares board, trace and recorded members. Use()
 * clears none of those records, so a test looping over rows clears what it compares.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Scenes/Game/Skill/SkillActiveInfo.h"
#include "Scenes/Game/Skill/SkillParamUtility.h"
#include "Scenes/Game/Skill/SkillPassiveInfo.h"
#include "Scenes/Game/Skill/SkillSteps.h"
#include "tests/board/BoardFixture.h"

namespace Zavel::Scenes::Game::Skill {

// A skill of one action over the tiny board, its selection and action made from records, the
// skill's and the play's sides written down. By default the skill takes every character block
// as its animation ends.
class SkillActionFixture : public Blocks::BoardFixture,
                           public SkillSelectHost,
                           public SkillActionHost,
                           public SkillActionPlay {
protected:
    static constexpr const char* EveryChara = R"({"blockTarget":"Chara"})";

    // A size table that always draws n.
    static std::string Size(int n) {
        // Size(4) gives {"num":[{"num":4,"prob":1}]}. It is a bare value, to be spliced in after a
        // key such as "changeSize":.
        return R"({"num":[{"num":)" + std::to_string(n) + R"(,"prob":1}]})";
    }

    explicit SkillActionFixture(EGenerator generatorKind = EGenerator::Real)
        : BoardFixture(engine::MakeNullPhysicsDriver(), kSeed, generatorKind) {}

    void Use(SkillAction kind, const std::string& actionJson,
             SkillSelect selectKind = SkillSelect::BlockAll,
             const std::string& selectJson = EveryChara) {
        // Each record is parsed by its own kind, so selectJson has to fit selectKind and
        // actionJson has to fit kind.
        param.Init(100, selectKind,
                   SkillParamUtility::convertFromSelectParam(selectKind, selectJson), kind,
                   SkillParamUtility::convertFromActionParam(kind, actionJson));
        // The new steps are built before the assignment destroys the previous ones. A test that
        // needs two skills at once moves `steps` away before the next Use().
        steps =
            SkillSteps::Create({*this, *this, *this}, param, selectOrder, requireParam, charaInfo);
        // ASSERT_TRUE leaves by a plain return, which is why this helper returns void and cannot
        // hand the steps back.
        ASSERT_TRUE(steps);
    }
    // One use without its movie: the selection's picks as the animation ends, the change, and the
    // end of the move.
    void Run() {
        // No UpdateAction() or SkillAnimationEvent() is called here, so an action that works over
        // time or on animation events needs its own sequence of calls.
        steps->Prepare();
        steps->Select();
        steps->AnimationEnd();
        steps->BeforeEndAction();
        steps->EndAction();
    }
    // Hands the action one block as the selection would, reached by animation target `target`.
    void Pick(Blocks::BlockObject* block,
              int target = SkillSelectReceiver::InvalidAnimationTargetIndex) {
        // Goes straight to the action, so the selection record plays no part and the order of
        // Pick() calls is the order of the picks.
        steps->Action().SelectBlockAction(*board, *block, target);
    }
    // The trace's deleted lists.
    std::vector<std::string> Lists() const {
        std::vector<std::string> lists;
        // copy_if keeps the order of the trace, so tests can tell which list was recorded first.
        std::copy_if(
            trace.begin(), trace.end(), std::back_inserter(lists),
            [](const std::string& row) { return row.find(" list ") != std::string::npos; });
        return lists;
    }
    // Follows the order of the block list, as Sizes() does, so one index means the same block in
    // both while the list is unchanged.
    std::vector<int> Charas() const {
        std::vector<int> charas;
        for (const Blocks::BlockObject* block : board->GetBlockList().List()) {
            charas.push_back(block->CharaIndex());
        }
        return charas;
    }
    std::vector<int> Sizes() const {
        std::vector<int> sizes;
        for (const Blocks::BlockObject* block : board->GetBlockList().List()) {
            sizes.push_back(block->Size());
        }
        return sizes;
    }

    // The skill's side.
    const std::vector<engine::Ref<engine::SceneObject>>& Targets() const override {
        return targets;
    }
    int CharaIndex() const override { return charaIndex; }
    int SceneCardIndex() const override { return sceneCardIndex; }
    engine::SceneObject* AnimationNode() const override { return animationNode; }
    engine::SceneObject* PlayEffect(int number, engine::Vec3) override {
        // Counts into the same map as CreateEffect(), so effects[0] sums the calls of both with
        // number 0.
        ++effects[number];
        return nullptr;
    }
    int BlockLimit() const override { return blockLimit; }
    // `marked` is a set: a block selected twice is held once, and one call with isSelect false
    // removes it.
    void SelectSkillTarget(Blocks::BlockObject& block) override { marked.insert(&block); }
    bool IsMoviePlay() const override { return moviePlay; }
    Effect::EffectObject* CreateEffect(int index, engine::Vec3,
                                       const Blocks::BlockObject* follow) override {
        ++effects[index];
        following += follow ? 1 : 0;
        return nullptr;
    }
    void SelectSkillTarget(Blocks::BlockObject& block, bool isSelect) override {
        if (isSelect) {
            marked.insert(&block);
        } else {
            marked.erase(&block);
        }
    }
    void SetSkillBaseSortingOrder(Blocks::BlockObject& block, GameSortingOrder order) override {
        // Keeps the latest order per block. Setting InvalidOrder overwrites the entry without
        // removing it, so the map's size tells how many blocks were ever given an order.
        orders[&block] = order;
    }

    // The play's side.
    Blocks::BlockManager& Board() override { return *board; }
    void PlaySE(GameSound::SE se) override { sounds.push_back(se); }
    void AddSkillGaugeRate(int skillIndex, float rate) override {
        gaugeRates.emplace_back(skillIndex, rate);
    }
    SkillActiveInfo& ActiveInfo() override { return activeInfo; }
    void SkillActiveInfoChanged() override { spread.push_back(activeInfo.isSkillActive); }
    bool IsSkillActiveUpdateTime() const override { return activeUpdateTime; }
    SkillPassiveInfo& PassiveInfo() override { return passiveInfo; }
    void SkillPassiveInfoChanged() override { ++passiveChanges; }
    void DispPassiveStartEffect(int card, engine::Ref<Effect::EffectObject>&) override {
        // Starts and ends share one list, so their sequence can be checked: {2, true}, {2, false}
        // is one full run on card 2.
        passiveMarks.emplace_back(card, true);
    }
    void DispPassiveEndEffect(int card, engine::Ref<Effect::EffectObject>&) override {
        passiveMarks.emplace_back(card, false);
    }
    void SetSkillTimeAction(bool isSkillTimeAction) override {
        timeAction.push_back(isSkillTimeAction);
    }

    MainSkillParam::SkillGameParam param;
    std::unique_ptr<SkillSteps> steps;
    // Handed to Create() by Use(), so a test sets it beforehand.
    GameSortingOrder selectOrder = GameSortingOrder::InvalidOrder;
    const SkillRequireParam* requireParam = nullptr;
    const GameCharaInfo* charaInfo = nullptr;
    std::vector<engine::Ref<engine::SceneObject>> targets;
    // Neither created nor destroyed here. A derived fixture that needs a node owns it and cleans
    // it up.
    engine::SceneObject* animationNode = nullptr;
    // The defaults describe a character card: character 0 and no scene card. The overrides read
    // these members whenever the skill asks, so a later change is seen by steps already built.
    int charaIndex = 0;
    int sceneCardIndex = -1;
    int blockLimit = 100;
    bool moviePlay = false;
    std::map<int, int> effects;
    int following = 0;
    std::set<const Blocks::BlockObject*> marked;
    std::map<const Blocks::BlockObject*, GameSortingOrder> orders;
    std::vector<GameSound::SE> sounds;
    std::vector<std::pair<int, float>> gaugeRates;
    SkillActiveInfo activeInfo;
    std::vector<bool> spread;
    bool activeUpdateTime = true;
    SkillPassiveInfo passiveInfo;
    int passiveChanges = 0;
    std::vector<std::pair<int, bool>> passiveMarks;
    std::vector<bool> timeAction;
};

}  // namespace Zavel::Scenes::Game::Skill
