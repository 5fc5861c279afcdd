/*
 * Registers the assets for clips and controllers and the components that play animations, all in
 * one call.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TweenAnimation.h"

namespace engine {

void RegisterAnimationTypes() {
    RegisterAssets<AnimationClip, AnimatorController>();
    RegisterComponents<Animation, Animator, TweenAnimation>();
}

} // namespace engine
