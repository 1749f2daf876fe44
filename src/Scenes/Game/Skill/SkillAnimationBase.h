#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scenes/Game/Skill/SkillMovie.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class SpriteMask;
}  // namespace engine

namespace Zavel::Scenes::Game::Effect {
class EffectObject;
}

namespace Zavel::Scenes::Game::Skill {

class SkillAnimationOwner;
class SkillBlockSorting;

// A skill's authored animation over the board: its layer, effects, cut-in movies, the block
// drawing orders while it acts, the wait after it and the target points the selections sweep.
// A skill copies the template under its own object and calls Init.
class SkillAnimationBase : public engine::Component {
public:
    enum class BaseSortingOrder : int { UIFront = 0, BlockFront = 1, HeaderFooterFront = 2 };
    enum class SkillBlockSortingOrder : int {
        NoChange = 0,
        SkillCommonBlock01 = 1,
        SkillBrena01Block = 2,
        SkillCommonBlock04 = 3,
        SkillIlvy01Block = 4,
        SkillCommonBlock00 = 5,
        SkillCommonBlock02 = 6,
        SkillCommonBlock03 = 7
    };

    // What the authoring step leaves on a template.
    struct TemplateData {
        BaseSortingOrder baseSortingOrder = BaseSortingOrder::UIFront;
        std::vector<engine::Ref<Effect::EffectObject>> effectTemplates;
        int movieCount = 0;
        SkillMovie::BaseSortingOrder movieSortingOrder = SkillMovie::BaseSortingOrder::Anime;
        SkillBlockSortingOrder blockSortingOrder = SkillBlockSortingOrder::NoChange;
        SkillBlockSortingOrder blockSelectSortingOrder = SkillBlockSortingOrder::NoChange;
        float endWait = 0;
    };

    SkillAnimationBase() = default;
    // The movies and the skill belong to one copy: a copy starts without them.
    SkillAnimationBase(const SkillAnimationBase& other);
    ~SkillAnimationBase() override;

    void SetTemplateData(TemplateData data) { authored = std::move(data); }

    virtual void Init(SkillAnimationOwner* owner, const std::string& imageId,
                      const engine::SceneObject* movieAnimationTemplate,
                      const SkillMovie::MovieData& movieData);
    virtual void InitTemplateProperty();

    void SetActive(bool active);
    void Play();
    void Pause(bool pause);
    void Stop();
    void playMovie();
    void pauseMovie(bool pause);
    void stopMovie();
    void setMovieActive(bool active);
    engine::Task PrepareMovie();
    bool IsMovieReady() const;
    bool IsMoviePlay() const;

    virtual void playAnimation() = 0;
    virtual bool IsAnimationPlay() const = 0;

    const std::vector<engine::Ref<Effect::EffectObject>>& EffectTemplates() const {
        return authored.effectTemplates;
    }
    int MovieCount() const { return authored.movieCount; }
    bool IsEnableMovie() const { return authored.movieCount > 0; }
    float EndWait() const { return authored.endWait; }
    const std::vector<engine::Ref<engine::SceneObject>>& Targets() const { return targets; }
    SkillMovie* Movie() const { return movie.get(); }

    void ChangeBlocksSkillBaseSortingOrder(SkillBlockSorting& blocks) const;
    void ResetBlocksSkillBaseSortingOrder(SkillBlockSorting& blocks) const;
    int GetBlockSelectSortingOrder() const;
    static int skillBlockSortingOrderToGameSortingOrder(SkillBlockSortingOrder order);
    static int getSortingOrder(BaseSortingOrder order);

    // Receivers of the animation's authored events; nothing happens before Init.
    void SkillAnimationEvent(int index);
    void playSkillSe(int number);
    void playSkillVoiceSeq();

protected:
    virtual void setAnimationActive(bool active) = 0;
    virtual void pauseAnimation(bool pause) = 0;
    int BaseOrder() const { return getSortingOrder(authored.baseSortingOrder); }
    void SetTargets(std::vector<engine::Ref<engine::SceneObject>> nodes) {
        targets = std::move(nodes);
    }
    void OnCreate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    TemplateData authored;
    std::vector<engine::Ref<engine::SceneObject>> targets;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    std::vector<engine::Ref<engine::SpriteMask>> spriteMasks;
    std::unique_ptr<SkillMovie> movie;
    SkillAnimationOwner* skill = nullptr;
};

// Every node at or below `root` whose name holds "skill_target", in hierarchy order.
std::vector<engine::Ref<engine::SceneObject>> FindSkillTargets(const engine::SceneObject& root,
                                                               bool includeRoot);

}  // namespace Zavel::Scenes::Game::Skill
