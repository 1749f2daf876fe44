// The deck edit's opening: a "deckEdit/loadScene" answer of a large collection (500 chara
// cards with 60 level and 8 rank rows each, 200 scene cards, 300 props in the cards' slots)
// deciphered and read as the pipeline reads it, taken into the repository, with a model of
// every chara card built and the list sorted by every key.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Common/Json/JsonConverter.h"
#include "Common/Json/RecordCodec.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/HttpManagerImplement/AESEncryptor.h"
#include "Common/Network/Http/HttpManagerImplement/FullResponseData.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadResponseData.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardComparator.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModelFactory.h"
#include "Scenes/DeckEdit/DeckEditSceneUserDataRepository.h"
#include "tests/deckedit/ManyCharaCards.h"

namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
namespace Data = Protocol::Data;
using Zavel::Common::Network::Http::HttpManagerImplement::AESEncryptor;
using Zavel::Common::Network::Http::HttpManagerImplement::FullResponseData;
using Zavel::Scenes::DeckEdit::CharaCardComparator;
using Zavel::Scenes::DeckEdit::CharaCardModel;
using Zavel::Scenes::DeckEdit::CharaCardModelFactory;
using Zavel::Scenes::DeckEdit::DeckEditSceneUserDataRepository;

constexpr const char* kKey = "0123456789abcdef";

const std::string& EncipheredAnswer() {
    static const std::string body = [] {
        FullResponseData<Protocol::DeckEditSceneLoadResponseData> answer;
        auto& data =
            answer.response.userData.emplace(Zavel::TestSupport::ManyCharaCardsUserData(500));
        auto& scenes = data.sceneCards.emplace();
        for (int i = 0; i < 200; ++i) {
            Data::SceneCardDetailData scene;
            scene.sceneCardId = "scene_" + std::to_string(i);
            scene.rarity = 1 + i % 5;
            scene.userData.emplace().rank = Data::LevelData{1, 5, 5};
            scenes.Set(scene.sceneCardId, scene);
        }
        return AESEncryptor::Encrypt(Zavel::Common::Json::JsonConverter::ToJson(answer), kKey);
    }();
    return body;
}

void BM_DeckEditLoad(benchmark::State& state) {
    using Key = Zavel::Scenes::DeckEdit::DeckEditSortKey;
    // The bonus dialog's text of a card without stage-map bonuses, as the game has it.
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"G_deckEdit_chara_dialog_0002", "ボーナスはありません"}});
    state.SetLabel(std::to_string(EncipheredAnswer().size()) + " B enciphered");
    for (auto _ : state) {
        const auto read = Zavel::Common::Json::RecordFromJson<
            FullResponseData<Protocol::DeckEditSceneLoadResponseData>>(
            AESEncryptor::Decrypt(EncipheredAnswer(), kKey));
        if (!read || !read->response.userData) {
            state.SkipWithError("the answer does not read back");
            return;
        }
        auto& repository = DeckEditSceneUserDataRepository::Instance();
        repository.InitWith(*read->response.userData);
        std::vector<std::shared_ptr<CharaCardModel>> models;
        for (const auto& [id, card] : repository.CharaCards) {
            models.push_back(CharaCardModelFactory::Instance().CreateCharaCardModel(id));
        }
        for (const Key key : CharaCardComparator::Instance().SortKeys()) {
            std::sort(models.begin(), models.end(), [key](const auto& a, const auto& b) {
                return a->CompareTo(*b, key, true) < 0;
            });
        }
        benchmark::DoNotOptimize(models);
        DeckEditSceneUserDataRepository::Destroy();
    }
}
BENCHMARK(BM_DeckEditLoad)->Unit(benchmark::kMillisecond);

}  // namespace
