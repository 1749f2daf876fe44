/*
 * Builds the cut-in's object trees in code and registers each builder under the asset path it is
 * looked up by. The popup itself holds only a touch area and four empty layers; background,
 * thumbnail row, slide and UI are separate templates, and each slide's text is one more. Every
 * builder adds its component, creates the children and stores references to them in the
 * component's template fields, so those fields and the child objects have to be kept in step.
 */
#include "Scenes/StageMap/StageMapStageClearCutinTemplate.h"

#include <string>
#include <vector>

#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/ChromeClips.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/StageMap/StageMapStageClearCutinPopup.h"
#include "Scenes/StageMap/StageMapStageClearCutinPopupMainImage.h"
#include "Scenes/StageMap/StageMapStageClearCutinPopupParts.h"
#include "Scenes/StageMap/StageMapStageClearCutinPopupText.h"

namespace Zavel::Scenes::StageMap {
namespace {

namespace Parts = Common::Dialog::TemplateParts;
using CutinTemplateItem = Zavel::Common::Resource::AssetBundle::AssetBundleItem;

constexpr engine::Color kCutinGrey{0.42f, 0.42f, 0.44f, 0.9f};
constexpr engine::Color kCutinTextPlate{0.1f, 0.08f, 0.16f, 0.9f};
constexpr engine::Color kCutinPage{0.3f, 0.45f, 0.75f, 1};
constexpr engine::Color kCutinPerson{0.4f, 0.55f, 0.8f, 1};
constexpr int kCutinBackgroundSlots = 2;
constexpr int kCutinThumbnailSlots = 4;

// Gives the owner a player whose two clips go by the fixed names "In" and "Out", whichever chrome
// clips stand behind them, so code that plays them needs only the role. Auto play is off, so
// neither clip starts by itself when the object appears.
Zavel::Common::Animation::AnimationPlayer* Clips(engine::SceneObject& owner, const char* inClip,
                                                 const char* outClip) {
    auto* player = owner.AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    player->SetAutoPlay(false);
    player->AddClip("In", Common::ChromeClip(inClip));
    player->AddClip("Out", Common::ChromeClip(outClip));
    return player;
}

engine::SceneObject* BuildCutinPopup(engine::SceneObject& parent) {
    auto* back = Parts::Panel(parent, "CutinPopup", {0, 0}, {640, 1136}, kCutinGrey);
    auto& root = back->Owner();
    auto* popup = root.AddComponent<StageMapStageClearCutinPopup>();
    // The touch area sits on the root itself, next to the popup component, and so covers the whole
    // 640 by 1136 panel.
    popup->touchArea = root.AddComponent<Zavel::Common::UIComponents::UITouchArea>();
    using Zavel::Common::Extensions::CreateStretchedChild;
    // The order of creation is the order of the siblings: background first, then thumbnails, slide
    // and UI. Moving a line changes which layer lies over which.
    popup->layerBackground = CreateStretchedChild("LayerBackground", root);
    popup->layerSubImage = CreateStretchedChild("LayerSubImage", root);
    popup->layerMainImage = CreateStretchedChild("LayerMainImage", root);
    popup->layerUI = CreateStretchedChild("LayerUI", root);
    return &root;
}

// Two pictures one above the other behind the slide.
engine::SceneObject* BuildCutinBackground(engine::SceneObject& parent) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("CutinBG", parent);
    auto* background = root->AddComponent<StageMapStageClearCutinPopupBackground>();
    for (int slot = 0; slot < kCutinBackgroundSlots; ++slot) {
        // Centres at 284 and -284 with a height of 568 span 0 to 568 and -568 to 0, which together
        // fill the popup's height of 1136. Every slot after the first gets the lower position, so
        // a third one would cover the second.
        auto* image =
            Parts::Panel(*root, ("Image" + std::to_string(slot)).c_str(),
                         {0, slot == 0 ? 284.0f : -284.0f}, {640, 568}, engine::Color::White());
        // Pictures are no raycast targets, so they don't take touches meant for the touch areas.
        image->SetRaycastTarget(false);
        background->imageList.emplace_back(image);
    }
    return root;
}

engine::SceneObject* BuildCutinSubAll(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "CutinSubAll", {0, -470}, {600, 100});
    auto* sub = root->AddComponent<StageMapStageClearCutinPopupSubImage>();
    for (int slot = 0; slot < kCutinThumbnailSlots; ++slot) {
        // The centres come out at -225, -75, 75 and 225, symmetric about the middle; pictures 120
        // wide at steps of 150 leave gaps of 30. Another slot count needs another starting x to
        // stay centred.
        auto* image = Parts::Panel(*root, ("Sub" + std::to_string(slot)).c_str(),
                                   {-225.0f + 150.0f * static_cast<float>(slot), 0}, {120, 80},
                                   engine::Color::White());
        image->SetRaycastTarget(false);
        sub->imageList.emplace_back(image);
        // Image and player are added in the same pass, so one index addresses both lists for a
        // thumbnail.
        sub->animationList.emplace_back(Clips(image->Owner(), "CutinThumbIn", "CutinThumbOut"));
    }
    return root;
}

