/*
 * Saves and loads records by identifier, in files or, where the host has none, in the preferences.
 * Each save or load first fills the gaps in its options from the shared settings, then passes the
 * record through serializer, optional encoder and text encoding, or back through them in reverse.
 * Afterwards the callback and then the subscribers are told. A missing or unusable record makes a
 * load return false, while failures to read or write are thrown.
 */
#include "player/save/SaveGameZK3.h"

#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/formats/Base64.h"
#include "engine/host/Host.h"
#include "foundation/Engine.h"
#include "player/save/GameSaverConstant.h"

#include <fmt/format.h>

namespace game {

namespace {

namespace fs = std::filesystem;

// PathOf turns an empty identifier into the save folder itself, so saving or deleting must stop
// here first.
void RequireIdentifier(const std::string& identifier) {
    if (identifier.empty())
        throw std::invalid_argument("identifier must not be empty");
}

// After this every optional has a value and both pointers are set, which is why the code below
// dereferences them unchecked. An explicit choice wins, even `encode = false` against a setting of
// true. The default serializer and encoder are stored in the settings on first use and shared from
// then on.
void FillIn(SaveOptions& options) {
    SaveGameZK3::Config& settings = SaveGameZK3::Settings();
    if (!settings.Serializer)
        settings.Serializer = std::make_shared<SaveGameJsonSerializer>();
    if (!settings.Encoder)
        settings.Encoder = std::make_shared<SaveGameAesEncoder>();
    options = {.encode = options.encode.value_or(settings.Encode),
               .password = options.password.value_or(SaveGameZK3::EncodePassword()),
               .serializer = options.serializer ? options.serializer : settings.Serializer,
               .encoder = options.encoder ? options.encoder : settings.Encoder,
               .encoding = options.encoding.value_or(settings.DefaultEncoding),
               .savePath = options.savePath.value_or(settings.SavePath)};
}

// The preferences get the text itself, under the path as key; only a file gets encoded bytes.
// ReadBytes encodes the stored text again, so that Parse can treat both sources alike.
void WriteText(const fs::path& path, const std::string& text, ESaveEncoding encoding) {
    if (!SaveGameZK3::IOSupported())
        Host::Current().Prefs().SetString(path.string(), text);
    else if (const std::error_code error = Files::Replace(path, EncodeSaveText(text, encoding)))
        throw fs::filesystem_error("cannot write", path, error);
}

std::string ReadBytes(const fs::path& path, ESaveEncoding encoding) {
    if (!SaveGameZK3::IOSupported())
        return EncodeSaveText(Host::Current().Prefs().GetString(path.string()), encoding);
    if (std::optional<std::string> bytes = Files::Read(path))
        return std::move(*bytes);
    // Thrown outside Parse, so an unreadable file reaches the caller as an exception and is not
    // taken for a bad record.
    throw std::runtime_error("cannot read " + path.string());
}

/// Null, and the reason is logged, when the bytes hold no record that `fill` accepts.
Value Parse(std::string_view bytes, const SaveOptions& options, const std::function<void(const Value&)>& fill) {
    try {
        std::string text = DecodeSaveText(bytes, *options.encoding);
        // Undoes SaveRecord from the outside in: decipher, then Base64, then the inner text
        // encoding. A change to one side needs the same change in the other.
        if (*options.encode)
            text = DecodeSaveText(FromBase64(options.encoder->Decode(text, *options.password)), *options.encoding);
        Value record = options.serializer->Deserialize(text);
        // Called inside the try, so a tree that does not suit the record ends like damaged text.
        // What was filled by then is dropped, because Load returns its record only on success.
        fill(record);
        return record;
    } catch (const std::exception& error) {
        Log::Exception(error);
        return {};
    }
}

std::vector<fs::path> ListFolder(const fs::path& folder, bool wantFolders) {
    std::vector<fs::path> paths;
    std::error_code absent;
    // With the error code, a folder that cannot be opened yields an empty list instead of an
    // exception. Subfolders are not entered.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, absent)) {
        if (entry.is_directory() == wantFolders)
            paths.push_back(entry.path());
    }
    // Directory iteration has no defined order.
    std::ranges::sort(paths);
    return paths;
}

} // namespace

