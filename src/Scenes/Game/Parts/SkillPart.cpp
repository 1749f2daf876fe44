/*
 * Builds the play's skills from the deck and carries their events to the rest of the play.
 * SetTuning comes first, then Init, which makes the skill list, loads its animations and creates
 * one scene object per skill; the manager pointer it keeps is what the later calls work through.
 * The list, the skill manager and the skill objects share one index. Gauge changes made through
 * this part end in refreshGauges, which brings the HUD up to date. A missing HUD, sound board or
 * record is passed over, while an action that needs the board gets an exception without one.
 */
#include "Scenes/Game/Parts/SkillPart.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/GameCharaParam.h"
#include "Scenes/Game/GameEffectManager.h"
#include "Scenes/Game/GameManager.h"
#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/GameSceneCardParam.h"
#include "Scenes/Game/Parts/SkillOwnerPart.h"
#include "Scenes/Game/PropItem/GameAbilityParams.h"
#include "Scenes/Game/Skill/CardSkill.h"
#include "Scenes/Game/Skill/SkillAnimationBase.h"
#include "Scenes/Game/Skill/SkillMainProc.h"
#include "Scenes/Game/Skill/SkillSteps.h"
#include "engine/core/scene_object.h"
#include "engine/movie/movie_component.h"
#include "engine/storage/app_paths.h"

namespace Zavel::Scenes::Game {
namespace {

using Skill::ManagedSkill;
using Skill::SkillInfo;
using Skill::SkillMainProc;

// The skill manager's view of a skill object that its scene object owns.
class SkillObjectRef : public ManagedSkill {
public:
    // Holds a reference only, so dropping this view leaves the skill on its scene object.
    explicit SkillObjectRef(SkillMainProc& skill) : skill(&skill) {}

