#pragma once

#include "engine/core/Object.h"
#include "engine/core/Value.h"

#include <memory>

namespace engine {

/// Something loaded from the resources or from a bundle, which then own it. One that is made while the game runs
/// is owned by whoever made it, in a std::unique_ptr; others still hold a `Ref`.
class Asset : public Object {
public:
    /// The last part of its path.
    const std::string& Name() const override { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    /// Fills it from baked data, which may be damaged: throw a `ContentError` rather than trust it.
    virtual void Read(const Value& data) = 0;

    /// The asset inside this one that the path "<this>#<name>" means.
    virtual Ref<Object> Inner(std::string_view /*name*/) { return {}; }

private:
    std::string m_name;
};

/// Any file that was not baked as another kind of asset, byte for byte.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string bytes = {}) : m_bytes(std::move(bytes)) {}

    const std::string& Bytes() const { return m_bytes; }
    /// The bytes without a byte-order mark.
    std::string_view Text() const;

    void Read(const Value& data) override { m_bytes = data.AsBlob(); }

private:
    std::string m_bytes;
};

void RegisterAssetType(const std::type_info& type, std::unique_ptr<Asset> (*create)());

/// Lets baked files name these classes.
template <class... Types>
void RegisterAssets() {
    (RegisterAssetType(typeid(Types), [] { return std::unique_ptr<Asset>(new Types()); }), ...);
}

/// The form of a baked file: a mark, then the type's name and its data as compressed CBOR.
struct AssetFile {
    static constexpr std::string_view kTemplate = "GameObject";
    static constexpr std::string_view kScene = "Scene";
    static constexpr std::string_view kBundle = "AssetBundle";
    static constexpr std::string_view kSettings = "Settings";

    std::string type;
    Value data;

    std::string Encode() const;
    static bool Recognises(std::string_view bytes);
    /// Throws a `ContentError` for damaged bytes.
    static AssetFile Decode(std::string_view bytes);
};

/// Owns an asset or a template that was made from a file.
class LoadedAsset {
public:
    /// Throws a `ContentError` for damaged bytes.
    LoadedAsset(std::string_view path, std::string bytes);
    LoadedAsset(std::string_view path, const AssetFile& file);
    LoadedAsset(LoadedAsset&& other) noexcept;
    LoadedAsset& operator=(LoadedAsset&&) = delete;
    ~LoadedAsset();

    Ref<Object> Get() const { return m_object; }

private:
    void Build(std::string_view path, const AssetFile& file);

    std::unique_ptr<Asset> m_asset;
    Ref<Object> m_object;
};

} // namespace engine
