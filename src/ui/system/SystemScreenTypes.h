#pragma once

namespace game {

void RegisterSystemScreenTypes();

} // namespace game
