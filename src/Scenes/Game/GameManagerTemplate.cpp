#include "Scenes/Game/GameManagerTemplate.h"

#include <memory>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/Scene/ClipFile.h"
#include "Scenes/Game/Animation/GameAnimationTemplates.h"
#include "Scenes/Game/Blocks/BlockEffectManager.h"
#include "Scenes/Game/Blocks/BlockEffectTemplates.h"
#include "Scenes/Game/Blocks/BlockGenerateLimit.h"
#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockMissingPicture.h"
#include "Scenes/Game/Blocks/BlockTemplates.h"
#include "Scenes/Game/Blocks/BoardTuning.h"
#include "Scenes/Game/Blocks/Line/BlockLineManager.h"
#include "Scenes/Game/Effect/EasePosition.h"
#include "Scenes/Game/GameCoinManager.h"
#include "Scenes/Game/GameCoinObject.h"
#include "Scenes/Game/GameEffectManager.h"
#include "Scenes/Game/GameEffectTemplates.h"
#include "Scenes/Game/GameInput.h"
#include "Scenes/Game/GameManagerSingle.h"
#include "Scenes/Game/GameRecord.h"
#include "Scenes/Game/GameScoreManager.h"
#include "Scenes/Game/GameSingleModeFactory.h"
#include "Scenes/Game/GameSingleRequestStates.h"
#include "Scenes/Game/Multi/GameManagerMulti.h"
#include "Scenes/Game/Multi/MultiBoardWalls.h"
#include "Scenes/Game/Parts/GameSoundPart.h"
#include "Scenes/Game/Parts/HudPart.h"
#include "Scenes/Game/Parts/SkillPart.h"
#include "Scenes/Game/Parts/TutorialAdvicePart.h"
#include "Scenes/Game/PlayTuning.h"
#include "Scenes/Game/UI/UIManager.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/point_effector_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/app_paths.h"

