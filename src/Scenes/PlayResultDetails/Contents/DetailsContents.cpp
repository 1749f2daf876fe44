/*
 * Turns the figures of one play into the rows of five sections: basic facts, score, erases by
 * size, chains by length and results by character. Every Init follows the same path: keep the
 * panel, call its Init to hide the templates, set the title, create the rows in display order and
 * call UpdateViewContent. Labels are passed as message ids, while scores and other large numbers
 * become text here. Old rows are not cleared, so each Init expects a freshly cloned panel.
 */
#include "Scenes/PlayResultDetails/Contents/DetailsContents.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "Common/Master/MasterManager.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "engine/core/log.h"
#include "engine/text/number_format.h"

namespace Zavel::Scenes::PlayResultDetails::Contents {

using Common::ListContentItem;
using Zavel::Common::Master::MasterManager;
using Zavel::Common::Network::Http::Protocol::Data::PuzzleType;

namespace {

constexpr const char* kGrouped = "#,0";
constexpr const char* kEmptyListMessage = "G_profile_main_057";

std::string Grouped(std::int64_t value) {
    return engine::FormatNumber(value, kGrouped);
}

// Tenths of a percent as a percentage, to 15 significant digits so that 3 reads "0.3".
std::string RatePercent(std::int32_t rate) {
    // As a double, 3 * 0.1 is 0.30000000000000004; 15 digits drop that tail and %g drops trailing
    // zeros, so 125 gives "12.5" and 100 gives "10". The longest result for an int32,
    // "-214748364.8", takes 12 characters and fits the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", static_cast<double>(rate) * 0.1);
    return text;
}

// Adds exactly one row whatever the type, so the rows after it keep their places. Both cases
// return, so only a value matching neither reaches the warning.
void CreateStageRow(Common::UIAccordionPanel* panel, const HighScorePlayData& data) {
    constexpr const char* kLabel = "G_playresult_main_007";
    const MasterManager& master = MasterManager::Instance();
    switch (data.puzzleType) {
        case PuzzleType::stagemap:
            // The map name is the message's first argument and the stage name its second.
            panel->CreateTextItem(kLabel, "G_playresult_main_016",
                                  {master.GetMessageMasterText(data.stagemapNameMsgId),
                                   master.GetMessageMasterText(data.stageNameMsgId)});
            return;
        case PuzzleType::stagechara:
            // The text is looked up here because the two-argument overload takes finished text; an
            // id passed to it would be shown as it stands.
            panel->CreateTextItem(kLabel, master.GetMessageMasterText("G_Cstage_Stagename_0001"));
            return;
    }
    // An unknown type from the server leaves the stage unnamed rather than ending the app.
    engine::Log::Warning("該当するパズルタイプが見つかりません:" +
                         std::to_string(static_cast<int>(data.puzzleType)));
    panel->CreateTextItem(kLabel, std::string());
}

std::vector<ListContentItem> SizeLines(const std::vector<SizeData>& list,
                                       const char* lineMessageId) {
    std::vector<ListContentItem> lines;
    for (const SizeData& entry : list) {
        // Lines keep the list's order, with the size as first argument and the count as second:
        // size 5 with qty 12 passes 5 and 12. The empty character id keeps the picture hidden.
        lines.emplace_back("", lineMessageId,
                           std::vector<engine::FormatArg>{entry.size, entry.qty});
    }
    // An empty list still yields one line, so the section does not open onto nothing under its
    // title.
    if (lines.empty()) {
        lines.emplace_back("", kEmptyListMessage, std::vector<engine::FormatArg>{});
    }
    return lines;
}

// Shared by the two size sections, which differ only in their message ids. The lines name no
// character, so the checker is passed along without a picture being requested.
void FillSizeSection(Common::UIAccordionPanel* panel, const char* titleMessageId,
                     const std::vector<SizeData>& list, const char* lineMessageId,
                     LoadChecker* checker) {
    panel->Init();
    panel->SetCategoryTitleText(titleMessageId);
    panel->CreateListItem(SizeLines(list, lineMessageId), checker);
    panel->UpdateViewContent();
}

}  // namespace

// The sections below inherit this override, so cloning any of them also redirects its panel
// reference.
void UIDetailsContent::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    uiAccordionPanel = map.Remap(uiAccordionPanel);
}

