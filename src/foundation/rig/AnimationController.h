#pragma once

#include "engine/animation/Animation.h"
#include "foundation/Engine.h"

namespace game {

/// Plays one whole-body and one part animation on a model that is being inspected.
class AnimationController : public Component {
public:
    Ref<GameObject> SelectionModel() const { return m_selection_model; }
    /// Ignores an absent model.
    void SetSelectionModel(Ref<GameObject> model);

    /// The names of the states to choose from.
    const std::vector<std::string>& RootAnimations() const { return m_root.animations; }
    const std::vector<std::string>& NodeAnimations() const { return m_node.animations; }
    int RootSelectedIndex() const { return m_root.index; }
    void SetRootSelectedIndex(int index) { m_root.index = index; }
    int NodeSelectedIndex() const { return m_node.index; }
    void SetNodeSelectedIndex(int index) { m_node.index = index; }
    bool AnimLoop() const { return m_is_anim_loop; }
    void SetAnimLoop(bool loop) { m_is_anim_loop = loop; }

    /// Gives `pet` every clip of the built-in resources.
    void LoadAniLst(Ref<GameObject> pet);
    /// Appends the model's states to the two lists and puts them on their layers.
    void SetAnimationList();
    void SetAnimationLoop();
    void PlayAnimation();
    /// Goes back to the default animations.
    void StopAnimation();
    void PlayDefaultAnimation();

private:
    /// The animations of one layer: its list, the chosen one and the default. Both layers are chosen alike.
    struct Choice {
        std::vector<std::string> animations;
        int index = 0;
        int defaultIndex = 0;

        void Add(const std::string& animation, const std::string& defaultAnimation);
        bool HasSelection() const { return index >= 0 && index < std::ssize(animations); }
    };

    /// Logs when there is none.
    static Ref<Animation> AnimationOf(Ref<GameObject> model);
    std::vector<AnimationState*> SelectedStates() const;
    void MixOntoPart(AnimationState& state, const std::string& part);

    Ref<GameObject> m_selection_model;
    Choice m_root;
    Choice m_node;
    bool m_is_anim_loop = true;
    std::string m_default_root_anim = "Root_Stay";
    std::string m_default_node_anim = "Node_Eye_Wink";

    AUTHORED_FIELDS(AnimationController, Component, m_is_anim_loop, m_default_root_anim, m_default_node_anim)
};

} // namespace game
