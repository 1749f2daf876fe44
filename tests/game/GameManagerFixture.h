#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Scenes/Game/Blocks/BlockEffectManager.h"
#include "Scenes/Game/Blocks/BlockEffectTemplates.h"
#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BoardTuning.h"
#include "Scenes/Game/GameEffectManager.h"
#include "Scenes/Game/GameFeverParam.h"
#include "Scenes/Game/GameManager.h"
#include "Scenes/Game/GameScoreManager.h"
#include "Scenes/Game/PlaySeed.h"
#include "engine/physics/point_effector_2d.h"
#include "engine/storage/app_paths.h"
#include "tests/game/GameCoinManagerStandIn.h"
#include "tests/game/GameInputStandIn.h"
#include "tests/game/GameRecordStandIn.h"
#include "tests/game/GameSceneFixture.h"
#include "tests/game/GameSoundStandIn.h"
#include "tests/game/ScoreTuning.h"
#include "tests/game/SkillManagerStandIn.h"
#include "tests/game/TutorialAdviceStandIn.h"
#include "tests/game/UIManagerStandIn.h"

namespace Zavel::Scenes::Game {

// The Game scene with a manager of type M made from a template that carries the real board (the
// shipped board tuning), effects, score, fever tuning and field force, and recording stand-ins
// for the HUD, skills, input, coins, sound, record and tutorial advices, all writing to one
// trace.
template <class M>
class GameManagerFixture : public GameSceneFixture {
protected:
    static constexpr float kDt = 1.0f / 60.0f;
    static constexpr std::uint64_t kSeed = 20261227;

    GameManagerFixture() {
        // Without a seed the play draws from the clock's, and a board could lack a chain.
        PlaySeed::Set(kSeed);
        managerParam.comboMax = 99;
        managerParam.comboLimitTime = {5};
        managerParam.forceMagnitude = -3;
        managerParam.firstReplenishForceMagnitude = -9;
        feverParam.feverPointMaxs = {100};
        feverParam.feverPointChains = {0, 0, 30};
        feverParam.feverPointSizes = {0};
        RegisterManagerTemplate([this](engine::SceneObject& parent) { return build(parent); });
    }

    // Runs on the new manager before the scene hands it the play.
    virtual void prepare(M& /*manager*/) {}

    M* Manager() { return Scene() ? dynamic_cast<M*>(Scene()->GetGameManager()) : nullptr; }
    // The rows that start with one of the prefixes, in order.
    static std::vector<std::string> Only(const std::vector<std::string>& rows,
                                         const std::vector<std::string>& prefixes) {
        std::vector<std::string> kept;
        for (const std::string& row : rows) {
            for (const std::string& prefix : prefixes) {
                if (row.rfind(prefix, 0) == 0) {
                    kept.push_back(row);
                    break;
                }
            }
        }
        return kept;
    }

    std::vector<std::string> trace;
    UIManagerStandIn ui{trace};
    SkillManagerStandIn skills{trace, 3};
    GameInputStandIn input{trace};
    GameCoinManagerStandIn coins{trace};
    GameSoundStandIn sound{trace};
    GameRecordStandIn record{trace};
    TutorialAdviceStandIn tutorial{trace};
    GameManagerParam managerParam;
    GameFeverParam feverParam;
    GameScoreParam scoreParam = ScoreTuning::Make();
    Blocks::BoardTuning boardTuning =
        Blocks::BoardTuning::Load(engine::AppPaths::ContentDirectory() / "board");
    engine::PointEffector2D* fieldEffector = nullptr;
    Blocks::BlockManager* board = nullptr;

private:
    engine::SceneObject* build(engine::SceneObject& parent) {
        auto* root = engine::SceneObject::Create("GameManagerSingle", &parent);
        auto* manager = root->AddComponent<M>();
        auto* boardObject = engine::SceneObject::Create("BlockManager", root);
        board = boardObject->AddComponent<Blocks::BlockManager>();
        auto* blockEffects = engine::SceneObject::Create("BlockEffectManager", root)
                                 ->AddComponent<Blocks::BlockEffectManager>();
        blockEffects->SetTemplates(Blocks::BlockEffectTemplates::Make({}, &blockEffects->Owner()));
        auto* effects =
            engine::SceneObject::Create("EffectManager", root)->AddComponent<GameEffectManager>();
        auto* score = root->AddComponent<GameScoreManager>();
        score->SetScoreParam(scoreParam);
        fieldEffector = engine::SceneObject::Create("FieldEffector", root)
                            ->AddComponent<engine::PointEffector2D>();
        GameManager::Parts parts;
        parts.managerParam = &managerParam;
        parts.feverParam = &feverParam;
        parts.fieldEffector = fieldEffector;
        parts.blockManager = board;
        parts.boardTuning = &boardTuning;
        parts.blockEffectManager = blockEffects;
        parts.effectManager = effects;
        parts.scoreManager = score;
        parts.uiManager = &ui;
        parts.skillManager = &skills;
        parts.gameInput = &input;
        parts.coinManager = &coins;
        parts.gameSound = &sound;
        parts.gameRecord = &record;
        parts.tutorialAdvice = &tutorial;
        manager->SetParts(parts);
        prepare(*manager);
        return root;
    }
};

}  // namespace Zavel::Scenes::Game
