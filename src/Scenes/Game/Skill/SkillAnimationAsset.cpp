/*
 * Builds a hidden template node from a JSON descriptor and a motion file. Load reads both files
 * and looks up the controller before it creates the root, then adds targets, effects and character
 * settings below it. The animation component comes last, because its InitTemplateProperty searches
 * the finished tree. Reader gives an absent key its fallback, but turns a present value of the
 * wrong kind into an error that starts with the descriptor's path.
 */
#include "Scenes/Game/Skill/SkillAnimationAsset.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "Scenes/Game/Effect/EffectObject.h"
#include "Scenes/Game/Skill/SkillAnimationAnimator.h"
#include "Scenes/Game/Skill/SkillGavra01AnimationParam.h"
#include "Scenes/Game/Skill/SkillTarvo01AnimationParam.h"
#include "Scenes/Game/Skill/SkillWenra02AnimationParam.h"
#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/storage/files.h"

namespace Zavel::Scenes::Game::Skill {

using nlohmann::json;
using Data = SkillAnimationBase::TemplateData;

namespace {

// A name's position is cast to the enum, so this list must keep the numbering of BaseSortingOrder:
// "HeaderFooterFront" is at 2 because the enumerator is 2.
constexpr std::array<std::string_view, 3> BaseOrders = {"UIFront", "BlockFront",
                                                        "HeaderFooterFront"};
// Follows the numbers of SkillBlockSortingOrder, not the digits in the names: "SkillCommonBlock04"
// stands at 3 and "SkillCommonBlock00" at 5. Sorting the list would silently change what a
// descriptor means.
constexpr std::array<std::string_view, 8> BlockOrders = {
    "NoChange",         "SkillCommonBlock01", "SkillBrena01Block",  "SkillCommonBlock04",
    "SkillIlvy01Block", "SkillCommonBlock00", "SkillCommonBlock02", "SkillCommonBlock03"};
// Cast by position to SkillMovie::BaseSortingOrder, so the two must keep the same order.
constexpr std::array<std::string_view, 2> MovieOrders = {"Anime", "Illust"};
// Cast by position to EffectObject::BaseSortingOrder, under the same rule.
constexpr std::array<std::string_view, 5> EffectOrders = {"BlockFront", "UIFront", "Skill",
                                                          "BlockBack", "BossDamageEffect"};

// Typed access to optional descriptor values; the path is kept only to begin the error messages.
class Reader {
public:
    explicit Reader(std::string file) : file(std::move(file)) {}

