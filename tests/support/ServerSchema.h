#pragma once

#include "engine/core/Files.h"

#include <map>
#include <vector>

namespace support {

/// The server's schema, for making up a message of any type with every field set.
class ServerSchema {
public:
    ServerSchema();

    /// The bytes that protoc writes for it.
    std::string EncodeFull(const std::string& message);
    size_t Size() const { return m_messages.size(); }

private:
    struct Field {
        std::string type;
        std::string name;
    };

    std::string Fill(const std::string& message);
    std::string ValueOf(const std::string& type);

    std::map<std::string, std::vector<Field>> m_messages;
    engine::Files::TemporaryFolder m_folder;
    int m_count = 0;
};

} // namespace support
