#pragma once

#include "foundation/rig/BoneData.h"

namespace game {

/// Edits the bone offsets of a model that is being inspected, and shows them on it.
class BoneController : public Component {
public:
    const std::string& ModelPath() const { return m_model_path; }
    void SetModelPath(std::string path) { m_model_path = std::move(path); }
    Ref<GameObject> SelectionModel() const { return m_selection_model; }
    /// Reads the bone file of `ModelPath` too.
    void SetSelectionModel(Ref<GameObject> model);
    /// The bone that `AddBoneList` adds.
    Ref<GameObject> SelectionBone() const { return m_selection_bone; }
    void SetSelectionBone(Ref<GameObject> bone) { m_selection_bone = bone; }
    /// The place among `Bones` of the one to edit, from the next `BoneSelectChanged` on.
    int BoneIndex() const { return m_bone_index; }
    void SetBoneIndex(int index) { m_bone_index = index; }
    const BoneMap& Bones() const { return m_bones; }

    /// The offsets of the edited bone.
    float PositionX() const { return m_edit.position_x; }
    float PositionY() const { return m_edit.position_y; }
    float PositionZ() const { return m_edit.position_z; }
    float RotationX() const { return m_edit.rotation_x; }
    float RotationY() const { return m_edit.rotation_y; }
    float RotationZ() const { return m_edit.rotation_z; }
    float ScaleX() const { return m_edit.scale_x; }
    float ScaleY() const { return m_edit.scale_y; }
    float ScaleZ() const { return m_edit.scale_z; }
    void SetPositionX(float value) { Edit(&BoneData::position_x, value); }
    void SetPositionY(float value) { Edit(&BoneData::position_y, value); }
    void SetPositionZ(float value) { Edit(&BoneData::position_z, value); }
    void SetRotationX(float value) { Edit(&BoneData::rotation_x, value); }
    void SetRotationY(float value) { Edit(&BoneData::rotation_y, value); }
    void SetRotationZ(float value) { Edit(&BoneData::rotation_z, value); }
    void SetScaleX(float value) { Edit(&BoneData::scale_x, value); }
    void SetScaleY(float value) { Edit(&BoneData::scale_y, value); }
    void SetScaleZ(float value) { Edit(&BoneData::scale_z, value); }

    /// Bones that the file does not name keep their offsets.
    bool ImportBoneFile(std::string name);
    /// Writes beside `ModelPath`, replacing the old file only once the new one is whole.
    void SaveBoneFile();

    void BoneSelectChanged();
    void AddBoneList();
    void RemoveBoneList(std::string_view boneName);
    /// Makes the edited bone neutral, or all of them.
    void SetDefaultView();
    void SetAllDefaultView();

    /// The model's bone on the other side, if it has one.
    Ref<GameObject> CheckMirrorBone(const std::string& curName) const;
    const std::string& GetMirrorBoneName() const { return m_edit_bone_mirror_name; }
    bool IsExisMirrorBone() const { return !m_edit_bone_mirror_name.empty(); }
    /// Copies the edited bone to its mirror, with the shift along x (1), y (2) or z (3) negated.
    void MirrorCopy(int toggleIdx);

    void LateStep() override;

private:
    void Edit(float BoneData::*field, float value);

    std::string m_bonefile_suffix = ".xml";
    /// Paired by position.
    std::vector<std::string> m_left_bones_str{"L ", "L_"};
    std::vector<std::string> m_right_bones_str{"R ", "R_"};

    std::string m_model_path;
    Ref<GameObject> m_selection_model;
    Ref<GameObject> m_selection_bone;
    BoneMap m_bones;
    FreshPoseCounter m_counter;

    int m_bone_index = 0;
    std::string m_edit_bone_name;
    std::string m_edit_bone_mirror_name;
    BoneData m_edit; ///< The nine edit values, kept as a record since bones take and give them whole.

    AUTHORED_FIELDS(BoneController, Component, m_bonefile_suffix, m_left_bones_str, m_right_bones_str)
};

} // namespace game
