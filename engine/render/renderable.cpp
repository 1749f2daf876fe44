#include "engine/render/renderable.h"

#include "engine/render/render_registry.h"

namespace engine {

Renderable::~Renderable() { Unregister(*this); }

void Renderable::Register(Renderable& r) { RenderRegistry::Add(r); }
void Renderable::Unregister(Renderable& r) { RenderRegistry::Remove(r); }

}  // namespace engine
