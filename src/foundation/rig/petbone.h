#pragma once

#include "engine/animation/Animation.h"
#include "foundation/rig/BoneData.h"

namespace game {

/// On a character model: applies its bone file after its animation, and sets up and starts that animation.
/// The engine poses a model whether it is seen or not, so the offsets never pile up on one that is off screen.
class petbone : public Component {
public:
    /// `name` is the model's path, and `model` the object whose animations are used.
    bool ImportBoneFile(const std::string& name, Ref<GameObject> model);
    /// Puts the model's whole-body and part animations on their layers.
    void InitMixingAnimation();
    void PlayDefaultAnimation();

    void LateStep() override;

    bool ready = false;

private:
    Ref<Animation> ModelAnimation() const;
    void MixOntoPart(AnimationState& state, std::string part);

    BoneMap m_bones; ///< In the file's order, which is the order of the bone list.
    std::map<std::string, Ref<Transform>> m_bone_gos;
    std::string m_default_root;
    Ref<GameObject> m_model;
    FreshPoseCounter m_counter;
};

} // namespace game
