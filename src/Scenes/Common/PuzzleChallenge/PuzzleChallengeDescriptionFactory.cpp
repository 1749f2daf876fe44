/*
 * Builds the scene objects that describe a challenge. Create chooses one of three builders by
 * condition kind: a single message text, a mid-boss row of picture and text, or a boss row of
 * name, picture and text. The builders make a root, hang the children under it and give the root
 * the size of its content. Pictures are requested from loaders and set through a callback, so
 * their boxes are sized beforehand. The view type affects just the font size and the picture size.
 * An absent boss master yields an empty root and a logged error.
 */
#include "Scenes/Common/PuzzleChallenge/PuzzleChallengeDescriptionFactory.h"

#include <charconv>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/EnumNames.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/text/number_format.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuild.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Common::PuzzleChallenge {

namespace {

using ::Zavel::Common::Master::Data::StageChallengeMaster;
using ::Zavel::Common::UIComponents::UIText::UIText;
using Condition = StageChallengeMaster::ConditionType;
using ViewType = PuzzleChallengeDescriptionFactory::ViewType;
using StageChallengeData = PuzzleChallengeDescriptionFactory::StageChallengeData;
namespace IdLoader = ::Zavel::Common::Resource::AssetBundle::Loader::IdLoader;

const engine::Color TextColor{0.0f, 0.34509805f, 0.4f, 1.0f};

// The field as a 64-bit number with thousands separators, as the calculator reads it, so that
// targets beyond 32 bits show; a field that does not read shows 0.
std::string number(std::string_view text, int index) {
    // Once the commas run out the text becomes empty and stays so, which makes a field that isn't
    // there show as 0.
    for (int i = 0; i < index; ++i) {
        const auto comma = text.find(',');
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    text = text.substr(0, text.find(','));
    std::int64_t value = 0;
    // from_chars leaves value untouched when it fails, so the 0 set above is what shows. The end
    // pointer isn't checked here: "12a" shows 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    // 1234567 becomes "1,234,567".
    return engine::FormatNumber(value, "#,0");
}

// The message of a condition and how many of its fields it shows; none for kinds without text.
struct Message {
    // The message id, looked up when the text is set.
    const char* id;
    // How many leading fields of the condition text go into the message as arguments.
    int fields;
};
const Message* messageOf(Condition condition) {
    // Indexed by the enum's number, so the entries have to keep the order of the conditions up to
    // exp_sum. A condition inserted in that range needs its entry at the same position, or the
    // later ones get each other's messages.
    static const Message messages[] = {
        {"G_stage_challenge_0001", 1}, {"G_stage_challenge_0002", 1}, {"G_stage_challenge_0502", 1},
        {"G_stage_challenge_0003", 2}, {"G_stage_challenge_0504", 2}, {"G_stage_challenge_0503", 1},
        {"G_stage_challenge_0004", 1}, {"G_stage_challenge_0501", 1}, {"G_stage_challenge_0005", 1},
        {"G_stage_challenge_0505", 1}, {"G_stage_challenge_0006", 1}, {"G_stage_challenge_0506", 1},
    };
    static const Message chainCount{"G_stage_challenge_0009", 2};
    static const Message combo{"G_stage_challenge_0013", 1};
    const int index = static_cast<int>(condition);
    // The lower bound matters too, since the number comes from a cast and a negative one would
    // index before the table.
    if (index >= 0 && index <= static_cast<int>(Condition::exp_sum)) {
        return &messages[index];
    }
    if (condition == Condition::chain_count) {
        return &chainCount;
    }
    return condition == Condition::combo ? &combo : nullptr;
}

engine::SceneObject* createRootObject() {
    auto* root = engine::SceneObject::Create("PuzzleChallengeDescription");
    engine::RectTransform::Of(*root);
    return root;
}

engine::SceneObject* createUIText(engine::SceneObject& parent, ViewType type, std::string_view id,
                                  const std::vector<std::string>& arguments) {
    auto* o = engine::SceneObject::Create("UIText", &parent);
    auto* text = o->AddComponent<UIText>();
    text->SetRaycastTarget(false);
    text->SetHorizontalOverflow(engine::HorizontalOverflow::Overflow);
    text->SetFontSize(PuzzleChallengeDescriptionFactory::GetTextFontSize(type));
    text->SetColor(TextColor);
    text->SetAlignment(engine::Alignment::MiddleCenter);
    std::vector<engine::FormatArg> args(arguments.begin(), arguments.end());
    text->SetTextFromMessageMasterId(id, args);
    // The preferred size depends on the font size, the overflow mode and the text, so it is read
    // after they are set. The label gets a box that fits it, which the row layout then uses as it
    // is.
    engine::RectTransform::Of(*o).SetSizeDelta({text->PreferredWidth(), text->PreferredHeight()});
    return o;
}

engine::Image* createImage(engine::SceneObject& parent, ViewType type) {
    auto* o = engine::SceneObject::Create("Image", &parent);
    auto* image = o->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    // The size is fixed now, before a sprite arrives, so the row can be laid out at once and
    // doesn't shift when the picture loads.
    engine::RectTransform::Of(*o).SetSizeDelta(
        PuzzleChallengeDescriptionFactory::GetImageSize(type));
    return image;
}

// Side by side, centred, each at its own size; the root takes the row's size.
void layOutInARow(engine::SceneObject& root) {
    // Call this after the children are added: they are placed in the order they were created, and
    // the root's size is taken once, not kept up to date.
    auto* row = root.AddComponent<engine::HorizontalLayoutGroup>();
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetChildAlignment(engine::Alignment::MiddleCenter);
    auto& rect = engine::RectTransform::Of(root);
    // Laid out at once rather than later, so that the preferred size read next accounts for the
    // children just added.
    engine::RebuildLayoutNow(rect);
    rect.SetSizeDelta({row->PreferredWidth(), row->PreferredHeight()});
}

engine::SceneObject* createNormalChallengeElement(const StageChallengeMaster& master,
                                                  ViewType type) {
    // The root is made before the lookup so that a kind without a message still gives the caller
    // an object to parent, not null.
    engine::SceneObject* root = createRootObject();
    const Message* message = messageOf(master.conditionType);
    if (!message) {
        // Kinds the server declares without a text of their own show nothing; each is
        // reported once, so that a missing text is seen without flooding the log.
        static std::set<Condition> reported;
        // insert reports true just the first time a kind is added, and the static set lasts
        // between calls.
        if (reported.insert(master.conditionType).second) {
            engine::Log::Warning("No description text for challenge kind " +
                                 std::to_string(static_cast<int>(master.conditionType)));
        }
        return root;
    }
    std::vector<std::string> arguments;
    // For chain_count with "5,3" the two arguments are "5" and "3"; a kind with one field passes
    // the first and ignores the rest.
    for (int i = 0; i < message->fields; ++i) {
        arguments.push_back(number(master.conditionData, i));
    }
    engine::SceneObject* text = createUIText(*root, type, message->id, arguments);
    // A single child needs no layout group; copying its size is enough for the caller's layout to
    // reserve the right room.
    engine::RectTransform::Of(*root).SetSizeDelta(engine::RectTransform::Of(*text).SizeDelta());
    return root;
}

engine::SceneObject* createMidBossChallengeElements(const StageChallengeData& data, ViewType type) {
    engine::SceneObject* root = createRootObject();
    // Without the master there is neither a picture id nor a number to show, so the root is
    // returned empty.
    if (!data.midBossMaster) {
        engine::Log::Error("中ボスマスタが見つかりません");
        return root;
    }
    // Created before the text so that it stands to its left in the row.
    engine::Image* image = createImage(*root, type);
    IdLoader::CharaCardIdLoader::LoadBlockBase(data.midBossMaster->midBossId, nullptr,
                                               SetSpriteOnArrival(image));
    // Shows the mid-boss master's condition number, the same source the calculator takes its
    // target from.
    createUIText(*root, type, "G_stage_challenge_0014",
                 {number(data.midBossMaster->conditionData, 0)});
    layOutInARow(*root);
    return root;
}

engine::SceneObject* createBossChallengeElements(const StageChallengeData& data, ViewType type) {
    engine::SceneObject* root = createRootObject();
    if (!data.bossMaster) {
        engine::Log::Error("ボスマスタが見つかりません");
        return root;
    }
    // The master's name field is passed as a message id, not as the words to display. Name,
    // picture and closing text appear in this order from left to right.
    createUIText(*root, type, data.bossMaster->name, {});
    engine::Image* image = createImage(*root, type);
    IdLoader::BossIdLoader::LoadBossBase(data.bossMaster->bossId, nullptr,
                                         SetSpriteOnArrival(image));
    createUIText(*root, type, "G_stage_challenge_0015", {});
    layOutInARow(*root);
    return root;
}

}  // namespace

engine::SceneObject* PuzzleChallengeDescriptionFactory::Create(
    const StageChallengeData& stageChallengeData, ViewType type) {
    // An absent master is replaced by a default one, whose condition kind then decides the branch
    // like any other.
    const StageChallengeMaster master =
        stageChallengeData.stageChallengeMaster.value_or(StageChallengeMaster{});
    const int condition = static_cast<int>(master.conditionType);
    // The test goes by number, so mid_boss and boss must lie outside 0 to combo to reach their own
    // builders. A kind inside the range without a message gives an empty object and a warning, not
    // the exception below.
    if (condition >= 0 && condition <= static_cast<int>(Condition::combo)) {
        return createNormalChallengeElement(master, type);
    }
    if (master.conditionType == Condition::mid_boss) {
        return createMidBossChallengeElements(stageChallengeData, type);
    }
    if (master.conditionType == Condition::boss) {
        return createBossChallengeElements(stageChallengeData, type);
    }
    const auto name = ::Zavel::Common::Json::EnumToName(master.conditionType);
    throw std::invalid_argument("不明なチャレンジ内容:" +
                                (name ? std::string(*name) : std::to_string(condition)));
}

int PuzzleChallengeDescriptionFactory::GetTextFontSize(ViewType type) {
    switch (type) {
        case ViewType::PuzzleMain:
        case ViewType::PuzzleSetupMain:
            return 34;
        case ViewType::PuzzleSub:
            return 22;
        case ViewType::PuzzleSetupSub:
        case ViewType::PuzzleResultSub:
            return 23;
        case ViewType::PuzzleResultMain:
            return 28;
    }
    // Reached by a value outside the enum; the switch has no default, which lets a compiler warn
    // when a new view type lacks a size.
    return 0;
}

engine::Vec2 PuzzleChallengeDescriptionFactory::GetImageSize(ViewType type) {
    switch (type) {
        case ViewType::PuzzleMain:
        case ViewType::PuzzleSetupMain:
            return {70, 70};
        case ViewType::PuzzleSub:
        case ViewType::PuzzleResultMain:
            return {62, 62};
        case ViewType::PuzzleSetupSub:
        case ViewType::PuzzleResultSub:
            // In these two views the picture takes up no width, so the row is as wide as its texts
            // and spacing.
            return {0, 0};
    }
    return {0, 0};
}

}  // namespace Zavel::Scenes::Common::PuzzleChallenge