    void Final() override { skill->Final(); }
    void UpdateState(float dt) override { skill->UpdateState(dt); }
    void SetPause(bool pause) override { skill->SetPause(pause); }
    State CurrentState() const override { return skill->CurrentState(); }
    void SetState(State state) override { skill->SetState(state); }
    void StartSkillMove() override { skill->StartSkillMove(); }
    void ForceEndActive() override { skill->ForceEndActive(); }
    bool IsAlwaysSkill() const override { return skill->IsAlwaysSkill(); }
    bool IsAddGauge() const override { return skill->IsAddGauge(); }
    bool IsNotUse() const override { return skill->IsNotUse(); }
    void SetNotUse(bool notUse) override { skill->SetNotUse(notUse); }
    Skill::SkillGauge& Gauge() override { return skill->Gauge(); }
    const Skill::SkillGauge& Gauge() const override { return skill->Gauge(); }

private:
    engine::Ref<SkillMainProc> skill;
};

}  // namespace

// Has to run before Init, which throws while the gauge tuning is null. The limit is handed to each
// skill's owner part as it is made, so a later change does not reach skills already built.
void SkillPart::SetTuning(const GameSkillGaugeParam* value, int limit) {
    gaugeParam = value;
    blockLimit = limit;
}

// Cards without a skill are left out, so a skill index is a position in this list and not a
// character or card index. With skills on characters 0 and 2 and on scene card 0, the skill
// indexes are 0, 1 and 2.
SkillInfo SkillPart::MakeSkillInfo(const GameParam& gameParam) {
    std::vector<SkillInfo::Param> params;
    for (const GameCharaParam& chara : gameParam.CharaParams()) {
        const Skill::CardSkill* skill = chara.SkillData();
        if (!skill) {
            continue;
        }
        SkillInfo::Param param;
        param.charaIndex = chara.CharaIndex();
        param.skillParam = skill->param;
        param.skillAnimation = skill->animation;
        param.skillLv = chara.SkillLv();
        param.imageId = chara.CharaId();
        params.push_back(std::move(param));
    }
    for (const GameSceneCardParam& card : gameParam.SceneCardParams()) {
        const Skill::CardSkill* skill = card.SkillData();
        if (!skill) {
            continue;
        }
        SkillInfo::Param param;
        param.sceneCardIndex = card.SceneCardIndex();
        param.skillParam = skill->param;
        param.skillAnimation = skill->animation;
        param.skillLv = card.SkillLv();
        param.rarity = card.Rarity();
        param.textureCutinFrame = card.TextureCutin();
        // Only the sprite's texture is kept; a card without this picture leaves the cut-in image
        // at its default.
        if (const engine::SpritePtr& picture = card.SpriteSceneL()) {
            param.textureCutinImage = picture->texture;
        }
        param.imageId = card.Id();
        param.nameMsgId = card.NameMsgId();
        params.push_back(std::move(param));
    }
    SkillInfo info;
    info.Init(static_cast<int>(params.size()), gameParam.GetSkillRequireParam());
    for (std::size_t i = 0; i < params.size(); ++i) {
        info.SetParam(static_cast<int>(i), std::move(params[i]));
    }
    return info;
}

// An index outside the list throws std::out_of_range from at(). Entries exist only once Init has
// built them.
SkillMainProc& SkillPart::SkillObject(int skillIndex) const {
    return *skillObjects.at(static_cast<std::size_t>(skillIndex));
}

void SkillPart::Init(GameManager& gameManager, const GameParam& gameParam,
                     const GameCharaInfo& charaInfo) {
    // Checked before anything is changed, so this failure leaves the manager pointer and the skill
    // list as they were.
    if (!gaugeParam) {
        throw std::runtime_error("SkillPart: no skill gauge tuning");
    }
    manager = &gameManager;
    info = MakeSkillInfo(gameParam);
    // Runs before the skill objects are made, because each takes its targets' drawing order from
    // its entry's animation.
    loadAnimations();
    // Made on the first Init and reused by later ones. It stays inactive because it serves only as
    // a template.
    if (!movieTemplate) {
        auto* movie = engine::SceneObject::Create("SkillMovieTemplate", &Owner());
        movie->AddComponent<engine::MovieComponent>();
        movie->SetActive(false);
        movieTemplate = movie;
    }
    // makeSkillObject appends to this list, so it has to start empty for positions to match skill
    // indexes.
    skillObjects.clear();
    const PropItem::GameAbilityParams* abilities = gameParam.AbilityParams();
    // A play without ability parameters gets an explosion bonus of 0.
    skills.Init(info, *gaugeParam, abilities ? abilities->GetSkillGaugeBonusOnExplosion() : 0,
                [&](int index, const SkillInfo::Param& param) -> std::unique_ptr<ManagedSkill> {
                    // The new skill lands at the end of skillObjects and is read back by index
                    // straight after. This holds only while the skills are created once each in
                    // rising order from 0.
                    makeSkillObject(index, param, gameParam, charaInfo);
                    return std::make_unique<SkillObjectRef>(SkillObject(index));
                });
}

void SkillPart::makeSkillObject(int index, const SkillInfo::Param& param,
                                const GameParam& gameParam, const GameCharaInfo& charaInfo) {
    auto* object = engine::SceneObject::Create("Skill" + std::to_string(index), &Owner());
    auto* skill = object->AddComponent<SkillMainProc>();
    auto* owner = object->AddComponent<SkillOwnerPart>();
    // Without an animation the order is InvalidOrder. The value goes both to the owner part and to
    // the skill's steps, so the two agree.
    const GameSortingOrder selectOrder =
        param.skillAnimation
            ? static_cast<GameSortingOrder>(param.skillAnimation->GetBlockSelectSortingOrder())
            : GameSortingOrder::InvalidOrder;
    owner->Bind(*skill, blockLimit, selectOrder);
    // The animation is copied first: an action finds its authored settings on the copy as it is
    // made.
    skill->Init(index, this, param, movieTemplate.Get(), assets->MovieData());
    // The owner part is passed twice because it is host to both the selection and the action; this
    // part stands for the play. Bind has already run, so the steps can use the hosts while they
    // are being made.
    auto steps = Skill::SkillSteps::Create({*owner, *owner, *this}, param.skillParam, selectOrder,
                                           gameParam.GetSkillRequireParam(), &charaInfo);
    // A skill kind without steps ends Init here, before the object is added to skillObjects, and
    // the message names the kind and the card's image id.
    if (!steps) {
        throw std::runtime_error("SkillPart: no action for skill kind " +
                                 std::to_string(static_cast<int>(param.skillParam.ActionType())) +
                                 " of " + param.imageId);
    }
    skill->SetSteps(std::move(steps));
    skillObjects.emplace_back(skill);
}

void SkillPart::loadAnimations() {
    // Created even when each skill already has an animation, since makeSkillObject also takes the
    // movie data from it. It is kept for later Inits, and its inactive holder keeps the templates
    // out of the running scene.
    if (!assets) {
        auto* holder = engine::SceneObject::Create("SkillAnimationTemplates", &Owner());
        holder->SetActive(false);
        assets = std::make_unique<Skill::SkillPlayAssets>(
            engine::AppPaths::ContentDirectory() / "skill", *holder);
    }
    for (int i = 0; i < info.Count(); ++i) {
        // Works on a copy, which SetParam has to write back for the loaded animation to reach the
        // list.
        SkillInfo::Param param = info.GetParam(i);
        if (!param.skillAnimation) {
            param.skillAnimation = assets->Animation(param);
            info.SetParam(i, std::move(param));
        }
    }
}

// Both play arguments go unused: the skill reaches the play through the manager kept by Init.
void SkillPart::StartAlwaysSkill(int skillIndex, GameManager& /*manager*/,
                                 Blocks::BlockManager* /*blockManager*/) {
    SkillObject(skillIndex).StartAlwaysSkill();
}

void SkillPart::AddGaugeDeleteBlock(Blocks::BlockObject& block) {
    skills.AddGaugeDeleteBlock(block);
    refreshGauges();
}

void SkillPart::AddGaugeChainBlockList(const Blocks::BlockList& deleteList) {
    skills.AddGaugeChainBlockList(deleteList.List());
    refreshGauges();
}

// Gains of zero or less and indexes outside the list are ignored, so the -1 that a lookup gives
// for a character without a skill does no harm here. AddGaugeRate makes no such check itself.
void SkillPart::AddSkillGaugeRate(int skillIndex, float rate) {
    if (rate > 0 && skillIndex >= 0 && skillIndex < skills.SkillNum()) {
        skills.AddGaugeRate(skillIndex, rate);
        refreshGauges();
    }
}

// Goes through all skills after any gain, not just the one that changed. Without a HUD it stops at
// once, so no charge sound plays either.
void SkillPart::refreshGauges() {
    IUIManager* ui = manager->UIManager();
    if (!ui) {
        return;
    }
    IGameSound* sound = manager->GameSound();
    for (int i = 0; i < skills.SkillNum(); ++i) {
        const float rate = skills.GetGaugeRate(i);
        const bool trigger = skills.IsGaugeMaxTrigger(i);
        if (skills.IsCharaSkill(i)) {
            const int charaIndex = skills.GetCharaIndex(i);
            ui->SetCharaSkillGaugeRate(charaIndex, rate);
            // The button's state guards against repeats: a second refresh while the trigger still
            // holds finds the button enabled and stays silent. A HUD that keeps the default button
            // methods reports false each time, which leaves the trigger as the only guard.
            if (trigger && !ui->IsEnableCharaSkillButton(charaIndex)) {
                if (sound) {
                    sound->PlaySE(GameSound::SE::SkillMax);
                    sound->PlayCharaVoice(charaIndex, GameSound::VoiceType::game_charge);
                }
                ui->SetEnableCharaSkillButton(charaIndex, true);
            }
        } else {
            const int sceneCardIndex = skills.GetSceneCardIndex(i);
            ui->SetSceneSkillGaugeRate(sceneCardIndex, rate);
            if (trigger && !ui->IsEnableSceneSkillButton(sceneCardIndex)) {
                if (sound) {
                    sound->PlaySE(GameSound::SE::SkillMax);
                }
                ui->SetEnableSceneSkillButton(sceneCardIndex, true);
                // Only scene cards get a charge effect, placed where the HUD says the card is;
                // characters get a voice instead.
                if (GameEffectManager* effects = manager->EffectManager()) {
                    effects->Create(GameEffectManager::EEffect::SceneSkillCharge,
                                    ui->GetSceneCardDestPosition(sceneCardIndex));
                }
            }
        }
    }
}

void SkillPart::PrepareSkill(int skillIndex) {
    skills.PrepareSkill(skillIndex);
    const SkillInfo::Param& param = info.GetParam(skillIndex);
    if (IUIManager* ui = manager->UIManager()) {
        if (param.IsCharaSkill()) {
            ui->UseCharaSkill(param.charaIndex);
        } else {
            ui->UseSceneSkill(param.sceneCardIndex);
        }
    }
    // A support character's skill serves once a play.
    const GameCharaParam* main = manager->GetGameParam()->MainCharaParam();
    // With main character 0, the skill of character 2 is marked as spent here and the skill of
    // character 0 is not. If the play has no main character, each character's skill counts as
    // support. The mark goes to the skill and to the HUD, so both agree.
    if (param.IsCharaSkill() && (!main || main->CharaIndex() != param.charaIndex)) {
        skills.SetNotUse(skillIndex);
        if (IUIManager* ui = manager->UIManager()) {
            ui->SetNotUse(param.charaIndex);
        }
    }
    // A character index of -1 plays no voice, but the cut-in sound is heard for either kind of
    // card.
    PlaySkillVoiceSeq(param.charaIndex);
    PlaySE(GameSound::SE::SkillCutin);
}

// The skill starts even when no record is kept; the rest only counts it. A character skill counts
// as support unless it belongs to the main character.
void SkillPart::StartSkill(int skillIndex) {
    skills.StartSkill(skillIndex);
    IGameRecord* record = manager->GameRecord();
    if (!record) {
        return;
    }
    const SkillInfo::Param& param = info.GetParam(skillIndex);
    const GameCharaParam* main = manager->GetGameParam()->MainCharaParam();
    if (param.IsCharaSkill()) {
        if (main && main->CharaIndex() == param.charaIndex) {
            record->StartMainSkill();
        } else {
            record->StartSupportSkill();
        }
    } else if (param.sceneCardIndex == 0) {
        // Scene card index 0 is counted as skill 1 and any other index as skill 2.
        record->StartSceneCardSkill1();
    } else {
        record->StartSceneCardSkill2();
    }
}

void SkillPart::SetMovieSkillProperty(bool isMovie) {
    if (Blocks::BlockManager* board = manager->BlockManager()) {
        board->SetMovieSkillProperty(isMovie);
    }
}

void SkillPart::ChangeBlocksSkillBaseSortingOrder(int order) {
    if (Blocks::BlockManager* board = manager->BlockManager()) {
        board->ChangeBlocksSkillBaseSortingOrder(order);
    }
}

// Turns the skill fade off and sets the movie fade to the opposite of fever: on in normal play,
// off during fever.
void SkillPart::SetFadeBack() {
    if (IUIManager* ui = manager->UIManager()) {
        ui->SetFadeSkillCanvas(false);
        ui->SetFadeMovieCanvas(!manager->IsFever());
    }
}

void SkillPart::SetSkillEndMovie() {
    if (IUIManager* ui = manager->UIManager()) {
        ui->SetSkillEndMovie();
    }
}

void SkillPart::PlaySkillSE(int charaIndex, int number) {
    if (IGameSound* sound = manager->GameSound()) {
        // An index of -1 means the skill belongs to no character, so the number is looked up among
        // the scene-card sounds.
        if (charaIndex == -1) {
            sound->PlaySceneSkillSE(number);
        } else {
            sound->PlayCharaSkillSE(charaIndex, number);
        }
    }
}

void SkillPart::PlaySkillVoiceSeq(int charaIndex) {
    IGameSound* sound = manager->GameSound();
    if (sound && charaIndex != -1) {
        sound->PlayCharaVoice(charaIndex, GameSound::VoiceType::game_skill_seq);
    }
}

// Returns a reference, so a missing board cannot be passed on as null and throws std::logic_error,
// unlike the board calls above, which do nothing then.
Blocks::BlockManager& SkillPart::Board() {
    Blocks::BlockManager* board = manager->BlockManager();
    if (!board) {
        throw std::logic_error("SkillPart: a skill acts on a play without a board");
    }
    return *board;
}

void SkillPart::PlaySE(GameSound::SE se) {
    if (IGameSound* sound = manager->GameSound()) {
        sound->PlaySE(se);
    }
}

// Hands over the active info as it stands, so a caller changes it through ActiveInfo() first and
// then calls this. The passive pair below works the same way.
void SkillPart::SkillActiveInfoChanged() {
    manager->SkillActiveInfoChanged(skills.ActiveInfo());
}

void SkillPart::SkillPassiveInfoChanged() {
    manager->SkillPassiveInfoChanged(skills.PassiveInfo());
}

void SkillPart::DispPassiveStartEffect(int sceneCardIndex,
                                       engine::Ref<Effect::EffectObject>& effectActive) {
    IUIManager* ui = manager->UIManager();
    // The effect needs the HUD as well, because the card's position comes from it. The passive
    // display further down needs the HUD alone and is set even without an effect manager.
    if (GameEffectManager* effects = manager->EffectManager(); effects && ui) {
        Effect::EffectObject* active = effectActive.Get();
        effects->DispPassiveStart(ui->GetSceneCardDestPosition(sceneCardIndex),
                                  skills.IsAlwaysSkill(sceneCardIndex), active);
        // Stores the pointer as the call left it, so that the caller's reference can be handed to
        // DispPassiveEndEffect later.
        effectActive = active;
    }
    if (ui) {
        ui->SetEnableSceneSkillPassive(sceneCardIndex, true);
    }
}

// Counterpart of DispPassiveStartEffect: it takes the same reference, updates it after the call
// and switches the card's passive display off.
void SkillPart::DispPassiveEndEffect(int sceneCardIndex,
                                     engine::Ref<Effect::EffectObject>& effectActive) {
    IUIManager* ui = manager->UIManager();
    if (GameEffectManager* effects = manager->EffectManager(); effects && ui) {
        Effect::EffectObject* active = effectActive.Get();
        effects->DispPassiveEnd(ui->GetSceneCardDestPosition(sceneCardIndex),
                                skills.IsAlwaysSkill(sceneCardIndex), active);
        effectActive = active;
    }
    if (ui) {
        ui->SetEnableSceneSkillPassive(sceneCardIndex, false);
    }
}

void SkillPart::SetSkillTimeAction(bool isSkillTimeAction) {
    if (IUIManager* ui = manager->UIManager()) {
        ui->SetSkillTimeAction(isSkillTimeAction);
    }
}

}  // namespace Zavel::Scenes::Game
