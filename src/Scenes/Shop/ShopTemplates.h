#pragma once

#include "engine/core/color.h"
#include "engine/core/object_template.h"

namespace Zavel::Scenes::Shop {

// The plates of the age bands, products and trades and the legal page buttons, this project's
// placeholder look.
namespace ShopTemplateLook {
inline constexpr engine::Color kBandColor{0.99f, 0.93f, 0.8f, 1};
inline constexpr engine::Color kNormalColor{0.86f, 0.93f, 1.0f, 1};
inline constexpr engine::Color kSaleColor{1.0f, 0.86f, 0.9f, 1};
inline constexpr engine::Color kTradeRowColor{0.9f, 0.96f, 0.86f, 1};
inline constexpr engine::Color kLawButtonColor{0.8f, 0.84f, 0.9f, 1};
}  // namespace ShopTemplateLook

// The shop screens' templates under their downloaded asset paths.
void RegisterShopTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Shop
