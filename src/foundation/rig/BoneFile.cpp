/*
 * Converts bone offsets between a BoneMap and XML text: a Model element with one child per bone,
 * each holding Position, Rotation and Scale. Reading and writing both walk kElements, so the two
 * directions agree on names and axes. Import looks for each bone in the model's hierarchy before
 * keeping it, and merges into the map it is given; Write only returns the text.
 */
#include "foundation/rig/BoneFile.h"

#include "foundation/logging/Debugger.h"
#include "foundation/resources/ResLoader.h"
#include "foundation/rig/TransformHelper.h"

#include <pugixml.hpp>

#include <sstream>

namespace game::BoneFile {

namespace {

struct Element {
    const char* name;
    float BoneData::*x, BoneData::*y, BoneData::*z;
};

constexpr Element kElements[] = {
    {"Position", &BoneData::position_x, &BoneData::position_y, &BoneData::position_z},
    {"Rotation", &BoneData::rotation_x, &BoneData::rotation_y, &BoneData::rotation_z},
    {"Scale", &BoneData::scale_x, &BoneData::scale_y, &BoneData::scale_z},
};

/// Whatever is missing reads as 0, the scale too: stored files rely on it.
BoneData ReadBone(pugi::xml_node bone) {
    BoneData data;
    for (const auto& [name, x, y, z] : kElements) {
        const pugi::xml_node element = bone.child(name);
        // pugixml hands out a null node for a missing child, and its attributes read as 0, so this
        // also overwrites the scale of 1 that BoneData starts with.
        data.*x = element.attribute("X").as_float();
        data.*y = element.attribute("Y").as_float();
        data.*z = element.attribute("Z").as_float();
    }
    return data;
}

void WriteBone(pugi::xml_node bone, const BoneData& data) {
    for (const auto& [name, x, y, z] : kElements) {
        pugi::xml_node element = bone.append_child(name);
        element.append_attribute("X") = data.*x;
        element.append_attribute("Y") = data.*y;
        element.append_attribute("Z") = data.*z;
    }
}

} // namespace

std::optional<std::string> PathFor(std::string_view modelPath) {
    // Only the last underscore counts: "pets/big_cat_model" gives "pets/big_cat_bone".
    const size_t underscore = modelPath.rfind('_');
    if (underscore != std::string_view::npos)
        return std::string(modelPath.substr(0, underscore)) + "_bone";
    Debugger::LogError("The model path \"{0}\" has no underscore, so it has no bone file", modelPath);
    return {};
}

bool Import(const std::string& path, Transform& model, BoneMap& bones, void (*onMissing)(const std::string& message)) {
    const Ref<TextAsset> file = ResLoader::Load<TextAsset>(path);
    if (!file)
        return false;
    pugi::xml_document document;
    // Well-formed XML without a Model root is refused as well.
    if (!document.load_buffer(file->Bytes().data(), file->Bytes().size()) || !document.child("Model")) {
        Debugger::LogError("The bone file {0} is damaged", path);
        return false;
    }

    for (const pugi::xml_node bone : document.child("Model").children()) {
        // Stray text between elements is a child node too.
        if (bone.type() != pugi::node_element)
            continue;
        const std::string name = bone.attribute("Name").value();
        // Set overwrites in place, so a bone listed twice keeps its first place in the order but
        // takes its last values, and entries that the file does not mention stay.
        if (TransformHelper::FindChildWithName(model, name))
            bones.Set(name, ReadBone(bone));
        else
            onMissing(Format("bone is not found! {0} {1}", path, name));
    }
    return true;
}

std::string Write(const std::string& modelName, const BoneMap& bones) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node model = document.append_child("Model");
    model.append_attribute("Name") = modelName.c_str();
    for (const auto& [name, data] : bones.Entries()) {
        pugi::xml_node bone = model.append_child("Bone");
        bone.append_attribute("Name") = name.c_str();
        WriteBone(bone, data);
    }

    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

} // namespace game::BoneFile
