#include "services/login/config/ServerConfig.h"

#include "engine/core/Value.h"
#include "services/login/config/ConfigXml.h"

namespace game {
namespace {

using ConfigXml::Attributes;

GameServer ReadServer(const Attributes& server) {
    return {.Id = server.Int("Id"),
            .Number = server.Int("Number"),
            .ZoneId = server.Int("Zone"),
            .Name = server.Text("Name"),
            .Address = server.Text("Address"),
            .Port = server.Text("Port"),
            .PayType = server.Int("PayType", 0),
            .NewServer = server.Int("NewServer", 0) != 0,
            .Heat = server.Int("Heat", 0),
            .Version = server.Int("Version", 0),
            .StoreURL = server.Text("StoreURL"),
            .Notice = server.Text("Notice"),
            .NoticeTitle = server.Text("NoticeTitle"),
            .NoticeButton = server.Text("NoticeButton"),
            .RankType = server.Int("RankType", 0),
            .RankDebugNamePrefix = server.Text("RankDebugNamePrefix"),
            .RankAndroidNamePrefix = server.Text("RankAndroidNamePrefix"),
            .RankiOSNamePrefix = server.Text("RankiOSNamePrefix"),
            .RankH5NamePrefix = server.Text("RankH5NamePrefix"),
            .RankAddress = server.Text("RankAddress"),
            .RankPort = server.Text("RankPort"),
            .ForumURL = server.Text("ForumURL"),
            .RecordFrequency = server.Int("RecordFrequency", 0)};
}

/// Goes through the tags in order and looks only at their names, at any depth. The zones and the servers count as far
/// as they had come at their list's closing tag.
class ListReader {
public:
    explicit ListReader(std::string_view xml) : m_xml(xml) {}

    ServerConfig Read() {
        const pugi::xml_document document = ConfigXml::Parse(m_xml);
        // No recursion, since the depth is the sender's choice.
        for (pugi::xml_node node = document.first_child(); node;) {
            Open(node);
            node = node.first_child() ? node.first_child() : CloseAndGoOn(node);
        }
        if (m_closedZones == 0 || !m_closedServers)
            throw engine::ContentError("it has no zone, or lacks </GameZones> or </GameServers>");
        m_list.GameZones.resize(m_closedZones);
        m_list.GameServers.resize(*m_closedServers);
        return std::move(m_list);
    }

private:
    void Open(pugi::xml_node node) {
        const std::string_view name = node.name();
        const Attributes attributes(node);
        if (name == "AuthServer")
            m_list.AuthServer = {attributes.Text("Address"), attributes.Text("Port")};
        else if (name == "GameZone")
            m_list.GameZones.push_back({attributes.Int("Id"), attributes.Text("Name"), attributes.Int("Default")});
        else if (name == "GameServer")
            m_list.GameServers.push_back(ReadServer(attributes));
    }

    /// Closes `node` and the ancestors that end with it, and returns the next one to open.
    pugi::xml_node CloseAndGoOn(pugi::xml_node node) {
        for (; node; node = node.parent()) {
            const std::string_view name = node.name();
            if (name == "GameZones" && HasClosingTag(node))
                m_closedZones = m_list.GameZones.size();
            else if (name == "GameServers" && HasClosingTag(node))
                m_closedServers = m_list.GameServers.size();
            if (node.next_sibling())
                break;
        }
        return node.next_sibling();
    }

    /// The tree does not tell `<a/>` from `<a></a>`; the text does. A quoted value may hold a '>' of its own.
    bool HasClosingTag(pugi::xml_node element) const {
        if (element.first_child())
            return true;
        char quote = 0;
        for (auto at = static_cast<size_t>(std::max<ptrdiff_t>(element.offset_debug(), 1)); at < m_xml.size(); ++at) {
            const char c = m_xml[at];
            if (quote != 0)
                quote = c == quote ? 0 : quote;
            else if (c == '"' || c == '\'')
                quote = c;
            else if (c == '>')
                return m_xml[at - 1] != '/';
        }
        return false;
    }

    std::string_view m_xml;
    ServerConfig m_list;
    size_t m_closedZones = 0;
    std::optional<size_t> m_closedServers;
};

} // namespace

ServerConfig ServerConfig::Parse(std::string_view xml) {
    return ListReader(xml).Read();
}

} // namespace game
