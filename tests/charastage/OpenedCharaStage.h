/*
 * Builds made-up server answers for the character stage's board and card selection, and a fixture
 * that opens those two scenes without a server call of its own. BoardAnswer, GridPlace and the
 * fixture's GridLayout share one numbering: a mass's number gives its id, its column and its row,
 * so the answer and the layout agree. The constructor has to prepare clock, templates and scenes
 * first; OpenBoard or OpenSelect then hands an answer over in a data pack and steps frames until
 * the scene is up. The fixed wall clock ties the stamina times in the answers to the time the
 * scenes see.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/Loading/ScreenLoading/ScreenLoadingParameter.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/Protocol/StagecharaLoadCharaSelectResponse.h"
#include "Common/Network/Http/Protocol/StagecharaLoadStageResponse.h"
#include "Common/Transition/TransitionPattern.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StagecharaSelectStage/StagecharaSceneDataPack.h"
#include "Scenes/StagecharaSelectStage/StagecharaSelectStageScene.h"
#include "Scenes/StagecharaSelectStage/UIStagecharaSelectStageMain.h"
#include "Scenes/StagecharaStage/StagecharaStageScene.h"
#include "Scenes/StagecharaStage/StagecharaStageSceneDataPack.h"
#include "Scenes/StagecharaStage/StagecharaTemplates.h"
#include "Scenes/StagecharaStage/UIComponent/UIStagecharaStageMain.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/support/bundle_shelf.h"

namespace charastage_test {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using BoardScene = Zavel::Scenes::StagecharaStage::StagecharaStageScene;
using SelectScene = Zavel::Scenes::StagecharaSelectStage::StagecharaSelectStageScene;

// The wall clock of the opened scenes: a stamina recovery is due 3,725 s later, so the footer's
// clock runs from 02:05 down.
inline constexpr std::int64_t kNowMs = 1'700'000'000'000;
// In seconds, while the clock is set in milliseconds: 1,700,000,000,000 / 1000 + 3725 gives
// 1,700,003,725.
inline constexpr std::int64_t kRecoveryAt = kNowMs / 1000 + 3725;

// A board answer of `masses` masses on a grid of six columns and `lines` lines joining
// neighbours, the second mass (on screen at the opening) open, every mission a total score with its
// target.
inline Protocol::StagecharaLoadStageResponse BoardAnswer(int masses, int lines) {
    namespace Data = Protocol::Data;
    Protocol::StagecharaLoadStageResponse answer;
    answer.charaId = "chara_001";
    answer.charaCardId = "chara_card_001_01";
    answer.cardNameMsgId = "chara_card_name_001_01";
    answer.rewardAllClearItemType = Data::ItemType::gem;
    answer.rewardAllClearItemId = "gem";
    // Below the maximum of 5, so a recovery is still to come and its time has a meaning.
    answer.staminaQty = 3;
    answer.staminaUpdateTime = kRecoveryAt;
    answer.needStaminaUpdateTime = 3600 * 3;
    answer.maxStaminaQty = 5;
    answer.maxMassQty = masses;
    auto& massMap = answer.massResVoMap.emplace();
    for (int no = 1; no <= masses; ++no) {
        Data::StagecharaMassResVo mass;
        mass.massId = "mass_" + std::to_string(no);
        mass.massNo = no;
        mass.rewardItemType = Data::ItemType::coin;
        mass.rewardItemId = "coin";
        mass.rewardItemQty = 100;
        mass.missionId = Data::MissionId::mission_totalScore;
        mass.missionType = Data::MissionType::totalPlay;
        mass.easyGemQty = 10;
        // A board of a single mass has no open one, since only number 2 is opened.
        mass.stateType = no == 2 ? Data::MassStateType::open : Data::MassStateType::close;
        // This refers to a map inside the mass, so the condition has to be entered before the mass
        // is moved into the answer below.
        auto& conditions = mass.massMissionConditionResVoMap.emplace();
        Data::StagecharaMassMissionConditionResVo condition;
        condition.conditionType = Data::MissionConditionType::totalScore;
        condition.mastValue = "50000";
        condition.mastEasyValue = "25000";
        // Short of both targets, 25,000 for the easy one and 50,000 for the full one, so the
        // mission reads as begun but not met.
        condition.value = 1200;
        conditions.Set(condition.conditionType, condition);
        // The key is copied first so that it does not depend on a mass that is being moved from in
        // the same call.
        const std::string id = mass.massId;
        massMap.Set(id, std::move(mass));
    }
    auto& lineMap = answer.lineResVoMap.emplace();
    // Each mass to its right-hand and lower neighbour, row by row, until `lines` are made.
    for (int no = 1; no <= masses && static_cast<int>(lineMap.size()) < lines; ++no) {
        // A 0 stands for no right-hand neighbour: mass 6 ends its row and joins only mass 12,
        // while mass 1 joins 2 and 7. A lower neighbour past the last mass is dropped by the check
        // below.
        for (const int next : {no % 6 != 0 ? no + 1 : 0, no + 6}) {
            // The limit is tested again here because one mass can add two lines. With 60 masses
            // each of the first seven rows gives 11 lines, 77 in all, and the last three of 80 are
            // 43 to 44, 43 to 49 and 44 to 45. The full grid has 104 lines; asking for more simply
            // yields those.
            if (next < 1 || next > masses || static_cast<int>(lineMap.size()) >= lines) {
                continue;
            }
            Data::StagecharaLineResVo line;
            line.lineId = "line_" + std::to_string(lineMap.size() + 1);
            line.isActive = true;
            line.massId1 = "mass_" + std::to_string(no);
            line.massId2 = "mass_" + std::to_string(next);
            const std::string id = line.lineId;
            lineMap.Set(id, std::move(line));
        }
    }
    return answer;
}

// Where BoardAnswer's mass `no` stands on the board.
inline engine::Vec2 GridPlace(int no) {
    // Numbers start at 1, hence the subtraction, and the row comes from whole-number division.
    // Mass 8 has column 1 and row 1, so it stands at (-240, -50).
    return {-400.0f + 160.0f * static_cast<float>((no - 1) % 6),
            -220.0f + 170.0f * static_cast<float>((no - 1) / 6)};
}

// A select answer of three characters of 12 cards each, the first card of each enterable.
inline Protocol::StagecharaLoadCharaSelectResponse SelectAnswer() {
    Protocol::StagecharaLoadCharaSelectResponse answer;
    answer.initCharaId = "chara_001";
    answer.initCharaCardId = "chara_card_001_01";
    answer.initCharaFullName = "chara_name_001";
    auto& charas = answer.charaResVoList.emplace();
    auto& cards = answer.charaCardResVoListMap.emplace();
    for (int chara = 1; chara <= 3; ++chara) {
        const std::string charaId = "chara_00" + std::to_string(chara);
        charas.push_back({charaId, "chara_name_00" + std::to_string(chara)});
        std::vector<Protocol::Data::StagecharaCharaCardResData> row(12);
        for (int card = 0; card < 12; ++card) {
            // Counting from 10 keeps the number at two digits without padding: the first
            // character's cards run from chara_card_001_10 to chara_card_001_21.
            row[card].charaCardId =
                "chara_card_00" + std::to_string(chara) + "_" + std::to_string(card + 10);
            row[card].orderNum = card;
            row[card].canEnter = card == 0;
            // The row is split in halves: cards 0 to 5 are owned, and cards 6 to 11 are not but
            // can come from the gacha.
            row[card].hasCharaCard = card < 6;
            row[card].canGetGacha = card >= 6;
            row[card].needOpenUsePoint = 1500;
            row[card].maxMassQty = 5;
        }
        cards.Set(charaId, std::move(row));
    }
    answer.staminaQty = 3;
    answer.staminaUpdateTime = kRecoveryAt;
    answer.needStaminaUpdateTime = 3600 * 3;
    answer.maxStaminaQty = 5;
    return answer;
}

// The app booted into a bare scene with the character-stage scenes registered and their
// templates downloaded; the board's layout has the places of BoardAnswer's masses and lines.
struct OpenedCharaStage : chrome_test::ChromeFixture {
    // The empty body makes the struct concrete, so a test can create it as an ordinary object and
    // choose the board's size.
    void TestBody() override {}

    explicit OpenedCharaStage(int masses = 60, int lines = 80) {
        using Item = Zavel::Scenes::Common::Dialog::AssetBundleItem;
        using Zavel::Scenes::Common::Dialog::AssetPath;
        // Set before a scene opens, so that the recovery lies exactly 3,725 s ahead when the
        // stamina is first shown.
        h.GetClock().SetWallUnixMilliseconds(kNowMs);
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
            {{"G_Cstage_Stamina_0001", "{0}:{1}"}});
        // The layout's places come from this answer. An answer given to OpenBoard later should use
        // the same mass and line ids, or its masses have no place made for them here.
        const auto answer = BoardAnswer(masses, lines);
        Zavel::Scenes::StagecharaStage::RegisterStagecharaTemplates(layouts);
        // The answer is captured by copy because the local one ends with the constructor, while
        // the layout is built only when a scene asks for it. The fixture itself is captured by
        // pointer, so it must outlive that use.
        h.GetRuntime().Templates().Register(
            AssetPath(Item::Scenes__StageChara__CharaStageMap__UITemplates__CharaStageMap),
            [this, answer](engine::SceneObject& parent) { return GridLayout(parent, answer); });
        for (const auto item : {Item::Scenes__StageChara__CharaSelect__UITemplates__CharaSelect,
                                Item::Scenes__StageChara__CharaSelect__UITemplates__BtnCharaSelect,
                                Item::Scenes__StageChara__CharaSelect__UITemplates__BtnStageSelect,
                                Item::Scenes__StageChara__CharaFooter__UITemplates__CharaStageFrame,
                                Item::Scenes__StageChara__CharaStageMap__UITemplates__CharaStageMap,
                                Item::Scenes__StageChara__CharaStageMap__UITemplates__Mass,
                                Item::Scenes__StageChara__CharaStageMap__UITemplates__Border01,
                                Item::Scenes__StageChara__CharaStageMap__UITemplates__Border02,
                                Item::Scenes__StageChara__CharaStageMap__UITemplates__Popup,
                                Item::Scenes__Common__Header__UITemplates__Header,
                                Item::Scenes__Common__Header__UITemplates__HeaderOutsideButton}) {
            ShelveTemplate(shelf, AssetPath(item));
        }
        // Both scenes must be known to the runtime before Change asks for either.
        BoardScene::Register(h.GetRuntime().Scenes());
        SelectScene::Register(h.GetRuntime().Scenes());
    }

    // The app's board layout with the grid's places in place of its own.
    engine::SceneObject* GridLayout(engine::SceneObject& parent,
                                    const Protocol::StagecharaLoadStageResponse& answer) {
        using Item = Zavel::Scenes::Common::Dialog::AssetBundleItem;
        namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
        // Taken from the fixture's own registry, not the runtime's: there the same path leads to
        // this function, which would then call itself without end.
        engine::SceneObject* root = layouts.Instantiate(
            Zavel::Scenes::Common::Dialog::AssetPath(
                Item::Scenes__StageChara__CharaStageMap__UITemplates__CharaStageMap),
            &parent);
        // Both parents must exist under these paths in the app's layout, because the places are
        // added to them directly.
        engine::SceneObject* masses = root->Find("Viewport/ScrollArea/ObjectMass");
        engine::SceneObject* lines = root->Find("Viewport/ScrollArea/ObjectLine");
        for (const auto& [id, mass] : *answer.massResVoMap) {
            // The child's name is the mass's id, and its size is zero because only the position
            // counts.
            Parts::Child(*masses, id.c_str(), GridPlace(mass.massNo), {0, 0});
        }
        // Drops the five characters of "mass_", so "mass_12" gives 12; an id of another form would
        // make the conversion throw or give a wrong place.
        const auto noOf = [](const std::string& massId) { return std::stoi(massId.substr(5)); };
        for (const auto& [id, line] : *answer.lineResVoMap) {
            const engine::Vec2 from = GridPlace(noOf(line.massId1));
            const engine::Vec2 to = GridPlace(noOf(line.massId2));
            // The line's place is centred between its masses and as long as their distance. From
            // mass 1 to 2 that is (-320, -220) with size (160, 0), from 1 to 7 it is (-400, -135)
            // with size (0, 170).
            Parts::Child(*lines, id.c_str(), {(from.x + to.x) / 2, (from.y + to.y) / 2},
                         {std::abs(to.x - from.x), std::abs(to.y - from.y)});
        }
        return root;
    }

    // Steps frames until `done` or 30 s of frames.
    bool StepUntil(const std::function<bool()>& done) {
        // The condition is tested before each step, so one that already holds costs no frame; the
        // limit is 1,800 frames.
        for (int i = 0; i < 60 * 30; ++i) {
            if (done()) {
                return true;
            }
            h.StepFrames(1);
        }
        // Tested once more, as the last step may have been the one that fulfilled it.
        return done();
    }

    // Whether the scene change has ended.
    static bool Opened() { return !Zavel::Scenes::SceneManager::Instance()->IsSceneLoading(); }

    // A scene change without transition or loading screen, as the bare scene's tests make.
    static void Change(Zavel::Scenes::SceneBuildIndex scene,
                       std::shared_ptr<Zavel::Scenes::SceneDataPack> pack) {
        // The change is completed by frames stepped afterwards, so a caller has to wait for
        // Opened() before using the scene.
        Zavel::Scenes::SceneManager::Instance()->LoadScene(
            scene, std::move(pack), Zavel::Common::Transition::Pattern::None,
            Zavel::Common::Loading::ScreenLoading::ScreenLoadingParameter(
                Zavel::Common::Loading::ScreenLoading::Pattern::None));
    }

    // The board opened from `answer` as a card's tap opens it, once it has its view and footer.
    BoardScene* OpenBoard(Protocol::StagecharaLoadStageResponse answer) {
        Change(Zavel::Scenes::SceneBuildIndex::StagecharaStage,
               std::make_shared<Zavel::Scenes::StagecharaStage::StagecharaStageSceneDataPack>(
                   false, false, std::move(answer)));
        // Looked up anew on each frame, since the board does not exist until the load has got that
        // far. The wait looks for the view of "mass_1", so the answer needs a mass of that id. If
        // the wait runs out, the last lookup's result is returned, which may be null.
        BoardScene* board = nullptr;
        StepUntil([&] {
            board = engine::SceneObject::FindFirstActive<BoardScene>();
            return board && board->Main() && board->Main()->MassView("mass_1") && Opened();
        });
        return board;
    }

    // Opens the selection from SelectAnswer and waits for its main view, its footer and the end of
    // the scene change. Like OpenBoard it returns the last lookup's result when the wait runs out,
    // so a test should check the pointer first.
    SelectScene* OpenSelect() {
        Change(Zavel::Scenes::SceneBuildIndex::StageCharaSelectStage,
               std::make_shared<Zavel::Scenes::StagecharaSelectStage::StagecharaSceneDataPack>(
                   SelectAnswer()));
        SelectScene* select = nullptr;
        StepUntil([&] {
            select = engine::SceneObject::FindFirstActive<SelectScene>();
            return select && select->Main() && select->Footer() && Opened();
        });
        return select;
    }

    // The templates as the app builds them, for the grid layout to start from.
    engine::TemplateRegistry layouts;
    Zavel::TestSupport::BundleShelf shelf;
};

}  // namespace charastage_test
