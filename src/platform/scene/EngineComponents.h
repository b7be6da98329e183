#pragma once

namespace nh {

class ComponentRegistry;

// Registers the platform's own data components (lights, renderers, sources, controls...).
void registerEngineComponents(ComponentRegistry& registry);

} // namespace nh
