#include "foundation/files/AndroidAssetStream.h"

#include "engine/host/Host.h"

namespace game {
namespace {

constexpr std::string_view kUncompressedKinds[] = {
    ".jpg",  ".jpeg", ".png",  ".gif", ".wav",   ".mp2",   ".mp3", ".ogg", ".aac", ".mpg",
    ".mpeg", ".mid",  ".midi", ".smf", ".jet",   ".rtttl", ".imy", ".xmf", ".mp4", ".m4a",
    ".m4v",  ".3gp",  ".3gpp", ".3g2", ".3gpp2", ".amr",   ".awb", ".wma", ".wmv"};

bool IsStoredUncompressed(const std::filesystem::path& file) {
    return std::ranges::count(kUncompressedKinds, file.extension().string()) > 0;
}

std::optional<int64_t> Measure(std::streambuf& source) {
    const int64_t length = source.pubseekoff(0, std::ios::end, std::ios::in);
    source.pubseekpos(0, std::ios::in);
    return length < 0 ? std::nullopt : std::optional(length);
}

} // namespace

AndroidAssetStream::AndroidAssetStream(const std::string& fileName) : std::istream(nullptr) {
    m_source.input = engine::Host::Current().OpenPackagedAsset(fileName);
    if (!m_source.input) {
        throw std::filesystem::filesystem_error("getAssets failed", fileName,
                                                std::make_error_code(std::errc::no_such_file_or_directory));
    }
    if (IsStoredUncompressed(fileName))
        m_length = Measure(*m_source.input->rdbuf());
    rdbuf(&m_source);
}

size_t AndroidAssetStream::Read(std::span<char> buffer, size_t offset, size_t count) {
    if (offset > buffer.size() || count > buffer.size() - offset)
        throw std::out_of_range("the bytes do not fit into the buffer");
    return m_source.sgetn(buffer.data() + offset, static_cast<std::streamsize>(count));
}

int64_t AndroidAssetStream::Seek(int64_t offset, seekdir origin) {
    if (origin == end || (origin == beg && offset < Position()) || (origin == cur && offset < 0))
        throw NotImplementedError();
    if (origin == beg || origin == cur)
        m_source.position += m_source.input->ignore(origin == beg ? offset - Position() : offset).gcount();
    return Position();
}

AndroidAssetStream::int_type AndroidAssetStream::Source::uflow() {
    const int_type byte = input->rdbuf()->sbumpc();
    position += byte != traits_type::eof();
    return byte;
}

std::streamsize AndroidAssetStream::Source::xsgetn(char* buffer, std::streamsize count) {
    const std::streamsize taken = input->rdbuf()->sgetn(buffer, count);
    position += taken;
    return taken;
}

} // namespace game