SaveGameZK3::Config& SaveGameZK3::Settings() {
    static Config settings;
    return settings;
}

std::string SaveGameZK3::EncodePassword() {
    return GameSaverConstant::m_saveDataPassword();
}

void SaveGameZK3::SaveRecord(const std::string& identifier, const Value& record, SaveOptions options) {
    RequireIdentifier(identifier);
    FillIn(options);
    std::string text = options.serializer->Serialize(record);
    // The chosen encoding is applied twice for an enciphered record: to the text inside the Base64
    // here, and to the encoder's result in WriteText.
    if (*options.encode)
        text = options.encoder->Encode(ToBase64(EncodeSaveText(text, *options.encoding)), *options.password);
    WriteText(PathOf(identifier, options.savePath), text, *options.encoding);

    // Reached only once the write has succeeded; a throw above means that nobody is told.
    if (Settings().SaveCallback)
        Settings().SaveCallback({record, identifier, options});
    Settings().OnSaved.Raise({record, identifier, options});
}

bool SaveGameZK3::LoadRecord(const std::string& identifier, SaveOptions options,
                             const std::function<void(const Value&)>& fill) {
    FillIn(options);
    // Exists also refuses an empty identifier. A missing record returns before any callback or
    // event.
    if (!Exists(identifier, options.savePath)) {
        Log::Warning(fmt::format("The specified identifier ({}) does not exists. please use Exists () to check for "
                                 "existent before calling Load.\nreturning the default(T) instance.",
                                 identifier));
        return false;
    }
    const Value record = Parse(ReadBytes(PathOf(identifier, options.savePath), *options.encoding), options, fill);

    // Runs after a failed parse too, with a null record, so listeners must check for null.
    if (Settings().LoadCallback)
        Settings().LoadCallback({record, identifier, options});
    Settings().OnLoaded.Raise({record, identifier, options});
    return !record.IsNull();
}

// "Notes" becomes a path below the chosen folder, while an absolute path is used as it is and
// ignores `savePath`. An empty identifier gives the folder itself, which the listing methods rely
// on.
fs::path SaveGameZK3::PathOf(const std::string& identifier, Location savePath) {
    const bool persistent = savePath.value_or(Settings().SavePath) == ESaveGamePath::PersistentDataPath;
    const fs::path folder =
        persistent ? Host::Current().PersistentDataPath() : Resources::StreamingAssetsPath().parent_path();
    return IsFilePath(identifier) ? fs::path(identifier) : folder / identifier;
}

bool SaveGameZK3::Exists(const std::string& identifier, Location savePath) {
    RequireIdentifier(identifier);
    const fs::path path = PathOf(identifier, savePath);
    return IOSupported() ? fs::exists(path) : Host::Current().Prefs().HasKey(path.string());
}

void SaveGameZK3::Delete(const std::string& identifier, Location savePath) {
    RequireIdentifier(identifier);
    // Removing a file that does not exist is no error.
    if (IOSupported())
        fs::remove(PathOf(identifier, savePath));
    else
        Host::Current().Prefs().DeleteKey(PathOf(identifier, savePath).string());
}

void SaveGameZK3::DeleteAll(Location savePath) {
    if (!IOSupported())
        return Host::Current().Prefs().DeleteAll();
    // Each list is complete before the first removal, so nothing is deleted under a running
    // iteration. The save folder itself stays.
    for (const fs::path& file : GetFiles({}, savePath))
        fs::remove(file);
    for (const fs::path& folder : GetDirectories({}, savePath))
        fs::remove_all(folder);
}

std::vector<fs::path> SaveGameZK3::GetFiles(const std::string& identifier, Location savePath) {
    return ListFolder(PathOf(identifier, savePath), false);
}

std::vector<fs::path> SaveGameZK3::GetDirectories(const std::string& identifier, Location savePath) {
    return ListFolder(PathOf(identifier, savePath), true);
}

bool SaveGameZK3::IOSupported() {
    return Host::Current().HasFiles();
}

bool SaveGameZK3::IsFilePath(const std::string& str) {
    return fs::path(str).is_absolute();
}

} // namespace game
