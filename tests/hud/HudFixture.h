/*
 * Supplies what the HUD tests share: builders for the parameter objects a HUD needs and a fixture
 * that runs a headless engine. StandardUIParam collects the template names and dialog records,
 * PlayOf or StagePlay wraps them in a GameParam, and HudFixture::Build creates a UIManager and
 * initialises it with that play. The fixture notes which root objects exist when its constructor
 * ends, and Reset destroys the rest, so one test can build several HUDs in turn. Object, Shown and
 * Digits read the result by path.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/AppTemplates.h"
#include "Common/Master/Data/StageChallengeMaster.h"
#include "Common/Master/Data/StageMaster.h"
#include "Common/Master/MasterManager.h"
#include "Scenes/Game/GameCharaParam.h"
#include "Scenes/Game/GameMission.h"
#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/GameSceneCardParam.h"
#include "Scenes/Game/GameStageInfo.h"
#include "Scenes/Game/UI/HudTemplates.h"
#include "Scenes/Game/UI/Pause/CharaPuzzlePauseDialogParam.h"
#include "Scenes/Game/UI/Pause/PauseDialogParam.h"
#include "Scenes/Game/UI/UIManager.h"
#include "Scenes/Game/UI/UIParam.h"
#include "Scenes/SceneBase.h"
#include "Scenes/SceneBuildIndex.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/testing/harness.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace Zavel::TestSupport::Hud {

using Scenes::Game::GameParam;
using Mode = GameParam::EMode;

// Gives table tests a readable trace. The switch has no default, so a compiler can warn when a
// mode is added but not named here.
inline const char* ModeName(Mode mode) {
    switch (mode) {
        case Mode::Mission:
            return "Mission";
        case Mode::Boss:
            return "Boss";
        case Mode::Multi:
            return "Multi";
        case Mode::CharaPuzzle:
            return "CharaPuzzle";
        case Mode::Introduction:
            return "Introduction";
    }
    // Reached only by a value outside the listed modes.
    return "?";
}

// Holds the same five modes as ModeName; a new mode has to be added to both by hand.
inline constexpr Mode AllModes[] = {Mode::Mission, Mode::Boss, Mode::Multi, Mode::CharaPuzzle,
                                    Mode::Introduction};

// Used both to make the character picture and as the expected pixel in the drawing test, so the
// two can't drift apart.
inline constexpr engine::Color CharaPictureColor{0.9f, 0.3f, 0.1f, 1};

// A flat picture of one colour.
inline std::shared_ptr<engine::Texture> FlatTexture(engine::Color color) {
    // Four bytes a pixel, so 4 by 4 pixels are 64 bytes and the loop steps by 4.
    auto texture = std::make_shared<engine::Texture>(4, 4);
    std::vector<std::uint8_t>& pixels = texture->MutablePixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Adding a half rounds to the nearest byte: 0.1 gives 25.5 and so 26, where plain
        // truncation would give 25. Components must lie within 0 to 1 to fit a byte.
        pixels[i] = static_cast<std::uint8_t>(color.r * 255 + 0.5f);
        pixels[i + 1] = static_cast<std::uint8_t>(color.g * 255 + 0.5f);
        pixels[i + 2] = static_cast<std::uint8_t>(color.b * 255 + 0.5f);
        // The picture is opaque whatever alpha the colour carries.
        pixels[i + 3] = 255;
    }
    return texture;
}
inline engine::SpritePtr FlatSprite(engine::Color color) {
    return engine::CreateSprite(FlatTexture(color), {0, 0, 4, 4}, {0.5f, 0.5f}, 100, "flat");
}

// Differs from CharaPictureColor, so the stage pause picture can be told from the character pause
// picture.
inline constexpr engine::Color SilhouetteColor{0.15f, 0.1f, 0.35f, 1};

// The stage pause dialog's record: a score clear condition and one star challenge per
// condition given.
inline std::shared_ptr<const Scenes::Game::UI::Pause::PauseDialogParam> StagePauseParam(
    bool isBossStage = false,
    const std::vector<Zavel::Common::Master::Data::StageChallengeMaster::ConditionType>& stars = {
        Zavel::Common::Master::Data::StageChallengeMaster::ConditionType::score,
        Zavel::Common::Master::Data::StageChallengeMaster::ConditionType::combo}) {
    using Master = Zavel::Common::Master::Data::StageChallengeMaster;
    Scenes::Game::UI::Pause::PauseDialogParam::StageChallengeData main;
    // A boss stage gets a boss condition in place of the score one. It stays in `main`, apart from
    // the stars.
    main.stageChallengeMaster.emplace().conditionType =
        isBossStage ? Master::ConditionType::boss : Master::ConditionType::score;
    std::vector<Scenes::Game::UI::Pause::PauseDialogParam::StageChallengeData> starData;
    for (auto c : stars) {
        // The reference points into `starData` and may dangle once the next element is added, so
        // it must not outlive this turn of the loop.
        auto& m = starData.emplace_back().stageChallengeMaster.emplace();
        m.conditionType = c;
        m.challengeType = Master::ChallengeType::star;
    }
    auto param = std::make_shared<Scenes::Game::UI::Pause::PauseDialogParam>();
    param->Init("G_test_stagemap", "G_test_stage", isBossStage, FlatSprite(SilhouetteColor), main,
                starData);
    return param;
}

// A room of the given members, in room order, with the project's templates.
inline Scenes::Game::UI::MultiParam RoomParam(
    std::vector<Scenes::Game::UI::MultiParam::MultiPlayer> members,
    engine::SpritePtr bigBlockSprite) {
    namespace T = Scenes::Game::UI::HudTemplates;
    // The map sorts by user number and would lose the room order, so the order travels in its own
    // list: members 7 and 3 give the order 7, 3 although the map runs 3, 7.
    std::map<int, Scenes::Game::UI::MultiParam::MultiPlayer> players;
    std::vector<int> order;
    for (auto& member : members) {
        // The number is read before the member is moved away. User numbers must be unique: for a
        // repeated one the map keeps the first player, but the order list would name the number
        // twice.
        order.push_back(member.UserNo());
        players.emplace(member.UserNo(), std::move(member));
    }
    Scenes::Game::UI::MultiParam multi;
    multi.Init(std::string(T::MultiStartCanvas), std::string(T::BigBlockAlertCanvas),
               std::move(bigBlockSprite), std::move(players), std::move(order));
    return multi;
}

// The HUD's parameters with the project's templates and the given theme colour.
inline std::shared_ptr<Scenes::Game::UI::UIParam> StandardUIParam(
    engine::SceneObject* coinIcon = nullptr, engine::Color main = {0.2f, 0.6f, 0.3f, 1},
    int supportCharaIndex = -1,
    std::shared_ptr<const Scenes::Game::UI::Pause::PauseDialogParam> stagePause = StagePauseParam(),
    Scenes::Game::UI::MultiParam multi = RoomParam({}, {})) {
    namespace T = Scenes::Game::UI::HudTemplates;
    // Both pause records are filled in whatever the mode, so one parameter object serves stage and
    // character plays. Default arguments are evaluated at each call, so a caller who passes no
    // stage record gets a fresh one.
    auto charaPause = std::make_shared<Scenes::Game::UI::Pause::CharaPuzzlePauseDialogParam>();
    charaPause->Init(FlatSprite(CharaPictureColor));
    Scenes::Game::UI::SingleParam single;
    single.Init(supportCharaIndex, std::move(stagePause), charaPause);
    auto param = std::make_shared<Scenes::Game::UI::UIParam>();
    // The nine template names are told apart by position alone, so their order must not change.
    param->Init({std::string(T::GameCanvas), std::string(T::CountdownCanvas),
                 std::string(T::LastBonusCanvas), std::string(T::FadeMovieCanvas),
                 std::string(T::FadeSkillCanvas), std::string(T::FadePauseCanvas),
                 std::string(T::PauseDialog), std::string(T::PauseDialogChara),
                 std::string(T::ContinueDialog)},
                coinIcon, nullptr, nullptr, single, multi, main, engine::Color::White());
    return param;
}

// A play of the mode: its stage's challenges decide it, as the game scene's do.
inline GameParam PlayOf(Mode mode, GameParam::UIParamPtr ui,
                        std::vector<Scenes::Game::GameCharaParam> charas = {},
                        std::vector<Scenes::Game::GameSceneCardParam> scenes = {}) {
    using Condition = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;
    GameParam param;
    // A multiplayer play goes through its own Init, without a stage, so it leaves before any
    // challenge is put together.
    if (mode == Mode::Multi) {
        param.MultiInit(60, nullptr, {}, nullptr, std::move(charas), {}, std::move(scenes), ui,
                        nullptr, nullptr, nullptr);
        return param;
    }
    // Stays empty for CharaPuzzle. Init is never told the mode, so the missing stage is what marks
    // that play.
    std::optional<Scenes::Game::GameStageInfo> stage;
    if (mode != Mode::CharaPuzzle) {
        // The first entry is the clear condition and the rest are star challenges: Mission has
        // score with combo as its star, Boss starts with a boss condition, and Introduction has
        // score alone with no star.
        std::vector<Condition> conditions = {Condition::score, Condition::combo};
        if (mode == Mode::Boss) {
            conditions = {Condition::boss, Condition::score};
        } else if (mode == Mode::Introduction) {
            conditions = {Condition::score};
        }
        Scenes::Game::GameStageInfo::StageData data;
        // The list is optional and must be created before the loop can add to it.
        data.challengeList.emplace();
        for (Condition c : conditions) {
            data.challengeList->emplace_back().stageChallengeMaster.emplace().conditionType = c;
        }
        stage.emplace();
        stage->Init(data, "map1", "map", "stage1", "stage", false, false);
    }
    param.Init(60, stage, {}, std::nullopt, nullptr, {}, nullptr, {}, std::move(charas),
               std::move(scenes), std::nullopt, ui, nullptr, nullptr);
    return param;
}

// A stage play with a live mission per challenge, the clear challenge first; the tests move
// the missions with GameMission::Update.
inline GameParam StagePlay(
    GameParam::UIParamPtr ui,
    const std::vector<Zavel::Common::Master::Data::StageChallengeMaster::ConditionType>& conditions,
    std::vector<std::shared_ptr<Scenes::Game::GameMission>>& missions,
    Zavel::Common::Master::Data::StageMaster::StageType stageType =
        Zavel::Common::Master::Data::StageMaster::StageType::normal) {
    Scenes::Game::GameStageInfo::StageData data;
    // Unlike PlayOf, this fills in the stage's master record, because the type is the caller's
    // choice.
    data.stageMaster.emplace().stageType = stageType;
    data.challengeList.emplace();
    // An output list: what the caller had in it is dropped, and afterwards entry i is the mission
    // of condition i.
    missions.clear();
    for (auto c : conditions) {
        auto& challenge = data.challengeList->emplace_back();
        challenge.stageChallengeMaster.emplace().conditionType = c;
        // The same shared mission goes to the play and stays with the test, which is how a later
        // Update reaches the HUD.
        missions.push_back(std::make_shared<Scenes::Game::GameMission>());
        // The condition has to be set on the challenge first, since the mission is initialised
        // from it.
        missions.back()->Init(challenge, false);
    }
    Scenes::Game::GameStageInfo stage;
    stage.Init(data, "map1", "map", "stage1", "stage", false, false);
    GameParam param;
    param.Init(60, stage, {}, std::nullopt, nullptr, {}, nullptr, missions, {}, {}, std::nullopt,
               std::move(ui), nullptr, nullptr);
    return param;
}

// A first scene that builds nothing of its own.
class BareScene : public Scenes::SceneBase {
public:
    // Being a coroutine that returns at once, it finishes loading without waiting for anything.
    engine::Task LoadResources(std::shared_ptr<Scenes::SceneDataPack>) override { co_return; }
    void Initialize(std::shared_ptr<Scenes::SceneDataPack>) override {}
};

// A headless runtime with the reference screen, a main camera and the HUD's templates. With
// the app booted, popups have their canvas and taps reach them as in the game.
struct HudFixture : ::testing::Test {
    explicit HudFixture(bool withApp = false) {
        // Comes first so that whatever is created below, the booted app included, already meets
        // the 640 by 1136 screen.
        engine::Screen::SetSize(640, 1136);
        if (withApp) {
            App::AppTemplates::Register(h.GetRuntime().Templates());
            // Puts the empty scene in the place of the splash scene, so that booting starts
            // nothing that could disturb a test. Templates and scenes both have to be registered
            // before Boot.
            h.GetRuntime().Scenes().Register(
                static_cast<int>(Scenes::SceneBuildIndex::Splash), "Splash",
                [] { engine::SceneObject::Create("BareScene")->AddComponent<BareScene>(); });
            h.Boot();
            h.StepFrames(1);
        } else {
            // Touches reach the UI and canvases lay out in the input phase, as in the app.
            engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
            // Without the app the HUD's templates are registered on their own, which leaves no
            // popup canvas; tests of popups must pass true.
            Scenes::Game::UI::HudTemplates::Register(h.GetRuntime().Templates());
        }
        auto* eye = engine::SceneObject::Create("Main Camera");
        eye->GetTransform().SetPosition({0, 0, -10});
        camera = eye->AddComponent<engine::Camera>();
        // Half the screen height at 100 pixels a unit: 1136 / 2 / 100 = 5.68.
        camera->SetOrthographicSize(5.68f);
        camera->SetTaggedMain(true);
        Zavel::Common::Json::OrderedMap<std::string, std::string> texts;
        texts.Set("G_Cstage_Pause_0001", "ポーズ中");
        texts.Set("G_Cstage_Pause_0002", "スコア {0}");
        texts.Set("G_Cstage_Setup_0001", "目標");
        texts.Set("G_Cstage_Stagename_0001", "キャラクターステージ");
        texts.Set("G_stage_challenge_0001", "スコア{0}以上");
        texts.Set("G_stage_challenge_0006", "コインを{0}枚集める");
        texts.Set("G_stage_challenge_0013", "{0}コンボ以上");
        texts.Set("G_test_stagemap", "テストマップ");
        texts.Set("G_test_stage", "ステージ1");
        // The master manager is one shared instance, so texts merged here outlast the fixture. A
        // derived fixture can replace some by merging again in its own constructor, which runs
        // after this one.
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(texts);
        // Must stay the last step: a root created after this snapshot, such as a camera moved
        // below it, would be destroyed by the first Reset.
        const auto roots = engine::SceneObject::LoadedRoots();
        kept.assign(roots.begin(), roots.end());
    }

    Scenes::Game::UI::UIManager& Build(Mode mode, std::function<void()> callback = {},
                                       GameParam::UIParamPtr ui = nullptr) {
        // A null `ui` means the standard parameters, built anew for this HUD.
        return Build(PlayOf(mode, ui ? ui : StandardUIParam()), std::move(callback));
    }
    Scenes::Game::UI::UIManager& Build(GameParam playValue, std::function<void()> callback = {}) {
        // The play is stored in the fixture before Init sees it, so it lives as long as the
        // fixture whatever the caller does with its own.
        play = std::move(playValue);
        // Adds a manager without removing an earlier one. Call Reset between two builds, or paths
        // may lead to the old HUD's objects.
        hud = engine::SceneObject::Create("UIManager")->AddComponent<Scenes::Game::UI::UIManager>();
        hud->Init(play, std::move(callback));
        return *hud;
    }

    // Destroys the HUD's objects, so that a table test builds the next mode afresh.
    void Reset() {
        // After this `hud` and the references Build returned point to a destroyed object and must
        // not be used until the next Build.
        for (engine::SceneObject* root : engine::SceneObject::LoadedRoots()) {
            if (std::find(kept.begin(), kept.end(), root) == kept.end()) {
                engine::SceneObject::Destroy(root);
            }
        }
        h.StepFrames(1);
    }

    // The first part of the path names a root and the rest is looked up below it:
    // "GameCanvas/Game/Bg" asks the root GameCanvas for "Game/Bg". Roots may share a name, so a
    // failed lookup moves on to the next root.
    static engine::SceneObject* Object(std::string_view path) {
        for (engine::SceneObject* root : engine::SceneObject::LoadedRoots()) {
            // The slash keeps a root whose name merely begins the same way from matching.
            const std::string prefix = root->Name() + "/";
            if (path == root->Name()) {
                return root;
            }
            if (path.starts_with(prefix)) {
                if (engine::SceneObject* o = root->Find(path.substr(prefix.size()))) {
                    return o;
                }
            }
        }
        // Records a failure but doesn't stop the test, so a caller that uses the result directly
        // goes on with null.
        ADD_FAILURE() << "no object " << path;
        return nullptr;
    }
    static bool Shown(std::string_view path) {
        // A missing object counts as hidden but has already been reported as a failure, so a
        // mistyped path can't make an EXPECT_FALSE pass.
        engine::SceneObject* o = Object(path);
        return o && o->ActiveInHierarchy();
    }
    // The number a text digit row shows, highest place first.
    static std::string Digits(std::string_view path) {
        std::string shown;
        engine::SceneObject* row = Object(path);
        // Child 0 is the lowest place, so the loop runs backwards: children "5", "2" and an
        // inactive third read "25". A missing row gives an empty string.
        for (std::size_t p = row ? row->ChildCount() : 0; p-- > 0;) {
            engine::SceneObject* place = row->Child(p);
            // Looks at the place's own switch, so unused places are left out while a row under a
            // hidden parent can still be read.
            if (place->ActiveSelf()) {
                shown += place->GetComponent<engine::Text>()->GetText();
            }
        }
        return shown;
    }

    // Declared first so that the engine is built before the other members and destroyed after
    // them.
    engine::testing::Harness h;
    engine::Camera* camera = nullptr;
    // What the fixture made; Reset keeps it.
    std::vector<engine::SceneObject*> kept;
    GameParam play;
    Scenes::Game::UI::UIManager* hud = nullptr;
};

}  // namespace Zavel::TestSupport::Hud