namespace Zavel::Scenes::Game::GameManagerTemplate {
namespace {

// Read once: the manager keeps pointers to the tuning for the whole play.
struct Tuning {
    PlayTuning play;
    Blocks::BoardTuning board;
};
const Tuning& SharedTuning() {
    static const Tuning tuning{
        PlayTuning::Load(engine::AppPaths::ContentDirectory() / "game"),
        Blocks::BoardTuning::Load(engine::AppPaths::ContentDirectory() / "board")};
    return tuning;
}

// Holds the play record for as long as the manager's object lives.
class GameRecordHolder : public engine::Component {
public:
    Game::GameRecord record;
};

// The most blocks the board holds, as the skills' counts are clamped to it.
int BoardBlockLimit(const Blocks::BoardTuning& board) {
    Blocks::BlockGenerateLimit limit;
    limit.Init(board.generatorParam, false);
    return limit.AllBlockMax();
}

// An in-build picture of the board's, or null when the bundle has none.
engine::TexturePtr BoardPicture(const std::string& name) {
    return Zavel::Common::AssetBundle::AssetBundleLoader::LoadAllowNotFound<engine::Texture>(
        "InBuild/" + name);
}

// An in-build picture of the board's as a sprite; the missing-picture placeholder without one.
engine::SpritePtr BoardSprite(const std::string& name, float pixelsPerUnit = 100) {
    engine::TexturePtr texture = BoardPicture(name);
    return engine::CreateSprite(texture ? texture : Blocks::MakeMissingPicture(name),
                                pixelsPerUnit);
}

// A flying coin wears the bonus coin block's picture, small, and spins by the controller "Coin"
// (content/animation/coin.anim).
engine::SceneObject* MakeCoinTemplate(engine::SceneObject* parent) {
    static const Zavel::Common::Scene::ClipFile clips("animation/coin.anim");
    auto* coin = engine::SceneObject::Create("CoinTemplate", parent);
    coin->GetTransform().SetLocalScale({0.4f, 0.4f, 1});
    coin->AddComponent<engine::SpriteRenderer>()->SetSprite(
        BoardSprite("Scenes/Game/BonusBlock/coin01/bns_block_coin01_v00"));
    coin->AddComponent<engine::Animator>()->SetController(clips.GetController("Coin"));
    coin->AddComponent<GameCoinObject>();
    coin->AddComponent<Effect::EasePosition>();
    coin->SetActive(false);
    return coin;
}

// The praise pictures by level, as the tuning names them; each one the in-build bundle lacks
// shows as the missing-picture placeholder, and the play reports them together once.
std::vector<engine::SpritePtr> PraisePictures(const GameManagerParam& param) {
    std::vector<engine::SpritePtr> sprites;
    std::string missing;
    for (const std::string& name : param.explosionSprites) {
        engine::TexturePtr texture = BoardPicture(name);
        if (!texture) {
            missing += " " + name;
            texture = Blocks::MakeMissingPicture(name);
        }
        sprites.push_back(engine::CreateSprite(texture));
    }
    if (!missing.empty()) {
        engine::Log::Warning("praise pictures missing, drawn as placeholders:" + missing);
    }
    return sprites;
}

// The chain line over the player's selection, one pooled point and segment per block the board
// can hold. Its point wears the board's in-build picture; without one it is a plain square.
void AddLine(Blocks::BlockManager& board, int blockLimit) {
    auto* line = board.Owner().AddComponent<Blocks::BlockLineManager>();
    auto* templates = engine::SceneObject::Create("LineTemplates", &board.Owner());
    templates->SetActive(false);
    auto* point =
        Blocks::BlockTemplates::MakeLinePointTemplate(BoardPicture("Scenes/Game/Line/line_point"));
    auto* segment = Blocks::BlockTemplates::MakeLineSegmentTemplate(nullptr);
    point->SetParent(templates);
    segment->SetParent(templates);
    line->SetTemplates(point, segment);
    line->SetColors({0.2f, 0.9f, 1, 1}, {0.6f, 0.6f, 0.6f, 1});
    line->Init(blockLimit);
    board.SetLineManager(line);
}

// The play's parts below the manager the caller added to `root`. A room play shows its scores
// without praise pictures.
engine::SceneObject* Build(engine::SceneObject* root, GameManager* manager, bool withPraise) {
    const Tuning& tuning = SharedTuning();

    auto* board =
        engine::SceneObject::Create("BlockManager", root)->AddComponent<Blocks::BlockManager>();
    AddLine(*board, BoardBlockLimit(tuning.board));
    auto* blockEffects = engine::SceneObject::Create("BlockEffectManager", root)
                             ->AddComponent<Blocks::BlockEffectManager>();
    blockEffects->SetTemplates(Blocks::BlockEffectTemplates::Make({}, &blockEffects->Owner()));
    auto* effects =
        engine::SceneObject::Create("EffectManager", root)->AddComponent<GameEffectManager>();
    effects->SetTemplates(GameEffectTemplates::Make(&effects->Owner()));
    auto* animations = engine::SceneObject::Create("GameAnimation", root)
                           ->AddComponent<Animation::GameAnimation>();
    // The ripple's ring is drawn at 200 pixels a unit, one unit across.
    Animation::GameAnimationTemplates::Fill(*animations, &animations->Owner(),
                                            BoardSprite("Scenes/Game/Fever/fever_ripple", 200));
    auto* score = root->AddComponent<GameScoreManager>();
    score->SetScoreParam(tuning.play.scoreParam);
    auto* field =
        engine::SceneObject::Create("FieldEffector", root)->AddComponent<engine::PointEffector2D>();

    auto* hud = root->AddComponent<HudPart>();
    hud->SetHud(engine::SceneObject::Create("UIManager", root)->AddComponent<UI::UIManager>());
    auto* input = engine::SceneObject::Create("GameInput", root)->AddComponent<GameInput>();
    auto* coins = root->AddComponent<GameCoinManager>();
    coins->SetTemplate(MakeCoinTemplate(root), &tuning.play.coinParam);
    auto* sound = root->AddComponent<GameSoundPart>();
    auto* record = root->AddComponent<GameRecordHolder>();
    auto* skills = engine::SceneObject::Create("SkillManager", root)->AddComponent<SkillPart>();
    skills->SetTuning(&tuning.play.skillGaugeParam, BoardBlockLimit(tuning.board));
    auto* advice = root->AddComponent<TutorialAdvicePart>();

    GameManager::Parts parts;
    parts.managerParam = &tuning.play.managerParam;
    parts.feverParam = &tuning.play.feverParam;
    parts.fieldEffector = field;
    parts.blockManager = board;
    parts.boardTuning = &tuning.board;
    parts.blockEffectManager = blockEffects;
    parts.effectManager = effects;
    parts.gameAnimation = animations;
    parts.scoreManager = score;
    parts.uiManager = hud;
    parts.gameInput = input;
    parts.coinManager = coins;
    parts.gameSound = sound;
    parts.gameRecord = &record->record;
    parts.skillManager = skills;
    parts.tutorialAdvice = advice;
    parts.blockDress =
        Blocks::BlockTemplates::MakeDress(BoardSprite("Scenes/Game/Center/cnt_block_v00"));
    if (withPraise) {
        parts.explosionSprites = PraisePictures(tuning.play.managerParam);
    }
    manager->SetParts(parts);
    return root;
}

engine::SceneObject* BuildSingle(engine::SceneObject& parent) {
    auto* root = engine::SceneObject::Create("GameManagerSingle", &parent);
    auto* manager = root->AddComponent<GameManagerSingle>();
    manager->SetModeFactory([](GameParam::EMode mode) -> std::unique_ptr<IGameSingleMode> {
        return GameSingleModeFactory::Create(mode, MakeSingleRequestStates(mode));
    });
    return Build(root, manager, true);
}

engine::SceneObject* BuildMulti(engine::SceneObject& parent) {
    auto* root = engine::SceneObject::Create("GameManagerMulti", &parent);
    auto* manager = root->AddComponent<GameManagerMulti>();
    manager->SetBonusPointParam(&SharedTuning().play.bonusPointParam);
    Build(root, manager, false);
    MultiBoardWalls::Add(*root->Find("BlockManager"));
    return root;
}

}  // namespace

void Register(engine::TemplateRegistry& templates) {
    templates.Register(Path, BuildSingle);
    templates.Register(MultiPath, BuildMulti);
}

}  // namespace Zavel::Scenes::Game::GameManagerTemplate
