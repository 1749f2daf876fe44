/*
 * Runs the parts that skill animations share and leaves the motion itself to a derived class. A
 * template collects its particle systems and masks in InitTemplateProperty; a copy takes those
 * lists over, OnCloned turns them to its own nodes, and Init adds the owner and the movies. Play,
 * Pause and Stop then drive motion and movie together. Events authored in the motion travel the
 * other way, through the receiver set up in OnCreate to the owner.
 */
#include "Scenes/Game/Skill/SkillAnimationBase.h"

#include "Scenes/Game/Effect/EffectObject.h"
#include "Scenes/Game/GameSortingOrder.h"
#include "Scenes/Game/Skill/SkillAnimationOwner.h"
#include "Scenes/Game/Skill/SkillAnimationPlaySound.h"
#include "Scenes/Game/Skill/SkillBlockSorting.h"
#include "engine/animation/animation_event_receiver.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/effects/particle_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_mask.h"

namespace Zavel::Scenes::Game::Skill {

namespace {

// The layer in front of Default: skill masks cut what lies between it and Default.
constexpr int kMaskFrontLayerId = 1170887237;

// Walks depth first, a parent before its children, and keeps descending below a match, so a target
// nested in another target is listed right after it.
void collectTargets(const engine::SceneObject& node,
                    std::vector<engine::Ref<engine::SceneObject>>& out) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        engine::SceneObject* child = node.Child(i);
        if (child->Name().find("skill_target") != std::string::npos) {
            out.emplace_back(child);
        }
        collectTargets(*child, out);
    }
}

template <class T>
std::vector<engine::Ref<T>> refs(const std::vector<T*>& items) {
    return {items.begin(), items.end()};
}

}  // namespace

std::vector<engine::Ref<engine::SceneObject>> FindSkillTargets(const engine::SceneObject& root,
                                                               bool includeRoot) {
    std::vector<engine::Ref<engine::SceneObject>> out;
    // collectTargets looks only at children, so the root needs its own test. The cast drops const
    // because the list holds references to changeable nodes.
    if (includeRoot && root.Name().find("skill_target") != std::string::npos) {
        out.emplace_back(const_cast<engine::SceneObject*>(&root));
    }
    collectTargets(root, out);
    return out;
}

// A member added to the class must be added here by hand, or copies start with its default. The
// copied references still name the source's nodes until OnCloned has run.
SkillAnimationBase::SkillAnimationBase(const SkillAnimationBase& other)
    : engine::Component(other),
      authored(other.authored),
      targets(other.targets),
      particles(other.particles),
      spriteMasks(other.spriteMasks) {}

SkillAnimationBase::~SkillAnimationBase() = default;

void SkillAnimationBase::Init(SkillAnimationOwner* owner, const std::string& imageId,
                              const engine::SceneObject* movieAnimationTemplate,
                              const SkillMovie::MovieData& movieData) {
    // With a movie count but no movie template there is no movie object, though IsEnableMovie
    // still answers true. That is why the movie methods test the pointer and not only the count.
    if (authored.movieCount > 0 && movieAnimationTemplate) {
        movie = std::make_unique<SkillMovie>();
        // The movie is handed this node's parent, so the copy must already hang under its skill
        // when Init runs.
        movie->Init(imageId, authored.movieCount, *movieAnimationTemplate,
                    authored.movieSortingOrder, Owner().Parent(), movieData);
    }
    // From here on the animation's events reach the owner; before it they are dropped.
    skill = owner;
    for (auto* sound : Owner().GetComponentsInChildren<SkillAnimationPlaySound>(true)) {
        sound->Init(owner);
    }
}

void SkillAnimationBase::InitTemplateProperty() {
    particles = refs(Owner().GetComponentsInChildren<engine::ParticleSystem>(true));
    const auto masks = Owner().GetComponentsInChildren<engine::SpriteMask>(true);
    for (engine::SpriteMask* mask : masks) {
        // The custom range limits each mask to the span between the two layers set below; whatever
        // range the mask was authored with is overwritten.
        mask->SetCustomRangeActive(true);
        mask->SetFrontSortingLayerId(kMaskFrontLayerId);
        mask->SetFrontSortingOrder(0);
        mask->SetBackSortingLayerId(engine::SortingLayers::kDefaultId);
        mask->SetBackSortingOrder(0);
    }
    spriteMasks = refs(masks);
}

void SkillAnimationBase::SetActive(bool active) {
    setAnimationActive(active);
    setMovieActive(active);
}

void SkillAnimationBase::Play() {
    playAnimation();
    playMovie();
}

void SkillAnimationBase::Pause(bool pause) {
    pauseAnimation(pause);
    pauseMovie(pause);
    // A paused system on a hidden node would stay paused when shown by another road.
    const bool freeze = pause && Owner().ActiveInHierarchy();
    for (auto& ref : particles) {
        if (engine::ParticleSystem* particle = ref.Get()) {
            // Pausing while the node is hidden takes the Play branch, just as resuming does.
            freeze ? particle->Pause() : particle->Play();
        }
    }
}

void SkillAnimationBase::Stop() {
    stopMovie();
    // Hides the motion as well as the movie, so a stopped animation shows nothing until it is
    // activated or played again.
    SetActive(false);
}

void SkillAnimationBase::playMovie() {
    if (movie) {
        movie->Play();
    }
}

void SkillAnimationBase::pauseMovie(bool pause) {
    if (movie) {
        movie->Pause(pause);
    }
}

void SkillAnimationBase::stopMovie() {
    if (movie) {
        movie->Stop();
    }
}

void SkillAnimationBase::setMovieActive(bool active) {
    if (movie) {
        movie->SetActiveAll(active);
    }
}

