#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <span>

namespace game {

class NotImplementedError : public std::logic_error {
public:
    NotImplementedError() : std::logic_error("a packaged asset does not support this") {}
};

/// A file inside the application's package. It can only be read forwards, and keeps no read-ahead, so its own
/// operations and those of an `std::istream` can be mixed.
class AndroidAssetStream final : public std::istream {
public:
    /// `fileName` is a path among the streaming assets. Throws a `filesystem_error` when there is no such asset.
    explicit AndroidAssetStream(const std::string& fileName);

    /// The number of bytes placed from `buffer[offset]` on; 0 at the end.
    size_t Read(std::span<char> buffer, size_t offset, size_t count);
    /// Skips forward, at most to the end, and returns the new position. Any other seek throws `NotImplementedError`.
    int64_t Seek(int64_t offset, seekdir origin);
    /// Known only of the kinds of file that a package stores uncompressed; of others it throws `NotImplementedError`.
    int64_t Length() const { return m_length ? *m_length : throw NotImplementedError(); }
    int64_t Position() const { return m_source.position; }

    bool CanRead() const { return m_source.input != nullptr; }
    bool CanSeek() const { return false; }
    bool CanWrite() const { return false; }

    [[noreturn]] void SetPosition(int64_t) { throw NotImplementedError(); }
    [[noreturn]] void SetLength(int64_t) { throw NotImplementedError(); }
    [[noreturn]] void Write(std::span<const char>, size_t, size_t) { throw NotImplementedError(); }
    [[noreturn]] void Flush() { throw NotImplementedError(); }

private:
    /// The host's stream, with a count of what has been taken from it.
    struct Source final : std::streambuf {
        int_type underflow() override { return input->rdbuf()->sgetc(); }
        int_type uflow() override;
        std::streamsize xsgetn(char* buffer, std::streamsize count) override;

        std::unique_ptr<std::istream> input;
        int64_t position = 0;
    };

    Source m_source;
    std::optional<int64_t> m_length;
};

} // namespace game
