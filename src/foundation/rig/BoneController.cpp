/*
 * Keeps a list of bone offsets by name, lets one entry be edited and applies the list to the model
 * in `LateStep`. The edited entry exists twice, in `m_bones` and as the copy `m_edit`:
 * `BoneSelectChanged` refreshes the copy, and `Edit` writes to both. Saving and applying read only
 * `m_bones`.
 */
#include "foundation/rig/BoneController.h"

#include "engine/core/Files.h"
#include "foundation/logging/Debugger.h"
#include "foundation/rig/BoneFile.h"
#include "foundation/rig/TransformHelper.h"

#include <boost/algorithm/string/replace.hpp>

namespace game {

void BoneController::SetSelectionModel(Ref<GameObject> model) {
    m_selection_model = model;
    if (!model)
        return;
    // The import comes first so that the edit values are then taken from what the file holds.
    ImportBoneFile(m_model_path);
    BoneSelectChanged();
}

bool BoneController::ImportBoneFile(std::string name) {
    if (!m_selection_model) {
        Log::Info("Selection Model is empty!");
        return false;
    }
    // "Assets/Resources/Pets/Cat" becomes "Pets/Cat".
    boost::replace_all(name, "Assets/Resources/", "");
    const std::optional<std::string> path = BoneFile::PathFor(name);
    return path && BoneFile::Import(*path, m_selection_model->GetTransform(), m_bones, Log::Info);
}

void BoneController::SaveBoneFile() {
    if (m_model_path.empty())
        return Log::Info("没有模型路径!");
    if (!m_selection_model)
        return Log::Info("模型尚未加载，操作无效！");
    const std::optional<std::string> stem = BoneFile::PathFor(m_model_path);
    if (!stem)
        return;

    const std::string path = *stem + m_bonefile_suffix;
    // An error code counts as true when it holds an error, so the first branch is the failure.
    if (const std::error_code error = Files::Replace(path, BoneFile::Write(m_selection_model->Name(), m_bones)))
        Debugger::LogError("The bone file {0} could not be written: {1}", path, error.message());
    else
        Log::Info(Format("保存文件{0}!", path));
}

void BoneController::BoneSelectChanged() {
    // An index out of range leaves the previously edited bone in place.
    if (m_bone_index < 0 || m_bone_index >= std::ssize(m_bones.Entries()))
        return;
    std::tie(m_edit_bone_name, m_edit) = m_bones.Entries()[m_bone_index];
    const Ref<GameObject> mirror = CheckMirrorBone(m_edit_bone_name);
    m_edit_bone_mirror_name = mirror ? mirror->Name() : "";
}

void BoneController::AddBoneList() {
    if (!m_selection_bone)
        return;
    m_bones.Set(m_selection_bone->Name(), {});
    const Ref<GameObject> mirror = CheckMirrorBone(m_selection_bone->Name());
    // A mirror bone that is already listed keeps its offsets.
    if (mirror && !m_bones.Find(mirror->Name()))
        m_bones.Set(mirror->Name(), {});
}

void BoneController::RemoveBoneList(std::string_view boneName) {
    // Removal can shift the places, so the index goes back to the first entry. The edit values
    // follow at the next `BoneSelectChanged`.
    if (m_bones.Remove(std::string(boneName)))
        m_bone_index = 0;
}

void BoneController::SetDefaultView() {
    m_edit.setDefault();
    if (BoneData* edited = m_bones.Find(m_edit_bone_name))
        edited->setDefault();
}

void BoneController::SetAllDefaultView() {
    for (const auto& [name, data] : m_bones.Entries())
        m_bones.Find(name)->setDefault();
}

Ref<GameObject> BoneController::CheckMirrorBone(const std::string& curName) const {
    std::string mirrorName;
    const auto swap = [&](const std::vector<std::string>& from, const std::vector<std::string>& to) {
        for (size_t i = 0; i < std::min(from.size(), to.size()); ++i) {
            // "Bip01 L Hand" contains "L " and gives "Bip01 R Hand"; the second call of `swap`
            // covers the opposite direction. Surplus entries of the longer list have no partner
            // and are ignored.
            if (curName.find(from[i]) != std::string::npos)
                mirrorName = boost::replace_all_copy(curName, from[i], to[i]);
        }
    };
    swap(m_left_bones_str, m_right_bones_str);
    swap(m_right_bones_str, m_left_bones_str);

    // The name is still empty when the bone carries none of the side marks.
    if (mirrorName.empty() || !m_selection_model)
        return {};
    const Ref<Transform> mirror = TransformHelper::FindChildWithName(m_selection_model->GetTransform(), mirrorName);
    return mirror ? &mirror->Owner() : nullptr;
}

void BoneController::MirrorCopy(int toggleIdx) {
    const BoneData* edited = m_bones.Find(m_edit_bone_name);
    BoneData* mirror = m_bones.Find(m_edit_bone_mirror_name);
    if (!edited || !mirror)
        return;
    *mirror = *edited;
    constexpr std::array kAxes{&BoneData::position_x, &BoneData::position_y, &BoneData::position_z};
    // With 2 and a y shift of 0.3, the mirror gets -0.3 and is otherwise equal. A number outside 1
    // to 3 leaves a plain copy.
    if (toggleIdx >= 1 && toggleIdx <= std::ssize(kAxes))
        mirror->*kAxes[toggleIdx - 1] *= -1;
}

void BoneController::LateStep() {
    if (!m_selection_model || !m_counter.Step(*m_selection_model))
        return;
    for (const auto& [name, data] : m_bones.Entries()) {
        // A bone that this model lacks is skipped, but its offsets stay in the list.
        if (const Ref<Transform> bone = TransformHelper::FindChildWithName(m_selection_model->GetTransform(), name))
            data.ApplyTo(*bone);
    }
}

void BoneController::Edit(float BoneData::*field, float value) {
    m_edit.*field = value;
    // If the edited bone is not in the list, the value changes only in the copy and is neither
    // applied nor saved.
    if (BoneData* edited = m_bones.Find(m_edit_bone_name))
        edited->*field = value;
}

} // namespace game
