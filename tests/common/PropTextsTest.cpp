// The prop screens' shared services: the setting mode told to every widget, the message texts
// and the skills' values at another rank.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Common/Master/MasterManager.h"
#include "Scenes/DeckEdit/Prop/PropSettingModeController.h"
#include "Scenes/DeckEdit/Prop/PropSkillParamManager.h"
#include "Scenes/DeckEdit/Prop/PropTextDataFactory.h"

namespace Zavel::Scenes::DeckEdit::Prop {
namespace {

// Keeps each notification as a pair of old and new mode, so a test can check both the count and
// the order of the calls.
struct Recorder : IPropSettingModeChangeEventListener {
    void OnPropSettingModeChanged(PropSettingMode before, PropSettingMode after) override {
        changes.emplace_back(before, after);
    }
    std::vector<std::pair<PropSettingMode, PropSettingMode>> changes;
};

// A change is announced even when the mode stays as it was. The controller starts in Equip, so
// ChangeMode(Equip) reports the pair Equip, Equip.
TEST(PropTextsTest, EveryListenerHearsEveryModeChangeAlsoToTheSameMode) {
    Recorder first, second;
    auto& controller = PropSettingModeController::Instance();
    controller.AddModeListener(&first);
    controller.AddModeListener(&second);
    controller.ChangeMode(PropSettingMode::Equip);
    controller.ChangeMode(PropSettingMode::Sell);
    EXPECT_FALSE(controller.isFavoriteButtonEnableMode());
    const std::vector<std::pair<PropSettingMode, PropSettingMode>> expected = {
        {PropSettingMode::Equip, PropSettingMode::Equip},
        {PropSettingMode::Equip, PropSettingMode::Sell}};
    EXPECT_EQ(first.changes, expected);
    EXPECT_EQ(second.changes, expected);
    // The recorders are locals registered by address, so the controller must be dropped before
    // they go out of scope. The next Instance call builds a new one, back in Equip and with no
    // listeners.
    PropSettingModeController::Destroy();
    EXPECT_EQ(PropSettingModeController::Instance().CurrentMode, PropSettingMode::Equip);
    PropSettingModeController::Instance().ChangeMode(PropSettingMode::Enhance);
    EXPECT_EQ(first.changes.size(), 2u) << "the dropped controller's listeners are gone";
    PropSettingModeController::Destroy();
}

TEST(PropTextsTest, TextsAndSkillValuesNeverFailOnWhatTheServerSent) {
    // The templates are merged before the factory is used. The second one has an unclosed slot on
    // purpose, to show that broken master text still yields a string.
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"G_prop_text_level_label", "Lv.{0}"},
         {"G_prop_text_pair", "{0} {1"},
         {"G_prop_enhance_skill_msg_0001", "{0}秒"}});
    const auto& texts = PropTextDataFactory::Instance();
    // One argument only: it fills {0} in both templates.
    const engine::FormatArg level[] = {engine::FormatArg(3)};
    EXPECT_EQ(texts.CreateText(PropMsgId::G_prop_text_level_label, level), "Lv.3");
    EXPECT_EQ(texts.CreateText(PropMsgId::G_prop_text_pair, level), "3 {1")
        << "a stray brace: shown as written, the slot before it filled";
    PropTextDataFactory::Destroy();

    // For each skill id, the table lists pairs of a rank and the parameter JSON for that rank.
    PropSkillParamManager::Init(
        {{"prop_skill_fever", {{1, R"({"feverTimeBonus":1})"}, {2, R"({"feverTimeBonus":3})"}}}});
    PropSkillParamManager::PropSkillData skill;
    skill.skillId = "prop_skill_fever";
    skill.skillType = "FeverTimeBonus";
    // These are the skill's own parameters, used when no rank is passed. A rank takes its JSON
    // from the table instead, so rank 2 gives 3 where the skill itself gives 1.
    skill.paramJson = R"({"feverTimeBonus":1})";
    EXPECT_EQ(PropSkillParamManager::GetParamText(skill), "1秒");
    EXPECT_EQ(PropSkillParamManager::GetParamText(skill, 2), "3秒")
        << "read by the skill's type, not its id";
    // The table ends at rank 2, so rank 3 gives an empty text instead of falling back to the
    // skill's own value.
    EXPECT_EQ(PropSkillParamManager::GetParamText(skill, 3), "") << "beyond the list";
    // Type and parameters stay valid in this copy, so the id alone is what makes the text empty.
    PropSkillParamManager::PropSkillData none = skill;
    none.skillId = PropSkillParamManager::NoSkillId;
    EXPECT_EQ(PropSkillParamManager::GetParamText(none), "");
    none.skillId = "";
    EXPECT_EQ(PropSkillParamManager::GetParamText(none, 1), "");
    PropSkillParamManager::PropSkillData unknown = skill;
    // The id is still in the table, so only the unknown type can cause the empty text.
    unknown.skillType = "NoSuchAbility";
    EXPECT_EQ(PropSkillParamManager::GetParamText(unknown), "") << "logged, not thrown";
}

}  // namespace
}  // namespace Zavel::Scenes::DeckEdit::Prop
