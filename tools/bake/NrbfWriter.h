#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace bake {

struct NrbfMember;

/// An object of a class of the stream's own library. Objects of one class have the same members.
struct NrbfObject {
    std::string className;
    std::vector<NrbfMember> members;
};

/// The class library's generic list of one class's objects.
struct NrbfObjectList {
    std::string className;
    std::vector<NrbfObject> items;
};

struct NrbfMember {
    std::string name;
    std::variant<int32_t, uint32_t, std::string, std::vector<std::string>, NrbfObjectList> value;
};

/// An MS-NRBF stream of `root`, whose classes belong to version 1.0.0.0 of `library`.
std::string WriteNrbf(const NrbfObject& root, const std::string& library);

} // namespace bake