void UIBasicInfo::Init(Common::UIAccordionPanel* panel, const HighScorePlayData& data) {
    uiAccordionPanel = panel;
    panel->Init();
    panel->SetCategoryTitleText("G_playresult_main_003");
    const std::string datePattern =
        MasterManager::Instance().GetMessageMasterText("G_playresult_main_015");
    // Adds up the counts, not the lengths: size 3 with qty 4 and size 5 with qty 2 give 6 chains.
    // An absent list counts as empty, and the vector value_or returns lives until the loop ends.
    std::int64_t chainTotal = 0;
    for (const SizeData& entry : data.chainList.value_or(std::vector<SizeData>{})) {
        chainTotal += entry.qty;
    }
    panel->CreateTextItem("G_playresult_main_004", Grouped(data.score));
    panel->CreateTextItem("G_playresult_main_005", std::to_string(data.playerLevel));
    // A missing date leaves the value blank but keeps the row.
    panel->CreateTextItem(
        "G_playresult_main_006",
        data.playDt ? Zavel::Scenes::Common::Utility::DateUtility::Format(*data.playDt, datePattern)
                    : std::string());
    CreateStageRow(panel, data);
    panel->CreateTextItem("G_playresult_main_008", "G_playresult_main_017", {data.maxCombo});
    panel->CreateTextItem("G_playresult_main_009", Grouped(data.exp));
    panel->CreateTextItem("G_playresult_main_010", "G_playresult_main_018", {Grouped(data.coin)});
    panel->CreateTextItem("G_playresult_main_011", "G_playresult_main_019", {data.fever});
    panel->CreateTextItem("G_playresult_main_012", "G_playresult_main_019", {data.skill});
    panel->CreateTextItem("G_playresult_main_014", "G_playresult_main_019", {chainTotal});
    panel->UpdateViewContent();
}

void UIScoreDetails::Init(Common::UIAccordionPanel* panel, const HighScorePlayData& data) {
    uiAccordionPanel = panel;
    panel->Init();
    panel->SetCategoryTitleText("G_playresult_main_021");
    panel->CreateTextItem("G_playresult_main_022", Grouped(data.scoreBase));
    // Each bonus row passes its points first and its rate second.
    panel->CreateTextItem("G_playresult_main_023", "G_playresult_main_026",
                          {Grouped(data.scorePlayerLevel), RatePercent(data.scorePlayerLevelRate)});
    panel->CreateTextItem("G_playresult_main_024", "G_playresult_main_026",
                          {Grouped(data.scoreItem), RatePercent(data.scoreItemRate)});
    panel->CreateTextItem("G_playresult_main_025", "G_playresult_main_026",
                          {Grouped(data.scoreStagemap), RatePercent(data.scoreStagemapRate)});
    panel->UpdateViewContent();
}

void UIEraseFuboSizeDetails::Init(Common::UIAccordionPanel* panel,
                                  const std::vector<SizeData>& eraseSizeList,
                                  LoadChecker* imageLoadChecker) {
    uiAccordionPanel = panel;
    FillSizeSection(panel, "G_playresult_main_027", eraseSizeList, "G_playresult_main_028",
                    imageLoadChecker);
}

void UIConnectionFuboDetails::Init(Common::UIAccordionPanel* panel,
                                   const std::vector<SizeData>& chainList,
                                   LoadChecker* imageLoadChecker) {
    uiAccordionPanel = panel;
    FillSizeSection(panel, "G_playresult_main_029", chainList, "G_playresult_main_030",
                    imageLoadChecker);
}

void UIFuboDetails::Init(Common::UIAccordionPanel* panel,
                         const std::vector<HighScorePlayData::EraseFuboData>& eraseFuboList,
                         LoadChecker* imageLoadChecker) {
    uiAccordionPanel = panel;
    panel->Init();
    panel->SetCategoryTitleText("G_playresult_main_035");
    std::int32_t totalCount = 0;
    std::int32_t largestSize = 0;
    float weightedSizes = 0;
    std::vector<ListContentItem> countLines;
    std::vector<ListContentItem> sizeLines;
    for (const HighScorePlayData::EraseFuboData& fubo : eraseFuboList) {
        totalCount += fubo.eraseQty;
        largestSize = std::max(largestSize, fubo.maxSize);
        // Weights each character's average by its erase count: 10 erases at 2.0 and 30 at 4.0 give
        // (20 + 120) / 40 = 3.5, where a plain mean would give 3.
        weightedSizes += fubo.averageSize * static_cast<float>(fubo.eraseQty);
        // Both line lists are built in the same pass, so they name the characters in the same
        // order.
        countLines.emplace_back(fubo.charaCardId, "G_playresult_main_041",
                                std::vector<engine::FormatArg>{fubo.eraseQty, Grouped(fubo.score)});
        sizeLines.emplace_back(
            fubo.charaCardId, "G_playresult_main_043",
            std::vector<engine::FormatArg>{
                fubo.maxSize, engine::FormatNumber(static_cast<double>(fubo.averageSize), "0.#")});
    }
    // Without any erases this would divide zero by zero, so the average is set to 0 instead.
    const float averageSize =
        totalCount != 0 ? weightedSizes / static_cast<float>(totalCount) : 0.0f;
    panel->CreateTextItem("G_playresult_main_036", "G_playresult_main_045", {Grouped(totalCount)});
    panel->CreateTextItem("G_playresult_main_037", "G_playresult_main_039", {largestSize});
    panel->CreateTextItem("G_playresult_main_038", "G_playresult_main_039",
                          {engine::FormatNumber(static_cast<double>(averageSize), "0.#")});
    // An empty eraseFuboList leaves these two rows with their headings alone; no placeholder line
    // is added as in SizeLines.
    panel->CreateListItem("G_playresult_main_040", countLines, imageLoadChecker);
    panel->CreateListItem("G_playresult_main_042", sizeLines, imageLoadChecker);
    panel->UpdateViewContent();
}

}  // namespace Zavel::Scenes::PlayResultDetails::Contents