engine::SceneObject* BuildCutinMainImage(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "CutinMainImage", {0, 40}, {560, 820});
    auto* slide = root->AddComponent<StageMapStageClearCutinPopupMainImage>();
    auto* image = Parts::Panel(*root, "Image", {0, 160}, {560, 420}, engine::Color::White());
    image->SetRaycastTarget(false);
    slide->image = image;
    auto* plate = Parts::Panel(*root, "TextRoot", {0, -200}, {560, 220}, kCutinTextPlate);
    plate->SetRaycastTarget(false);
    // The plate starts without any text widget: the texts are templates of their own, built by
    // BuildCutinSlideText.
    slide->textRoot = &plate->Owner();
    // The player belongs to the root, the parent of both picture and plate, rather than to either
    // one.
    slide->animationPlayer = Clips(*root, "CutinSlideIn", "CutinSlideOut");
    return root;
}

// A touch anywhere closes; the paging buttons lie above that surface.
engine::SceneObject* BuildCutinUI(engine::SceneObject& parent) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("CutinUI", parent);
    auto* ui = root->AddComponent<StageMapStageClearCutinPopupUI>();
    // Fully transparent, yet left a raycast target unlike the pictures, because it has to receive
    // the touch. It is created before the buttons, which keeps them above it.
    auto* surface = Parts::Panel(*root, "CloseTouchArea", {0, 0}, {640, 1136}, {0, 0, 0, 0});
    ui->closeTouchArea = surface->Owner().AddComponent<Zavel::Common::UIComponents::UITouchArea>();
    Parts::Text(*root, "TapText", {0, -360}, {300, 40}, 24)->SetText("タップで閉じる");
    ui->prevButton = Parts::Button(*root, "PrevButton", {-250, -360}, {100, 70}, kCutinPage, "<");
    ui->nextButton = Parts::Button(*root, "NextButton", {250, -360}, {100, 70}, kCutinPage, ">");
    ui->explanationButton =
        Parts::Button(*root, "ExplanationButton", {250, 480}, {110, 70}, kCutinPerson, "");
    return root;
}

// A slide's text: its groups, typed in order, one under the other.
struct CutinSlideText {
    const char* stageMapId;
    const char* stageId;
    // Counts from 1 within a stage and becomes the last part of the template's path.
    int slideNo;
    std::vector<const char*> groups;
};

// The registered builders refer to these entries instead of copying them, so the table has to live
// as long as the registry uses them; at namespace scope it does.
const CutinSlideText kCutinSlideTexts[] = {
    {"stagemap_001", "opening", 1, {"森の入り口で、", "ふしぎな光が待っていた。"}},
    {"stagemap_901", "stage_901_01", 1, {"はじめての出会い。"}},
    {"stagemap_901", "stage_901_01", 2, {"ふたりは歩き出す。"}},
    {"stagemap_901", "stage_901_01", 3, {"物語はまだ続く。"}},
};

// The stage id appears twice, as folder and as file prefix: slide 2 of stage_901_01 gives
// "Ids/StageMap/StageMap/stagemap_901/CutinEffect/stage_901_01/Templates/stage_901_01_2".
std::string CutinSlideTextPath(const CutinSlideText& slide) {
    return std::string("Ids/StageMap/StageMap/") + slide.stageMapId + "/CutinEffect/" +
           slide.stageId + "/Templates/" + slide.stageId + "_" + std::to_string(slide.slideNo);
}

engine::SceneObject* BuildCutinSlideText(engine::SceneObject& parent, const CutinSlideText& slide) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("CutinText", parent);
    auto* text = root->AddComponent<StageMapStageClearCutinPopupText>();
    float y = 50;
    for (const char* group : slide.groups) {
        auto* line = Parts::Text(*root, "Group", {0, y}, {520, 44}, 28);
        line->SetColor(engine::Color::White());
        // This is the text that StageMapStageClearCutinPopupText::Initialize later takes out of
        // the widget and types back in.
        line->SetText(group);
        // The order in this list is the order of typing, so it has to match the order from top to
        // bottom.
        text->textGroupList.emplace_back(line);
        y -= 56;
    }
    return root;
}

}  // namespace

void RegisterStageMapStageClearCutinTemplates(engine::TemplateRegistry& templates) {
    const auto at = [](CutinTemplateItem item) { return Common::Dialog::AssetPath(item); };
    templates.Register(
        at(CutinTemplateItem::Scenes__StageMap__StageClearCutin__UITemplates__CutinPopup),
        BuildCutinPopup);
    templates.Register(
        at(CutinTemplateItem::Scenes__StageMap__StageClearCutin__UITemplates__CutinBG),
        BuildCutinBackground);
    templates.Register(
        at(CutinTemplateItem::Scenes__StageMap__StageClearCutin__UITemplates__CutinSubAll),
        BuildCutinSubAll);
    templates.Register(
        at(CutinTemplateItem::Scenes__StageMap__StageClearCutin__UITemplates__CutinMainImage),
        BuildCutinMainImage);
    templates.Register(
        at(CutinTemplateItem::Scenes__StageMap__StageClearCutin__UITemplates__CutinUI),
        BuildCutinUI);
    for (const CutinSlideText& slide : kCutinSlideTexts) {
        // Capturing by reference holds because the loop variable is itself a reference to a table
        // entry. Iterating by value would leave the stored builder with a dangling reference.
        templates.Register(CutinSlideTextPath(slide), [&slide](engine::SceneObject& parent) {
            return BuildCutinSlideText(parent, slide);
        });
    }
}

}  // namespace Zavel::Scenes::StageMap
