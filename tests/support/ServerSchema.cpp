/*
 * Reads the message types out of a schema file and has protoc encode a made-up message of one of
 * them. The constructor collects the fields by message. EncodeFull then writes the text form
 * through Fill and ValueOf, which call each other for nested messages.
 */
#include "support/ServerSchema.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sstream>

namespace support {
namespace {

namespace Files = engine::Files;

constexpr const char* kFile = "tests/net/server.proto";

} // namespace

ServerSchema::ServerSchema() {
    std::istringstream words(Files::Read(kFile).value());
    std::string message, word;
    for (Field field; words >> word;) {
        // Naming the message creates its entry, so one without fields counts too. A repeated field
        // is stored twice and therefore written twice.
        if (word == "message" && words >> message)
            m_messages[message];
        else if ((word == "optional" || word == "repeated") && words >> field.type >> field.name)
            m_messages[message].insert(m_messages[message].end(), word == "repeated" ? 2 : 1, field);
    }
}

std::string ServerSchema::EncodeFull(const std::string& message) {
    EXPECT_FALSE(Files::Replace(m_folder.Path() / "in", Fill(message)));
    const std::string command =
        fmt::format("protoc --encode={0} {1} <'{2}/in' >'{2}/out'", message, kFile, m_folder.Path().string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return Files::Read(m_folder.Path() / "out").value_or("");
}

std::string ServerSchema::Fill(const std::string& message) {
    std::string text;
    for (const Field& field : m_messages.at(message))
        text += field.name + ": " + ValueOf(field.type) + "\n";
    return text;
}

/// Each is written differently when read as another kind.
std::string ServerSchema::ValueOf(const std::string& type) {
    // The counter runs on across calls, so numbers differ from field to field. At 1, uint32 gives
    // 4000000001, which is beyond the range of int32. A type not listed here must be a message of
    // the schema.
    const std::map<std::string, std::string> forms = {
        {"int32", "-{}"}, {"uint32", "40000{:05}"}, {"float", "{}.5"}, {"string", "\"海{}\""}};
    return forms.contains(type) ? fmt::format(fmt::runtime(forms.at(type)), ++m_count) : "{" + Fill(type) + "}";
}

} // namespace support
