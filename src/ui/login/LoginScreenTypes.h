#pragma once

namespace game {

void RegisterLoginScreenTypes();

} // namespace game
