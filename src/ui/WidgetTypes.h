#pragma once

namespace game {

/// The labels, the popup machinery and the widget library: what the screens are built from.
void RegisterWidgetTypes();

} // namespace game