    // Never returns, and callers rely on it: they use the checked value right after the call
    // without an else.
    [[noreturn]] void Fail(const std::string& what) const {
        throw SkillAnimationAsset::Error(file + ": " + what);
    }
    template <class E, std::size_t N>
    E Enum(const json& node, const char* key, const std::array<std::string_view, N>& names,
           E fallback) const {
        if (!node.contains(key)) {
            return fallback;
        }
        // get_ptr gives null for a value that is not a string, so a number or a list ends in the
        // same error as an unknown name.
        const auto* text = node[key].get_ptr<const std::string*>();
        const auto at = text ? std::find(names.begin(), names.end(), *text) : names.end();
        if (at == names.end()) {
            Fail(std::string("no such value for ") + key + ": " + node[key].dump());
        }
        // The offset in the list is the enum value: "BlockFront" in BaseOrders is at offset 1 and
        // becomes BaseSortingOrder::BlockFront.
        return static_cast<E>(at - names.begin());
    }
    template <class T>
    T Number(const json& node, const char* key, T fallback) const {
        if (!node.contains(key)) {
            return fallback;
        }
        // Whole and fractional numbers both pass, so a fraction read as an int loses its decimals:
        // 2.7 becomes 2. Numbers in quotes and booleans fail.
        if (!node[key].is_number()) {
            Fail(std::string(key) + " is not a number");
        }
        return node[key].get<T>();
    }
    engine::Vec3 Point(const json& node, const char* key) const {
        // An absent key means the origin. The value comes back as a temporary, which the const
        // reference keeps alive to the end of the function.
        const json& point = node.value(key, json::array({0, 0}));
        if (!point.is_array() || point.size() != 2 || !point[0].is_number() ||
            !point[1].is_number()) {
            Fail(std::string(key) + " is not a point [x, y]");
        }
        return {point[0].get<float>(), point[1].get<float>(), 0.0f};
    }

private:
    std::string file;
};

engine::SceneObject* child(engine::SceneObject* parent, const std::string& name,
                           engine::Vec3 position) {
    engine::SceneObject* node = engine::SceneObject::Create(name, parent);
    node->GetTransform().SetLocalPosition(position);
    return node;
}

// Adds a parameter component only for a key that is present, so code that looks for one, as
// SkillActionWenra02::Init does, has to accept finding none.
void addCharaSettings(const Reader& read, const json& chara, engine::SceneObject* root) {
    if (chara.contains("center")) {
        root->AddComponent<SkillGavra01AnimationParam>()->SetCenterTrans(
            child(root, "center", read.Point(chara, "center")));
    }
    if (chara.contains("final")) {
        root->AddComponent<SkillTarvo01AnimationParam>()->SetTarvoFinalTrans(
            child(root, "final", read.Point(chara, "final")));
    }
    if (chara.contains("donuts")) {
        const int donuts = read.Number(chara, "donuts", 0);
        // Must come before the cast below, which would turn -1 into an enormous element count.
        if (donuts < 0) {
            read.Fail("donuts below 0");
        }
        root->AddComponent<SkillWenra02AnimationParam>()->SetDonuts(
            {}, std::vector<SkillWenra02AnimationParam::DonutEffectInfo>(
                    static_cast<std::size_t>(donuts)));
    }
}

}  // namespace

engine::SceneObject* SkillAnimationAsset::Load(const std::filesystem::path& folder,
                                               const std::string& name) {
    const std::filesystem::path descriptorFile = folder / (name + ".json");
    const std::filesystem::path motionFile = folder / (name + ".anim");
    // Made before the file is read, so that a missing descriptor can be reported with its path.
    const Reader read(descriptorFile.string());
    const auto descriptorText = engine::ReadAllText(descriptorFile);
    if (!descriptorText) {
        read.Fail("missing");
    }
    // The false argument makes malformed text yield a discarded value instead of an exception.
    // That value is not an object, so bad syntax and a wrong top-level type share the error below.
    const json descriptor = json::parse(*descriptorText, nullptr, false);
    if (!descriptor.is_object()) {
        read.Fail("not a JSON object");
    }
    const auto motionText = engine::ReadAllText(motionFile);
    if (!motionText) {
        // Thrown directly because Fail would name the descriptor, not the motion file.
        throw Error(motionFile.string() + ": missing");
    }
    const engine::AnimationLibrary library =
        engine::AnimationLibrary::Parse(*motionText, motionFile.string());
    const auto controllerName = descriptor.value("controller", std::string("Skill"));
    engine::ControllerPtr controller;
    try {
        controller = library.ControllerNamed(controllerName);
    } catch (const std::out_of_range&) {
        // Translates the lookup's out_of_range into this class's Error. The path is the
        // descriptor's, since that is where the controller name is chosen.
        read.Fail("its motion has no controller " + controllerName);
    }

    engine::SceneObject* root = engine::SceneObject::Create(name);
    root->AddComponent<engine::Animator>()->SetController(controller);
    for (const json& target : descriptor.value("targets", json::array())) {
        const std::string targetName = target.value("name", std::string());
        // FindSkillTargets later recognises targets by this part of the name alone, so any other
        // name would drop out of the target list without notice.
        if (targetName.find("skill_target") == std::string::npos) {
            read.Fail("a target's name must hold skill_target: " + targetName);
        }
        child(root, targetName, read.Point(target, "position"));
    }
    // The defaults of the fresh struct serve as the fallbacks in the calls below.
    Data data;
    data.baseSortingOrder =
        read.Enum(descriptor, "baseSortingOrder", BaseOrders, data.baseSortingOrder);
    data.blockSortingOrder =
        read.Enum(descriptor, "blockSortingOrder", BlockOrders, data.blockSortingOrder);
    data.blockSelectSortingOrder =
        read.Enum(descriptor, "blockSelectSortingOrder", BlockOrders, data.blockSelectSortingOrder);
    data.movieSortingOrder =
        read.Enum(descriptor, "movieSortingOrder", MovieOrders, data.movieSortingOrder);
    data.movieCount = read.Number(descriptor, "movieCount", 0);
    data.endWait = read.Number(descriptor, "endWait", 0.0f);
    if (data.movieCount < 0 || data.endWait < 0.0f) {
        read.Fail("movieCount and endWait are at least 0");
    }
    const json& effects = descriptor.value("effects", json::array());
    for (std::size_t i = 0; i < effects.size(); ++i) {
        // Named effect_0, effect_1 and so on in the descriptor's order, which is also their order
        // in effectTemplates.
        auto* effect =
            child(root, "effect_" + std::to_string(i), {})->AddComponent<Effect::EffectObject>();
        effect->SetTemplate(read.Number(effects[i], "max", 1),
                            read.Number(effects[i], "life", 1.0f),
                            read.Enum(effects[i], "order", EffectOrders,
                                      Effect::EffectObject::BaseSortingOrder::Skill));
        effect->Owner().SetActive(false);
        data.effectTemplates.emplace_back(effect);
    }
    addCharaSettings(read, descriptor.value("chara", json::object()), root);
    auto* animation = root->AddComponent<SkillAnimationAnimator>();
    animation->SetTemplateData(std::move(data));
    // Gathers targets, particle systems and masks once, so every child must already be in place; a
    // node added afterwards would be missing from the lists.
    animation->InitTemplateProperty();
    root->SetActive(false);
    return root;
}

}  // namespace Zavel::Scenes::Game::Skill
