/*
 * Builds the continue dialog's object tree in code and wires its texts, buttons, holders and views
 * into the dialog component's fields. Small helpers make the condition views and the gem rows, and
 * the builder places them from top to bottom on one frame. All nine condition views share one
 * spot, as do the three character panels, and none is hidden here. The parts inside a view are not
 * stored in fields, so they are reachable only by name and place in the tree.
 */
#include "Scenes/Game/UI/Continue/ContinueDialogTemplate.h"

#include <string>

#include "Scenes/Game/UI/Continue/ConditionView.h"
#include "Scenes/Game/UI/Continue/ContinueDialog.h"
#include "engine/ui/horizontal_layout_group.h"

// After the play's headers, which name the project's Common from inside Scenes.
#include "Scenes/Common/Dialog/TemplateParts.h"

namespace Zavel::Scenes::Game::UI::Continue {
namespace {

namespace Parts = Common::Dialog::TemplateParts;
using engine::Color;
using engine::SceneObject;
using engine::Vec2;

constexpr Color kPanel{0.85f, 0.82f, 0.75f, 1};
constexpr Color kViewPlate{0.95f, 0.92f, 0.85f, 1};

// A view's four texts: what is aimed at above, how near the play came below.
template <class View>
View* view(SceneObject& views, const char* name) {
    // Panel hands back the image component, so its owner is what the sections and the view
    // component are attached to.
    auto* plate = Parts::Panel(views, name, {0, 0}, {500, 150}, kViewPlate);
    auto& o = plate->Owner();
    // Each section is 70 high, so Condition covers 3 to 73 and Result -73 to -3, inside the
    // plate's 75 either way.
    for (const auto& [section, y] : {std::pair{"Condition", 38.0f}, std::pair{"Result", -38.0f}}) {
        auto* s = Parts::Child(o, section, {0, y}, {480, 70});
        Parts::Text(*s, "TitleText", {-120, 0}, {220, 60}, 24);
        Parts::Text(*s, "ContentsText", {120, 0}, {220, 60}, 28);
    }
    // Added once the section texts exist. Every view type gets the same Condition and Result
    // structure, so a lookup by these names works alike for all.
    return o.AddComponent<View>();
}

// The six high score views differ only in object name and title id, and the base pointer lets them
// share one table.
ConditionViewBase* highScore(SceneObject& views, const char* name, const char* titleId) {
    auto* v = view<ConditionViewHighScore>(views, name);
    v->conditionTitleId = titleId;
    return v;
}

ConditionViewBase* challenge(SceneObject& views) {
    auto* v = view<ConditionViewChallenge>(views, "ChallengeView");
    auto& o = v->Owner();
    // Both stars lie on the same spot, so they cover each other while both are active.
    for (const char* stars : {"StarNormal", "StarTotal"}) {
        auto* s = Parts::Panel(o, stars, {-200, 0}, {70, 70}, Parts::OkColor);
        Parts::Text(s->Owner(), "RankText", {0, 0}, {70, 70}, 36);
    }
    // Spans -140 to 240, which leaves 25 units between it and the stars' right edge at -165.
    auto* c = Parts::Child(o, "Challenge", {50, 0}, {380, 130});
    Parts::Text(*c, "TitleText", {0, 30}, {380, 50}, 24);
    Parts::Text(*c, "ValueText", {0, -30}, {380, 50}, 30);
    return v;
}

// A row of the gem icon's holder and its amount, laid out left to right.
engine::HorizontalLayoutGroup* gemRow(
    SceneObject& root, const char* name, float x, engine::Ref<SceneObject>& holder,
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText>& text) {
    // The layout group arranges the children, so their own {0, 0} positions do not matter but
    // their order does: the holder comes first and stands left. The widths 44 and 170 fit the
    // row's 220.
    auto* row = Parts::Child(root, name, {x, -215}, {220, 50});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    // The reference parameters are the dialog's own fields, so the row is wired up as it is built.
    holder = Parts::Child(*row, "GemHolder", {0, 0}, {44, 44});
    text = Parts::Text(*row, "GemText", {0, 0}, {170, 50}, 32);
    return layout;
}

}  // namespace

SceneObject* BuildContinueDialog(SceneObject& parent) {
    auto* frame = Parts::Panel(parent, "ContinueDialog", {0, 0}, {560, 860}, Parts::FrameColor);
    auto& root = frame->Owner();
    auto* dialog = root.AddComponent<ContinueDialog>();
    dialog->textTitle = Parts::Text(root, "TitleText", {0, 385}, {500, 56}, 40);
    dialog->textMain = Parts::Text(root, "MainText", {0, 330}, {500, 44}, 28);
    dialog->textStageName = Parts::Text(root, "StagemapNameText", {0, 280}, {500, 40}, 26);
    dialog->textAreaName = Parts::Text(root, "StageNameText", {0, 240}, {500, 40}, 30);
    // The order must follow the dialog's CharacterImageType constants, Normal 0, Boss 1 and Chara
    // 2, because the loop index picks the slot.
    const char* panels[] = {"CharaPanelNormal", "CharaPanelBoss", "CharaPanelChara"};
    for (int i = 0; i < 3; ++i) {
        auto* panel = Parts::Panel(root, panels[i], {0, 95}, {240, 240}, kPanel);
        auto& slot = dialog->characterImagePanel[static_cast<std::size_t>(i)];
        slot.panel = &panel->Owner();
        slot.imageCharacter =
            Parts::Panel(panel->Owner(), "CharaImage", {0, 0}, {220, 220}, Color::White());
    }
    // The area's top is at -100 + 75 = -25, exactly where the character panels end (95 - 120), so
    // making either taller makes them overlap.
    auto* views = Parts::Child(root, "Views", {0, -100}, {500, 150});
    // The first member is a reference, so assigning to it in the loop fills the dialog's field
    // even though the table is const.
    const struct {
        engine::Ref<ConditionViewBase>& view;
        const char* name;
        const char* titleId;
    } highScores[] = {
        {dialog->conditionViewHighScoreRanking, "HighScoreRanking",
         "G_Continue_SectionTitleMsg_RankingHighScore"},
        {dialog->conditionViewHighScoreChara, "HighScoreChara",
         "G_Continue_SectionTitleMsg_CharacterHighScore"},
        {dialog->conditionViewHighScorePlayer, "HighScorePlayer",
         "G_Continue_SectionTitleMsg_PlayerHighScore"},
        {dialog->conditionViewHighScoreRankingOver, "HighScoreRankingOver",
         "G_Continue_SectionTitleMsg_RankingHighScore"},
        {dialog->conditionViewHighScoreCharaOver, "HighScoreCharaOver",
         "G_Continue_SectionTitleMsg_CharacterHighScore"},
        {dialog->conditionViewHighScorePlayerOver, "HighScorePlayerOver",
         "G_Continue_SectionTitleMsg_PlayerHighScore"},
    };
    for (const auto& row : highScores) {
        row.view = highScore(*views, row.name, row.titleId);
    }
    dialog->conditionViewClearTargetScore =
        view<ConditionViewClearTargetScore>(*views, "ClearTargetScore");
    dialog->conditionViewClearTargetOther =
        view<ConditionViewClearTargetOther>(*views, "ClearTargetOther");
    dialog->conditionViewChallenge = challenge(*views);
    // The rows cover -250 to -30 and 30 to 250, and the arrow's 60 units fill the gap between
    // them.
    dialog->layoutGroupBefore =
        gemRow(root, "GemBefore", -140, dialog->gemBeforeHolder, dialog->textGemBefore);
    dialog->layoutGroupAfter =
        gemRow(root, "GemAfter", 140, dialog->gemAfterHolder, dialog->textGemAfter);
    // Fixed text that no field of the dialog refers to.
    Parts::Text(root, "Arrow", {0, -215}, {60, 50}, 32)->SetText("→");
    // No stands left and Yes right, each 240 wide, with 20 units to the frame's edge and 40
    // between them.
    dialog->buttonNo =
        Parts::Button(root, "NoButton", {-140, -340}, {240, 80}, Parts::CancelColor, "いいえ");
    dialog->buttonYes =
        Parts::Button(root, "YesButton", {140, -340}, {240, 80}, Parts::OkColor, "はい");
    return &root;
}

}  // namespace Zavel::Scenes::Game::UI::Continue
