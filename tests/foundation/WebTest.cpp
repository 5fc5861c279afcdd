/*
 * Runs the web clients against a local server whose answer is chosen by the path of the request.
 * VessaWebHandler delivers its results in later frames, so its tests start a request and then wait
 * for the callback. HttpHandler reports from its own threads, so its tests collect what arrives in
 * a locked Receiver and compare the whole record. Servers with a self-signed certificate or
 * without a stated length cover the cases that the shared server cannot.
 */
#include "engine/assets/AssetBundle.h"
#include "foundation/files/FileEx.h"
#include "foundation/web/HttpHandler.h"
#include "foundation/web/VessaWebHandler.h"
#include "support/EngineTest.h"
#include "support/GameServer.h"
#include "support/WebServer.h"

namespace game {
namespace {

using namespace testing;
using engine::Ref;
using support::AwaitPeers;
using support::WebServer;

/// Answers "/404" with that status, "/silent" not at all, "/to/URL" with a redirection, and anything else with its
/// path.
std::optional<WebServer::Reply> Respond(const WebServer::Request& request) {
    if (request.path == "/silent")
        return std::nullopt;
    if (request.path == "/bundle")
        return WebServer::Reply{AssetBundle::Pack("extras", {})};
    // Cutting the four characters of "/to/" leaves the target: "/to//moved" leads to "/moved", and
    // a whole URL may follow as well.
    if (request.path.starts_with("/to/"))
        return WebServer::Reply{"", 302, "Location: " + request.path.substr(4) + "\r\n"};
    return WebServer::Reply{request.path, request.path == "/404" ? 404 : 200};
}

/// Keeps what an `HttpHandler` reports from its threads.
struct Receiver final : IRequestHandler {
    void HandleStream(std::istream& stream) override { Add(FileEx::ReadToEnd(stream)); }
    void Add(const std::string& text) {
        // Handler threads write here while the test thread polls in Await, so both take the lock.
        const std::lock_guard lock(mutex);
        heard += text + ';';
    }
    bool Await(const std::string& expected) {
        return AwaitPeers([&] {
            const std::lock_guard lock(mutex);
            // Comparing the whole record rather than searching it makes a report that comes twice
            // or out of order count as a failure.
            return heard == expected;
        });
    }

    std::mutex mutex;
    std::string heard;
};

class Web : public support::EngineTest {
protected:
    static std::string Contents(const std::string& url) {
        std::optional<std::string> result;
        // The callback writes to a local variable by reference, so the function has to wait for it
        // before returning.
        VessaWebHandler::Instance().GetContents(url, [&](bool success, const std::optional<std::string>& body) {
            EXPECT_EQ(success, body.has_value());
            result = body.value_or("failed");
        });
        EXPECT_FALSE(result) << "it answers in a later frame";
        // The fatal ASSERT macros need a function that returns void, so this one carries on after
        // a failure, and value_or covers a result that never came.
        EXPECT_TRUE(AwaitPeers([&] { return result.has_value(); }));
        return result.value_or("");
    }

    void Listen(HttpHandler& handler) const {
        handler.RequestCallBack([this] { receiver->Add("timeout"); }, [this] { receiver->Add("failed"); });
    }