engine::Task SkillAnimationBase::PrepareMovie() {
    // Without a movie the task ends at once, so a caller can await it for any skill animation.
    if (!movie) {
        co_return;
    }
    co_await movie->Prepare();
}

bool SkillAnimationBase::IsMovieReady() const {
    // False also when there is no movie at all, so a caller that waits for true has to find out
    // first, through Movie(), whether one exists.
    return authored.movieCount >= 1 && movie && movie->IsReady();
}

bool SkillAnimationBase::IsMoviePlay() const {
    return authored.movieCount >= 1 && movie && movie->IsPlay();
}

void SkillAnimationBase::ChangeBlocksSkillBaseSortingOrder(SkillBlockSorting& blocks) const {
    // NoChange is skipped instead of being mapped, because it would map to InvalidOrder, the value
    // that ResetBlocksSkillBaseSortingOrder uses to take an order away.
    if (authored.blockSortingOrder != SkillBlockSortingOrder::NoChange) {
        blocks.ChangeBlocksSkillBaseSortingOrder(
            skillBlockSortingOrderToGameSortingOrder(authored.blockSortingOrder));
    }
}

void SkillAnimationBase::ResetBlocksSkillBaseSortingOrder(SkillBlockSorting& blocks) const {
    // Repeats the test of the change, so an animation that never set an order does not clear one
    // set elsewhere.
    if (authored.blockSortingOrder != SkillBlockSortingOrder::NoChange) {
        blocks.ChangeBlocksSkillBaseSortingOrder(static_cast<int>(GameSortingOrder::InvalidOrder));
    }
}

int SkillAnimationBase::GetBlockSelectSortingOrder() const {
    // NoChange is not filtered here: the caller receives InvalidOrder as a number and has to
    // handle it.
    return skillBlockSortingOrderToGameSortingOrder(authored.blockSelectSortingOrder);
}

// Maps by name, since the two enums are numbered separately. A new block order needs a case here
// as well as a name in the asset loader's list; without the case it ends as InvalidOrder.
int SkillAnimationBase::skillBlockSortingOrderToGameSortingOrder(SkillBlockSortingOrder order) {
    GameSortingOrder mapped = GameSortingOrder::InvalidOrder;
    switch (order) {
        case SkillBlockSortingOrder::SkillCommonBlock01:
            mapped = GameSortingOrder::SkillCommonBlock01;
            break;
        case SkillBlockSortingOrder::SkillBrena01Block:
            mapped = GameSortingOrder::SkillBrena01Block;
            break;
        case SkillBlockSortingOrder::SkillCommonBlock04:
            mapped = GameSortingOrder::SkillCommonBlock04;
            break;
        case SkillBlockSortingOrder::SkillIlvy01Block:
            mapped = GameSortingOrder::SkillIlvy01Block;
            break;
        case SkillBlockSortingOrder::SkillCommonBlock00:
            mapped = GameSortingOrder::SkillCommonBlock00;
            break;
        case SkillBlockSortingOrder::SkillCommonBlock02:
            mapped = GameSortingOrder::SkillCommonBlock02;
            break;
        case SkillBlockSortingOrder::SkillCommonBlock03:
            mapped = GameSortingOrder::SkillCommonBlock03;
            break;
        default:
            break;
    }
    return static_cast<int>(mapped);
}

int SkillAnimationBase::getSortingOrder(BaseSortingOrder order) {
    switch (order) {
        case BaseSortingOrder::UIFront:
            return static_cast<int>(GameSortingOrder::SkillAnimationUIFront);
        case BaseSortingOrder::BlockFront:
            return static_cast<int>(GameSortingOrder::SkillAnimationBlockFront);
        case BaseSortingOrder::HeaderFooterFront:
            return static_cast<int>(GameSortingOrder::UIForegroundCanvasHeaderFooter);
    }
    // Reached only by a number outside the enum. With no default case, a compiler that checks
    // switches can point out a new enumerator.
    return 0;
}

void SkillAnimationBase::SkillAnimationEvent(int index) {
    if (skill) {
        skill->SkillAnimationEvent(index);
    }
}

void SkillAnimationBase::playSkillSe(int number) {
    if (skill) {
        skill->PlaySkillSE(number);
    }
}

void SkillAnimationBase::playSkillVoiceSeq() {
    if (skill) {
        skill->PlaySkillVoiceSeq();
    }
}

void SkillAnimationBase::OnCreate() {
    // Reuses a receiver already on the node, so that handlers for one node sit in a single place.
    auto* receiver = Owner().GetComponent<engine::AnimationEventReceiver>();
    if (!receiver) {
        receiver = Owner().AddComponent<engine::AnimationEventReceiver>();
    }
    // The names must match the events written in the motion file exactly. Each handler captures
    // this object, so it must not be called once the component is gone.
    receiver->On("SkillAnimationEvent", [this](int index) { SkillAnimationEvent(index); });
    receiver->On("playSkillSe", [this](int number) { playSkillSe(number); });
    // The event's number is accepted and ignored, as the voice sequence takes none.
    receiver->On("playSkillVoiceSeq", [this](int) { playSkillVoiceSeq(); });
}

// Turns the copied references from the source's nodes to the matching nodes of the copy. Without
// this, pausing a copy would pause the template's particles, and Targets would return the
// template's points. A new list of node references needs its own loop here.
void SkillAnimationBase::OnCloned(const engine::CloneMap& map) {
    for (auto& target : targets) {
        target = map.Remap(target);
    }
    for (auto& particle : particles) {
        particle = map.Remap(particle);
    }
    for (auto& mask : spriteMasks) {
        mask = map.Remap(mask);
    }
}

}  // namespace Zavel::Scenes::Game::Skill
