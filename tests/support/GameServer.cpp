/*
 * Plays the server end of a link over plain TCP or a WebSocket. The server's thread polls in
 * Serve: Accept takes a new client, Receive gathers its bytes, and TakePackets cuts requests from
 * them, over a WebSocket once ShakeHands is done and TakeFrames has unwrapped the message. Answers
 * go out through Packet, SendMessage and SendRaw. Test and server thread share the link and the
 * requests under m_mutex, which is recursive because methods that hold it call others that lock it
 * again.
 */
#include "support/GameServer.h"

#include "data/wire/Reader.h"
#include "engine/Engine.h"
#include "engine/formats/Base64.h"
#include "foundation/Deployment.h"
#include "foundation/ciphers/RC4Crypt.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <openssl/sha.h>
#include <unistd.h>

namespace support {
namespace {

using namespace std::chrono;

constexpr int kWebSocketPort = 7211;
constexpr size_t kHeadSize = 12;

// Reads errno, so it has to follow the system call with nothing in between that could change it.
void Require(bool succeeded, const char* step) {
    if (!succeeded)
        throw std::system_error(errno, std::generic_category(), step);
}

template <class T>
void SetOption(int socket, int level, int name, T value) {
    Require(setsockopt(socket, level, name, &value, sizeof value) == 0, "setsockopt");
}

// Fills up with zeros and cuts off what does not fit: 258 in four bytes is 02 01 00 00.
std::string LittleEndian(uint64_t number, size_t width) {
    std::string bytes;
    for (; bytes.size() < width; number >>= 8)
        bytes += static_cast<char>(number);
    return bytes;
}

std::string Reversed(std::string_view bytes) {
    return {bytes.rbegin(), bytes.rend()};
}

uint64_t FromLittleEndian(std::string_view bytes) {
    uint64_t number = 0;
    // Starts at the last byte, the most significant one, and shifts it up as the others follow.
    for (const unsigned char byte : Reversed(bytes))
        number = number << 8 | byte;
    return number;
}

// RFC 6455.
constexpr char kBinaryFrame = '\x82';
constexpr char kCloseFrame = '\x88';

std::string FrameHead(size_t length) {
    // Lengths below 126 fit the second byte. Longer ones put a marker there and follow in network
    // order, hence the reversal: 300 gives 82 7E 01 2C.
    const size_t width = length < 126 ? 0 : length < 65'536 ? 2 : 8;
    const char code = static_cast<char>(width == 0 ? length : width == 2 ? 126 : 127);
    return std::string{kBinaryFrame, code} + Reversed(LittleEndian(length, width));
}

/// Removes a whole masked frame from the front of `bytes` and returns its payload.
std::optional<std::string> TakeFrame(std::string& bytes) {
    if (bytes.size() < 2)
        return std::nullopt;
    // Drops the top bit, which marks a masked frame. For a payload of 300 bytes the code is 126,
    // the mask starts at 4, the payload at 8, and the frame takes 308 bytes.
    const size_t code = bytes[1] & 0x7F;
    const size_t width = code < 126 ? 0 : code == 126 ? 2 : 8;
    const size_t mask = 2 + width;
    const size_t length = width == 0 ? code : FromLittleEndian(Reversed(bytes.substr(2, width)));
    // An incomplete frame stays in `bytes` untouched, so the caller can try again when more has
    // arrived.
    if (bytes.size() < mask + 4 + length)
        return std::nullopt;
    std::string payload = bytes.substr(mask + 4, length);
    for (size_t i = 0; i < length; ++i)
        payload[i] ^= bytes[mask + i % 4];
    bytes.erase(0, mask + 4 + length);
    return payload;
}

std::string AcceptanceOf(const std::string& key) {
    const std::string text = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    // Base64 takes the 20 raw bytes of the digest, not their hex text.
    return engine::ToBase64(std::string(std::begin(digest), std::end(digest)));
}

} // namespace

GameServer::GameServer(ETransport transport) : m_transport(transport), m_key(game::Deployment::Get().gameServerKey) {
    if (transport == ETransport::WebSocket) {
        const int process = getpid();
        // Spreads the process id over the address: 70000 gives 127.2.17.112. The 1 keeps it clear
        // of 127.0.0.1.
        m_address = fmt::format("127.{}.{}.{}", 1 + (process >> 16), (process >> 8) & 255, process & 255);
        m_port = kWebSocketPort;
    }
    // Comes before the thread, which polls the listener, and settles the port before the
    // constructor returns.
    SetListening(true);
    m_thread = std::thread([this] { Serve(); });
}

GameServer::~GameServer() {
    // The thread has to end before the sockets it polls are closed.
    m_stopping = true;
    m_thread.join();
    DropLink();
    close(m_listener);
}

void GameServer::Answer(Responder responder) {
    const std::lock_guard lock(m_mutex);
    m_responder = std::move(responder);
}

std::vector<game::CSMsgRequest> GameServer::Requests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

int GameServer::LinkCount() const {
    const std::lock_guard lock(m_mutex);
    return m_linkCount;
}

bool GameServer::HasLink() const {
    const std::lock_guard lock(m_mutex);
    return m_link >= 0;
}

void GameServer::SendMessage(std::string_view bytes) {
    SendRaw((m_transport == ETransport::WebSocket ? FrameHead(bytes.size()) : "").append(bytes));
}

void GameServer::SendRaw(std::string_view bytes) {
    const std::lock_guard lock(m_mutex);
    // The client may count as connected before the server's thread has looked.
    Accept();
    // Without MSG_NOSIGNAL, sending to a peer that has gone would raise SIGPIPE and end the test
    // process.
    send(m_link, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string GameServer::Packet(const csproto::CSMsgResBody& body) const {
    const std::string bytes = csproto::Encode(body);
    game::wire::Reader reader(bytes);
    // The first field's number becomes the command id, so a member of the body has to be set.
    reader.NextField();
    return Packet(static_cast<int>(reader.FieldNumber()), bytes);
}

std::string GameServer::Packet(int cmdId, std::string body) const {
    // Each packet gets a fresh cipher, so no key stream carries over. The length written below
    // counts the body without the head: 5 bytes make a packet of 17.
    game::RC4Crypt(m_key).EncryptByte(body);
    return LittleEndian(body.size(), 4) + LittleEndian(cmdId, 4) + LittleEndian(0, 4) + body;
}

void GameServer::DropLink() {
    const std::lock_guard lock(m_mutex);
    if (m_link < 0)
        return;
    // With a linger time of zero, close sends a reset instead of an orderly end.
    SetOption(m_link, SOL_SOCKET, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
    close(std::exchange(m_link, -1));
}

void GameServer::SetListening(bool listening) {
    const std::lock_guard lock(m_mutex);
    // Both cases replace the listener, since a new socket refuses connects until `listen`. An
    // accepted link has its own socket and stays open.
    Bind();
    if (listening)
        Require(listen(m_listener, 16) == 0, "listen");
}

void GameServer::SetSilent(bool silent) {
    const std::lock_guard lock(m_mutex);
    m_silent = silent;
}

// A socket that is bound and does not listen keeps the port from other tests.
void GameServer::Bind() {
    if (m_listener >= 0)
        close(m_listener);
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    SetOption(m_listener, SOL_SOCKET, SO_REUSEADDR, 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(m_port), .sin_addr = {inet_addr(m_address.c_str())}};
    socklen_t size = sizeof address;
    Require(bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) == 0, "bind");
    getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
    // Over TCP the first bind asks for port 0 and gets a free one. Keeping it here makes later
    // binds take the same port.
    m_port = ntohs(address.sin_port);
}

void GameServer::Serve() {
    // The sleep is in the loop's step, after the lock's scope has ended, so other threads can get
    // the mutex between rounds.
    for (; !m_stopping; std::this_thread::sleep_for(1ms)) {
        const std::lock_guard lock(m_mutex);
        Accept();
        if (m_link >= 0 && !m_silent)
            Receive();
    }
}

void GameServer::Accept() {
    // The listener is non-blocking, so this returns at once when no client waits.
    const int link = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (link < 0)
        return;
    // A new client replaces the old one, and the state below is reset so that no leftover bytes or
    // handshake pass to it.
    DropLink();
    SetOption(link, IPPROTO_TCP, TCP_NODELAY, 1);
    m_link = link;
    ++m_linkCount;
    m_upgraded = false;
    m_received.clear();
}

void GameServer::Receive() {
    char bytes[65'536];
    const ssize_t count = recv(m_link, bytes, sizeof bytes, MSG_DONTWAIT);
    // Nothing to read yet leaves the link alone. A count of 0 means the peer has closed, and is
    // handled like an error.
    if (count < 0 && errno == EAGAIN)
        return;
    if (count <= 0)
        return DropLink();
    m_received.append(bytes, count);
    if (m_transport == ETransport::Tcp)
        TakePackets(m_received);
    else if (m_upgraded)
        TakeFrames();
    else
        ShakeHands();
}

void GameServer::ShakeHands() {
    constexpr std::string_view kKeyField = "Sec-WebSocket-Key: ";
    // One byte is enough to drop a client that does not start with a GET, instead of waiting for a
    // head that may not come.
    if (!m_received.starts_with('G'))
        return DropLink();
    // The head may arrive in pieces, which gather in m_received until the blank line.
    if (!m_received.ends_with("\r\n\r\n"))
        return;
    const size_t key = m_received.find(kKeyField) + kKeyField.size();
    SendRaw("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
            AcceptanceOf(m_received.substr(key, m_received.find('\r', key) - key)) + "\r\n\r\n");
    // Otherwise TakeFrames would read the request's head as a frame.
    m_received.clear();
    m_upgraded = true;
}

void GameServer::TakeFrames() {
    while (!m_received.empty()) {
        if (m_received.front() == kCloseFrame)
            return DropLink();
        EXPECT_EQ(m_received.front(), kBinaryFrame);
        std::optional<std::string> message = TakeFrame(m_received);
        if (!message)
            return;
        // Takes whole packets out of the message, so a rest means that the client split a packet
        // between messages.
        TakePackets(*message);
        EXPECT_EQ(*message, "") << "a message that is no whole packet";
    }
}

void GameServer::TakePackets(std::string& bytes) {
    // Reads from the current front of `bytes`, so the head has to be copied before the erase
    // below.
    const auto number = [&](size_t offset) { return static_cast<uint32_t>(FromLittleEndian(bytes.substr(offset, 4))); };
    // The first test guards number(0). A partial packet waits in `bytes`: with a body of 5, until
    // 17 bytes are there.
    while (bytes.size() >= kHeadSize && bytes.size() >= kHeadSize + number(0)) {
        const game::CSMsgHead head{number(0), static_cast<int32_t>(number(4)), number(8)};
        std::string body = bytes.substr(kHeadSize, head.PkgLength);
        bytes.erase(0, kHeadSize + head.PkgLength);
        // Stored before the responder runs, so Requests already includes it. The responder runs
        // with m_mutex held and must not wait for a thread that needs it.
        m_requests.push_back({head, csproto::DecodeReqBody(game::RC4Crypt(m_key).DecryptByte(body))});
        if (const auto answer = m_responder ? m_responder(m_requests.back()) : std::nullopt)
            Send(*answer);
    }
}

bool AwaitPeers(const std::function<bool()>& condition) {
    // Measured on the wall clock, as the frames below do not advance game time. A condition that
    // already holds runs no frame.
    for (const auto end = steady_clock::now() + 30s; !condition(); std::this_thread::sleep_for(1ms)) {
        if (steady_clock::now() > end)
            return false;
        engine::Engine::RunFrame(0);
    }
    return true;
}

} // namespace support
