/*
 * Answers the form posts of an account service from a list of accounts in memory. A request enters
 * through Answer, which prefers a scripted reply, then goes by the path, reads the form with
 * ValuesOf and hands it to Register, Login or Token. An account's place in the list gives its id,
 * which Login sends out and Token reads back from the extension field. Answer holds m_mutex for
 * the whole request, so those three helpers take no lock themselves.
 */
#include "support/AccountService.h"

#include "engine/formats/Json.h"

#include <openssl/evp.h>

namespace support {
namespace {

using engine::Value;

/// Not the game's own, so that it checks that one.
std::string Md5(std::string_view text) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    std::string hex;
    // The width of two keeps a leading zero: byte 10 becomes "0a", and the text has 32 characters
    // for any input.
    for (const unsigned char byte : digest)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

std::vector<std::string> ValuesOf(const WebServer::Request& request, const std::vector<std::string>& expectedNames) {
    EXPECT_EQ(request.method, "POST");
    EXPECT_THAT(request.head, testing::HasSubstr("Content-Type: application/x-www-form-urlencoded"));
    std::vector<std::string> names;
    std::vector<std::string> values;
    for (const auto& [name, value] : request.Form()) {
        names.push_back(name);
        values.push_back(value);
    }
    EXPECT_EQ(names, expectedNames);
    // A failed EXPECT does not leave the function. Resizing lets callers index up to the expected
    // count even when fields are absent, which then read as empty.
    values.resize(expectedNames.size());
    return values;
}

} // namespace

void AccountService::AddAccount(const std::string& name, const std::string& password) {
    const std::lock_guard lock(m_mutex);
    Register({name, Md5(password)});
}

int AccountService::RefusedLogins() const {
    const std::lock_guard lock(m_mutex);
    return m_refusedLogins;
}

int AccountService::Registrations() const {
    const std::lock_guard lock(m_mutex);
    return m_registrations;
}

void AccountService::Script(const std::string& endpoint, WebServer::Reply reply) {
    const std::lock_guard lock(m_mutex);
    m_scripted["/u8server/" + endpoint] = std::move(reply);
}

WebServer::Reply AccountService::Answer(const WebServer::Request& request) {
    const std::lock_guard lock(m_mutex);
    // Called by the register and login branches alone, as the forms of the other endpoints have
    // other fields and would fail its checks.
    const auto account = [&] {
        const std::vector<std::string> values = ValuesOf(request, {"userName", "password"});
        EXPECT_THAT(values[1], testing::MatchesRegex("[0-9a-f]{32}"));
        return Account{values[0], values[1]};
    };
    // A scripted reply skips the form checks and the counters, so a scripted register does not
    // show in Registrations.
    if (m_scripted.contains(request.path))
        return m_scripted[request.path];
    if (request.path == "/u8server/vormi/register") {
        // Counts attempts, a name already taken included. AddAccount calls Register directly and
        // is not counted.
        ++m_registrations;
        return {Register(account())};
    }
    if (request.path == "/u8server/vormi/login")
        return {Login(account())};
    if (request.path == "/u8server/user/getToken")
        return {Token(ValuesOf(request, {"appID", "channelID", "extension", "sign"}))};
    // Script reaches this path with the endpoint "/user/bindGuest", leading slash included.
    if (request.path == "/u8server//user/bindGuest")
        return {ValuesOf(request, {"oldUserID", "newUserID"})[0].empty() ? R"({"result":0})" : R"({"result":1})"};
    return {.status = 404};
}

std::string AccountService::Register(const Account& account) {
    // Names stay unique, and a second registration leaves the first password in force.
    if (std::ranges::count(m_accounts, account.name, &Account::name) > 0)
        return R"({"result":2})";
    m_accounts.push_back(account);
    return R"({"result":0})";
}

std::string AccountService::Login(const Account& account) {
    const auto known = std::ranges::find(m_accounts, account.name, &Account::name);
    if (known == m_accounts.end() || known->digest != account.digest) {
        ++m_refusedLogins;
        return R"({"result":"1"})";
    }
    // The blanks and signs have to come back unchanged in the token request.
    return fmt::format(R"({{"result": "0", "id": {}, "note": "a+b&c=好"}})", known - m_accounts.begin() + 1);
}

std::string AccountService::Token(const std::vector<std::string>& values) const {
    const std::string& extension = values[2];
    // The key goes last, with no separators: values 7, 1 and {} with key k sign
    // "appID=7channelID=1extension={}k".
    if (values[3] !=
        Md5(fmt::format("appID={}channelID={}extension={}{}", values[0], values[1], extension, m_appKey))) {
        ADD_FAILURE() << "the token request's signature is wrong";
        return R"({"state":0})";
    }
    // Undoes the + 1 of Login: id 2 means index 1 and gives user id 1002. An id outside the list
    // makes `at` throw.
    const int id = engine::ParseJson(extension)["id"].AsInt();
    const std::string& name = m_accounts.at(id - 1).name;
    const Value data = Value::Map({{"userID", 1000 + id},
                                   {"token", fmt::format("secret-{}", id)},
                                   {"username", name + ".vormi"},
                                   {"sdkUserID", SdkUserId(id)}});
    return engine::ToJson(Value::Map({{"state", 1}, {"data", data}}));
}

} // namespace support
