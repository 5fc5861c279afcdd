#pragma once

namespace engine {

/// Lets content name the components and assets of animation.
void RegisterAnimationTypes();

} // namespace engine
