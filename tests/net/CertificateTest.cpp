/*
 * Checks that neither https nor wss sends a request to a server whose certificate is unknown or
 * made out to another name, and that a redirect to plain http is not followed. One server with a
 * self-signed certificate answers every caller with a redirect to a plain one. The test calls it
 * before and after trusting it, and compares the paths that it heard.
 */
#include "net/websocket/WebSocket.h"
#include "support/EngineTest.h"
#include "support/GameServer.h"
#include "support/WebServer.h"

namespace game {
namespace {

using support::WebServer;

class Certificates : public support::EngineTest {
protected:
    void TrustTheServer() const {
        const std::filesystem::path file = DataFolder() / "trusted.pem";
        ASSERT_FALSE(Files::Replace(file, m_server.Certificate()));
        // The file has to be written first. The variable then holds for the rest of the process.
        setenv("SSL_CERT_FILE", file.c_str(), 1);
    }

    /// Calls the server by that name over https and over wss, and lists the paths that it was asked for.
    std::vector<std::string> PathsHeardAs(std::string_view host) const {
        // The server keeps its earlier requests, so only those after this count belong to the
        // call.
        const size_t before = m_server.Requests().size();
        SendHttp(HttpRequest::Get(Format("https://{0}:{1}/https", host, m_server.Port())));
        WebSocket socket(Format("wss://{0}:{1}/wss", host, m_server.Port()), nullptr);
        const RoutineHandle connecting = m_owner->StartRoutine(socket.Connect());
        // Waits for the attempt to end, whether it succeeds or fails.
        EXPECT_TRUE(support::AwaitPeers([&] { return !connecting.IsRunning(); }));

        std::vector<std::string> paths;
        for (const WebServer::Request& request : m_server.Requests())
            paths.push_back(request.path);
        return {paths.begin() + before, paths.end()};
    }

    // Declared before `m_server`, whose handler asks it for its address, so it is made first and
    // destroyed last.
    WebServer m_plain{[](const auto&) { return WebServer::Reply{}; }};
    /// Sends every caller on to `m_plain`.
    WebServer m_server{[this](const auto&) {
                           return WebServer::Reply{"", 302, "Location: " + m_plain.Url() + "\r\n"};
                       },
                       WebServer::ESecurity::SelfSignedTls};
    Ref<Component> m_owner = GameObject::Create("Owner")->AddComponent<Component>();
};

TEST_F(Certificates, NothingIsSentUnlessTheServerIsTrustedAndRightlyNamed) {
    EXPECT_THAT(PathsHeardAs("127.0.0.1"), testing::IsEmpty());
    TrustTheServer();
    // The certificate is trusted now, so only the name can be what stops the call.
    EXPECT_THAT(PathsHeardAs("localhost"), testing::IsEmpty());
    EXPECT_THAT(PathsHeardAs("127.0.0.1"), testing::ElementsAre("/https", "/wss"));
    EXPECT_THAT(m_plain.Requests(), testing::IsEmpty()) << "https is never redirected to plain http";
}

} // namespace
} // namespace game
