#pragma once

#include "data/wire/Reader.h"
#include "data/wire/Writer.h"

#include <any>
#include <typeindex>

namespace game {

/// The type model: knows the file, row and entry records of every table and the server's messages, each by a key,
/// and reads and writes them for callers that do not want the codec's templates.
///
/// Keys never reach a file or a peer. They count the file, row and message types in the order of their names, and
/// then the entry types.
class VormiDataSerializer {
public:
    /// -1 for a type that the model does not know.
    int GetKeyImpl(std::type_index type) const;

    /// Writes nothing for an unknown key. Throws `wire::Error` unless the value is of exactly the key's type.
    void Serialize(int key, const std::any& value, wire::Writer& writer) const;

    /// Reads into the value, or into a new record when it is empty. Empty for an unknown key. Throws `wire::Error`.
    std::any Deserialize(int key, std::any value, wire::Reader& reader) const;
};

} // namespace game
