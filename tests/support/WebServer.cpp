/*
 * Answers HTTP or HTTPS requests on a loopback port with what a test's responder returns, and
 * records them. One thread accepts the connections and serves them one after another: it reads a
 * request, stores it under the mutex, then asks the responder. Requests copies the list under the
 * same mutex, so the test may call it meanwhile. The destructor joins the thread before it
 * releases the sockets and the TLS context that the thread uses.
 */
#include "support/WebServer.h"

#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <csignal>

namespace support {
namespace {

std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // Needs two hexadecimal digits behind the percent sign; stoi throws if there are none.
            // "a%20b+c" becomes "a b c".
            decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

/// Its certificate has the right name and dates, and is signed by nobody else.
SSL_CTX* SelfSignedContext() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    X509_set_version(certificate, X509_VERSION_3);
    // Clients that connect to an IP address check it against this extension, not against a DNS
    // name.
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate, address, -1);
    X509_EXTENSION_free(address);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_sign(certificate, key, EVP_sha256());

    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(context, certificate);
    SSL_CTX_use_PrivateKey(context, key);
    // The context holds its own references to the certificate and the key.
    X509_free(certificate);
    EVP_PKEY_free(key);
    return context;
}

bool ReadMore(BIO* link, std::string& bytes) {
    std::array<char, 16384> block;
    const int count = BIO_read(link, block.data(), block.size());
    // BIO_read gives zero or less at the end or on failure; a negative count must not turn into a
    // huge size.
    bytes.append(block.data(), std::max(count, 0));
    return count > 0;
}

std::optional<WebServer::Request> ReadRequest(BIO* link) {
    std::string bytes;
    while (bytes.find("\r\n\r\n") == std::string::npos) {
        if (!ReadMore(link, bytes))
            return std::nullopt;
    }
    // The head keeps its blank line. A read may have gone past it, and those bytes are the start
    // of the body, counted towards its length below.
    WebServer::Request request{.head = bytes.substr(0, bytes.find("\r\n\r\n") + 4)};
    std::istringstream(request.head) >> request.method >> request.path;
    request.body = bytes.substr(request.head.size());

    constexpr std::string_view kLength = "Content-Length: ";
    const size_t header = request.head.find(kLength);
    const size_t length = header == std::string::npos ? 0 : std::stoul(request.head.substr(header + kLength.size()));
    while (request.body.size() < length) {
        if (!ReadMore(link, request.body))
            return std::nullopt;
    }
    return request;
}

} // namespace

engine::WebForm WebServer::Request::Form() const {
    engine::WebForm form;
    std::istringstream fields(body);
    for (std::string field; std::getline(fields, field, '&');) {
        const size_t equals = field.find('=');
        form.emplace_back(PercentDecoded(field.substr(0, equals)), PercentDecoded(field.substr(equals + 1)));
    }
    return form;
}

WebServer::WebServer(Responder responder, ESecurity security)
    : m_responder(std::move(responder)), m_tls(security == ESecurity::Plain ? nullptr : SelfSignedContext()),
      m_listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // Keeps clients that heed this variable from sending loopback requests through a proxy.
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    // Writing to a client that has hung up would otherwise end the whole test process.
    std::signal(SIGPIPE, SIG_IGN);

    // The port is left at 0, so the system picks a free one, which getsockname then reports.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(m_listener, generic, size) != 0 || listen(m_listener, 16) != 0 || getsockname(m_listener, generic, &size))
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] {
        m_waiting = true;
        for (int link; (link = accept(m_listener, nullptr, nullptr)) >= 0;)
            Serve(m_links.emplace_back(link));
    });
    // A test may fork as soon as the server stands. Until then the new thread may hold the allocator's lock, which
    // the child would wait for in vain; waiting in accept it holds none.
    while (!m_waiting)
        std::this_thread::yield();
}

WebServer::~WebServer() {
    // Wakes the thread out of accept, which then fails and ends its loop; without this the join
    // would not return.
    shutdown(m_listener, SHUT_RDWR);
    m_thread.join();
    close(m_listener);
    std::ranges::for_each(m_links, close);
    SSL_CTX_free(m_tls);
}

std::string WebServer::Url(std::string_view path) const {
    return fmt::format("{}://127.0.0.1:{}{}", m_tls ? "https" : "http", m_port, path);
}

std::vector<WebServer::Request> WebServer::Requests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

std::string WebServer::Certificate() const {
    const std::unique_ptr<BIO, decltype(&BIO_free)> pem(BIO_new(BIO_s_mem()), BIO_free);
    // Only for a server with TLS; a plain one has no context to take the certificate from.
    PEM_write_bio_X509(pem.get(), SSL_CTX_get0_certificate(m_tls));
    std::string text;
    while (ReadMore(pem.get(), text)) {
    }
    return text;
}

void WebServer::Serve(int link) {
    // BIO_NOCLOSE leaves the socket open when the stream is freed. The destructor closes it
    // through m_links.
    BIO* const plain = BIO_new_socket(link, BIO_NOCLOSE);
    const std::unique_ptr<BIO, decltype(&BIO_free_all)> stream(m_tls ? BIO_push(BIO_new_ssl(m_tls, 0), plain) : plain,
                                                               BIO_free_all);
    const std::optional<Request> request = ReadRequest(stream.get());
    if (!request)
        return;
    {
        // Stored before the responder is asked, so requests left without a reply are recorded too.
        // The lock is released first, so the responder may itself call Requests.
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(*request);
    }
    if (const std::optional<Reply> reply = m_responder(*request)) {
        const std::string length =
            reply->saysLength ? fmt::format("Content-Length: {}\r\n", reply->body.size()) : std::string();
        // The reply's headers stand directly before the blank line, so each of them has to bring
        // its own line ending.
        const std::string bytes = fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\n{}{}\r\n{}", reply->status, length,
                                              reply->headers, reply->body);
        BIO_write(stream.get(), bytes.data(), static_cast<int>(bytes.size()));
        // Without a length the client knows the body's end only by the end of the stream, and the
        // socket itself stays open.
        if (!reply->saysLength)
            shutdown(link, SHUT_WR);
    }
}

} // namespace support
