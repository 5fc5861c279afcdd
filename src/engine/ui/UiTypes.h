#pragma once

namespace engine {

void RegisterToolkitTypes();

} // namespace engine
