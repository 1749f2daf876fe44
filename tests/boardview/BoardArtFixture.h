#pragma once

#include <gtest/gtest.h>

#include "Common/Resource/ResourceCollectLoader.h"
#include "Scenes/Game/Blocks/BlockEffectManager.h"
#include "Scenes/Game/Blocks/BlockEffectTemplates.h"
#include "engine/testing/harness.h"
#include "tools/boardart/board_art.h"

namespace Zavel::Scenes::Game::Blocks {

// Puts the placeholder pictures of three characters (ids "c1" … "c3"), a bomb "b1", a boss "m1"
// and a chest "t1" into the batch-load cache, as the scene's block loading step leaves them.
inline void AddBoardArt() {
    for (const auto& picture : Tools::BoardArt::MakePictures(Tools::BoardArt::ParseArtList(
             "chara c1 A d83a3a\nchara c2 B 3a6ed8\nchara c3 C 2fae4a\n"
             "bomb b1 X 404040\nboss m1 M 7a2a8a\nchest t1 T b07830\n"))) {
        Zavel::Common::Resource::ResourceCollectLoader::Instance()->AddObject(picture->Name(),
                                                                              picture);
    }
}

// The effects' pictures from the cache AddBoardArt filled.
inline BlockEffectTemplates::Art EffectArt() {
    auto* loader = Zavel::Common::Resource::ResourceCollectLoader::Instance();
    BlockEffectTemplates::Art art;
    for (std::size_t i = 0; i < art.digits.size(); ++i) {
        art.digits[i] =
            loader->GetTexture2D(std::string(Tools::BoardArt::kDigitRoot) + std::to_string(i));
    }
    art.spark = loader->GetTexture2D(std::string(Tools::BoardArt::kParticleRoot) + "spark");
    art.ring = loader->GetTexture2D(std::string(Tools::BoardArt::kParticleRoot) + "ring");
    return art;
}

// A board effect manager with the placeholder templates, its pools not yet built; from the
// cache AddBoardArt filled.
inline BlockEffectManager* MakeBoardEffects(const BlockEffectParam& param) {
    auto* manager = engine::SceneObject::Create("effects")->AddComponent<BlockEffectManager>();
    manager->SetTemplates(
        BlockEffectTemplates::Make(EffectArt(), engine::SceneObject::Create("effect templates")));
    manager->SetParam(param);
    return manager;
}

class BoardArtFixture : public ::testing::Test {
protected:
    BoardArtFixture() { AddBoardArt(); }
    ~BoardArtFixture() override { Loader()->ClearCache(); }

    static Zavel::Common::Resource::ResourceCollectLoader* Loader() {
        return Zavel::Common::Resource::ResourceCollectLoader::Instance();
    }

    engine::testing::Harness harness;
};

}  // namespace Zavel::Scenes::Game::Blocks
