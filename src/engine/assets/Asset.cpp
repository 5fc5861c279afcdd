/*
 * Turns a file's bytes into a live object, and packs typed data into the baked form. Baked bytes
 * go through `Decode` to `Build`, which makes either a template or an asset from the factory
 * registered under the type's name; other bytes become a `TextAsset`. Types must therefore be
 * registered before their files are loaded.
 */
#include "engine/assets/Asset.h"

#include "engine/formats/Json.h"
#include "engine/scene/ObjectLoader.h"

#include <zlib.h>

namespace engine {
namespace {

constexpr std::string_view kMark = "\x89TVL\r\n";
// Six mark bytes and a four-byte size, so the compressed data starts at offset 10.
constexpr size_t kHeadSize = kMark.size() + sizeof(uint32_t);
/// Deflate shrinks nothing by more than this, so a larger claim is damage and is never allocated.
constexpr size_t kBestRatio = 1032;

using AssetFactory = std::unique_ptr<Asset> (*)();

std::map<std::string, AssetFactory, std::less<>>& Factories() {
    static std::map<std::string, AssetFactory, std::less<>> factories;
    return factories;
}

Bytef* Raw(std::string& bytes) {
    return reinterpret_cast<Bytef*>(bytes.data());
}

std::string NameOf(std::string_view path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the
    // name.
    return std::string(path.substr(path.rfind('/') + 1));
}

} // namespace

std::string_view TextAsset::Text() const {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    return std::string_view(m_bytes).substr(m_bytes.starts_with(byteOrderMark) ? byteOrderMark.size() : 0);
}

void RegisterAssetType(const std::type_info& type, AssetFactory create) {
    Factories()[TypeName(type)] = create;
}

std::string AssetFile::Encode() const {
    std::string plain = type + '\n' + ToCbor(data);
    uLongf packedSize = compressBound(plain.size());
    std::string bytes(kMark);
    // The unpacked size goes in low byte first: 300 becomes 44, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(plain.size() >> shift);
    bytes.resize(kHeadSize + packedSize);
    if (compress2(Raw(bytes) + kHeadSize, &packedSize, Raw(plain), plain.size(), 3) != Z_OK)
        throw std::bad_alloc();
    // `compressBound` gave the worst case; `compress2` has put the real length in `packedSize`, so
    // the spare end is cut off.
    bytes.resize(kHeadSize + packedSize);
    return bytes;
}

bool AssetFile::Recognises(std::string_view bytes) {
    return bytes.starts_with(kMark);
}

AssetFile AssetFile::Decode(std::string_view bytes) {
    if (!Recognises(bytes) || bytes.size() < kHeadSize)
        throw ContentError("not a baked file");
    uLongf size = 0;
    // Runs from offset 9 down to 6, high byte first, so 0, 0, 1, 44 gives 1 * 256 + 44 = 300.
    for (size_t at = kHeadSize; at-- > kMark.size();)
        size = size << 8 | static_cast<uint8_t>(bytes[at]);
    bytes.remove_prefix(kHeadSize);
    if (size > bytes.size() * kBestRatio)
        throw ContentError("the file is cut short");

    std::string plain(size, '\0');
    // `size` goes in as the room available and comes out as the bytes written; fewer than promised
    // also counts as damage.
    if (uncompress(Raw(plain), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()) != Z_OK ||
        size != plain.size())
        throw ContentError("the file is damaged");
    const size_t typeEnd = plain.find('\n');
    return {plain.substr(0, typeEnd), ParseCbor(std::string_view(plain).substr(typeEnd + 1))};
}

LoadedAsset::LoadedAsset(std::string_view path, std::string bytes) {
    if (AssetFile::Recognises(bytes)) {
        Build(path, AssetFile::Decode(bytes));
        return;
    }
    m_asset = std::make_unique<TextAsset>(std::move(bytes));
    m_asset->SetName(NameOf(path));
    m_object = m_asset.get();
}

LoadedAsset::LoadedAsset(std::string_view path, const AssetFile& file) {
    Build(path, file);
}

// The other's `Ref` must be emptied: with no `m_asset` left, its destructor would otherwise
// destroy the object that now belongs here.
LoadedAsset::LoadedAsset(LoadedAsset&& other) noexcept
    : m_asset(std::move(other.m_asset)), m_object(std::exchange(other.m_object, {})) {}

LoadedAsset::~LoadedAsset() {
    // Without an `m_asset` the object is a template, which no unique pointer frees.
    if (!m_asset)
        DestroyNow(m_object);
}

void LoadedAsset::Build(std::string_view path, const AssetFile& file) {
    if (file.type == AssetFile::kTemplate) {
        m_object = BuildObjects({file.data}, Scenes::Templates()).front();
        return;
    }
    const auto factory = Factories().find(file.type);
    if (factory == Factories().end())
        throw ContentError("unknown kind of asset \"" + file.type + '"');
    m_asset = factory->second();
    m_asset->SetName(NameOf(path));
    m_asset->Read(file.data);
    m_object = m_asset.get();
}

} // namespace engine
