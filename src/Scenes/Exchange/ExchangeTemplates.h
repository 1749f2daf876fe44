#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Zavel::Scenes::Exchange {

// The exchange store screen's template under its downloaded asset path.
void RegisterExchangeTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Exchange