    WebServer server{Respond};
    std::shared_ptr<Receiver> receiver = std::make_shared<Receiver>();
};

TEST_F(Web, ContentsComeOnlyFromAWebServerThatSucceeds) {
    const std::string file = "file://" + (DataFolder() / "private").string();
    // The file has to exist: its URL must fail because the scheme is refused, not because nothing
    // is there. Replace returns an error, so false means success.
    ASSERT_FALSE(Files::Replace(DataFolder() / "private", "private"));
    const WebServer impostor(Respond, WebServer::ESecurity::SelfSignedTls);

    EXPECT_EQ(Contents(server.Url("/a//b")), "/a//b");
    EXPECT_EQ(Contents(server.Url("/to//moved")), "/moved");
    // In turn: an error status, a redirection to a file, a URL whose seven-character scheme is cut
    // off, a file, a certificate nobody vouches for, and a port where no server is expected.
    for (const std::string& url : {server.Url("/404"), server.Url("/to/" + file), server.Url().substr(7), file,
                                   impostor.Url(), std::string("http://127.0.0.1:1/")})
        EXPECT_EQ(Contents(url), "failed") << url;
    EXPECT_THAT(SendHttp(HttpRequest::Get(impostor.Url())).Error(), HasSubstr("certificate"));
}

TEST_F(Web, AnAnswerIsReadOnlyUpToItsLimit) {
    // Without a stated length the client cannot refuse an answer in advance and must count the
    // bytes as they come.
    const WebServer unsaid(
        [](const WebServer::Request& request) { return WebServer::Reply{.body = request.path, .saysLength = false}; });
    for (const WebServer* web : std::initializer_list<const WebServer*>{&server, &unsaid}) {
        // The body repeats the path, so the path sets its size. "/ten-bytes" has exactly 10
        // characters and passes a limit of 10, while "/eleven-long" has 12 and does not.
        for (const auto& [path, limit, tooLong] : {std::tuple{"/ten-bytes", 10, false}, {"/eleven-long", 10, true}}) {
            const HttpResponse response = SendHttp({.url = web->Url(path), .maxResponseBytes = size_t(limit)});
            EXPECT_EQ(response.tooLong, tooLong) << path;
            EXPECT_EQ(response.Failed() ? response.Error() : response.body,
                      tooLong ? "The answer is longer than 10 bytes" : path);
        }
    }
    std::optional<std::string> body;
    VessaWebHandler::Instance().GetContents(
        server.Url("/eleven-long"), [&](bool, const std::optional<std::string>& got) { body = got.value_or("none"); },
        10);
    ASSERT_TRUE(AwaitPeers([&] { return body.has_value(); }));
    EXPECT_EQ(body, "none");
    EXPECT_THAT(Logged(), HasSubstr("Get Contents HTTP Errors: The answer is longer than 10 bytes\n"));
}

TEST_F(Web, ABundleMustBeOne) {
    std::map<std::string, std::string> results;
    for (const char* path : {"/bundle", "/404", "/text"}) {
        // The path is captured by value because each callback runs after the loop has moved on.
        // The map sorts by path, so the order of the answers does not matter.
        VessaWebHandler::Instance().DownloadAssetBundle(
            server.Url(path),
            [&, path](bool success, Ref<AssetBundle> bundle) { results[path] = success ? bundle->Name() : "failed"; });
    }
    ASSERT_TRUE(AwaitPeers([&] { return results.size() == 3; }));
    EXPECT_THAT(results, ElementsAre(Pair("/404", "failed"), Pair("/bundle", "extras"), Pair("/text", "failed")));
}

TEST_F(Web, GetAndPostCallBackOnlyOnSuccess) {
    std::vector<std::string> bodies;
    const auto keep = [&](bool, const std::string& body) { bodies.push_back(body); };
    VessaWebHandler::Instance().Get(server.Url("/404"), keep);
    // A failed Get makes no callback to wait for, so the log tells when it is over. A wrong
    // callback would later show up in bodies beside "/form".
    ASSERT_TRUE(AwaitPeers([] { return Logged().find("Get HTTP Errors:HTTP status 404") != std::string::npos; }));

    // Spaces, plus, equals, percent, ampersand, a line feed and non-ASCII text would all garble
    // the form if they were not encoded.
    const WebForm form{{"z", "1 + 1 = 100%&"}, {"a b", "好\n"}};
    VessaWebHandler::Instance().Post(server.Url("/form"), form, keep);
    ASSERT_TRUE(AwaitPeers([&] { return !bodies.empty(); }));
    EXPECT_THAT(bodies, ElementsAre("/form"));
    EXPECT_EQ(server.Requests().back().Form(), form);
}

TEST_F(Web, ASilentServerHoldsUpNeitherTheFrameNorTheEnd) {
    VessaWebHandler::Instance().GetContents(server.Url("/silent"), [](bool, const auto&) { ADD_FAILURE(); });
    {
        HttpHandler abandoned(receiver);
        Listen(abandoned);
        abandoned.Post(server.Url("/silent"));
        // Both requests must have reached the server first, so that the handlers really are
        // destroyed with an answer outstanding.
        ASSERT_TRUE(AwaitPeers([&] { return server.Requests().size() == 2; }));
    }
    Destroy(VessaWebHandler::Instance().Owner());
    RunFrames(2);
    EXPECT_EQ(receiver->heard, "");
}

TEST_F(Web, TheHandlersCallbacksFireOnce) {
    {
        HttpHandler impatient(receiver, std::chrono::milliseconds(50));
        Listen(impatient);
        // A timeout is reported through both callbacks, first as a timeout and then as a failure.
        impatient.Post(server.Url("/silent"));
        ASSERT_TRUE(receiver->Await("timeout;failed;"));
    }
    HttpHandler handler(receiver);
    Listen(handler);
    // Eight failing requests on one handler add a single "failed". A later success still reaches
    // the stream, and the exact match there would also catch a late second failure.
    for (int request = 0; request < 8; ++request)
        handler.Post(server.Url("/404"));
    ASSERT_TRUE(AwaitPeers([&] { return server.Requests().size() >= 8; }));
    ASSERT_TRUE(receiver->Await("timeout;failed;failed;"));
    handler.Post(server.Url("/list"));
    EXPECT_TRUE(receiver->Await("timeout;failed;failed;/list;"));
    // A Post without files goes out as a GET.
    EXPECT_EQ(server.Requests().back().method, "GET");
}

TEST_F(Web, TheHandlerFailsForABadCertificate) {
    const WebServer impostor(Respond, WebServer::ESecurity::SelfSignedTls);
    HttpHandler handler(receiver);
    Listen(handler);
    handler.Post(impostor.Url());
    EXPECT_TRUE(receiver->Await("failed;"));
    // The connection breaks off during the TLS handshake, before a request is sent.
    EXPECT_THAT(impostor.Requests(), IsEmpty());
}

TEST_F(Web, UploadsFilesUnderEscapedNames) {
    const std::string folder = DataFolder();
    // The explicit length keeps the zero byte, which shows that file contents are sent as binary.
    const std::string bytes("a\0b", 3);
    ASSERT_FALSE(Files::Replace(folder + "/plain", bytes));
    ASSERT_FALSE(Files::Replace(folder + "/say \"hi\"\r\n", ""));
    HttpHandler handler(receiver);
    // A missing file throws straight from Post and sends nothing, so the upload below is request
    // 0.
    EXPECT_THROW(handler.Post(server.Url(), {folder + "/missing"}), std::filesystem::filesystem_error);
    handler.Post(server.Url("/upload"), {folder + "/plain", folder + "/say \"hi\"\r\n"});
    ASSERT_TRUE(receiver->Await("/upload;"));

    const WebServer::Request request = server.Requests().at(0);
    // The body starts with a line break and two dashes, four characters in all, and the boundary
    // runs from there to the next carriage return.
    const std::string boundary = request.body.substr(4, request.body.find('\r', 4) - 4);
    EXPECT_THAT(boundary, MatchesRegex("-{28}8[0-9a-f]{14}"));
    EXPECT_THAT(request.head, HasSubstr("Content-Type: multipart/form-data; boundary=" + boundary + "\r\n"));
    const auto part = [&](const char* name) {
        return "\r\n--" + boundary + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + folder + name +
               "\"\r\nContent-Type: application/octet-stream\r\n\r\n";
    };
    // Quotes and line breaks in a name would end the header early, so they are sent as %22, %0D
    // and %0A. The second file is empty, so the closing boundary directly follows its header.
    EXPECT_EQ(request.body, part("/plain") + bytes + part("/say %22hi%22%0D%0A") + "\r\n--" + boundary + "--");
}

} // namespace
} // namespace game
