#pragma once

#include "engine/core/Event.h"
#include "player/save/SaveEncoding.h"
#include "player/save/SaveGameEncoder.h"
#include "player/save/SaveGameSerializer.h"
#include "player/save/SaveTree.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace game {

enum class ESaveGamePath { PersistentDataPath, DataPath };

/// What one call wants different from the facade's settings: `Save("Notes", notes, {.encode = true})`.
struct SaveOptions {
    std::optional<bool> encode;
    std::optional<std::string> password;
    std::shared_ptr<const ISaveGameSerializer> serializer;
    std::shared_ptr<const ISaveGameEncoder> encoder;
    std::optional<ESaveEncoding> encoding;
    std::optional<ESaveGamePath> savePath;
};

/// A save or load that has happened.
struct SaveNotice {
    const engine::Value& record; ///< Null when a load gave none.
    const std::string& identifier;
    const SaveOptions& options; ///< With every setting filled in.
};

/// An `engine::Event` whose listeners may be added and removed from any thread.
class SaveEvent {
public:
    template <class... Listener>
    void Add(Listener... listener) {
        const std::lock_guard lock(m_mutex);
        m_event.Add(std::move(listener)...);
    }

    template <class... Listener>
    void Remove(Listener... listener) {
        const std::lock_guard lock(m_mutex);
        m_event.Remove(listener...);
    }

    void Raise(const SaveNotice& notice) {
        const std::lock_guard lock(m_mutex);
        m_event.Raise(notice);
    }

private:
    std::recursive_mutex m_mutex; ///< A listener may itself add or remove one.
    engine::Event<const SaveNotice&> m_event;
};

/// Keeps described records by name. An identifier is a path below the save folder, or a full path.
class SaveGameZK3 {
public:
    struct Config {
        std::shared_ptr<const ISaveGameSerializer> Serializer; ///< JSON when unset.
        std::shared_ptr<const ISaveGameEncoder> Encoder;       ///< AES when unset.
        ESaveEncoding DefaultEncoding = ESaveEncoding::Utf8;
        bool Encode = false;
        ESaveGamePath SavePath = ESaveGamePath::PersistentDataPath;
        bool LogError = false;

        /// After every save or load the callback is told, then the subscribers.
        std::function<void(const SaveNotice&)> SaveCallback;
        std::function<void(const SaveNotice&)> LoadCallback;
        SaveEvent OnSaved;
        SaveEvent OnLoaded;
    };

    static Config& Settings();
    static std::string EncodePassword();

    /// Replaces the file in one step that survives a power cut. Throws on any failure.
    template <class T>
    static void Save(const std::string& identifier, const T& obj, const SaveOptions& options = {}) {
        SaveRecord(identifier, SaveTree::From(obj), options);
    }

    /// None when the file is missing or holds no such record; both are logged. Throws when it cannot be read.
    template <class T>
    static std::optional<T> Load(const std::string& identifier, const SaveOptions& options = {}) {
        T record{};
        if (LoadRecord(identifier, options, [&](const engine::Value& tree) { SaveTree::Fill(record, tree); }))
            return record;
        return std::nullopt;
    }

    template <class T>
    static T Load(const std::string& identifier, T defaultValue, const SaveOptions& options = {}) {
        return Load<T>(identifier, options).value_or(std::move(defaultValue));
    }

    using Location = std::optional<ESaveGamePath>;

    static std::filesystem::path PathOf(const std::string& identifier, Location savePath = {});
    static bool Exists(const std::string& identifier, Location savePath = {});
    static void Delete(const std::string& identifier, Location savePath = {});

    /// Empties the save folder.
    static void DeleteAll(Location savePath = {});
    static void Clear(Location savePath = {}) { DeleteAll(savePath); }

    /// What the save folder, or a folder below it, holds; sorted.
    static std::vector<std::filesystem::path> GetFiles(const std::string& identifier = {}, Location savePath = {});
    static std::vector<std::filesystem::path> GetDirectories(const std::string& identifier = {},
                                                             Location savePath = {});

    /// Where the host has no files, records are kept in the preferences, under their paths.
    static bool IOSupported();
    static bool IsFilePath(const std::string& str);

private:
    static void SaveRecord(const std::string& identifier, const engine::Value& record, SaveOptions options);
    static bool LoadRecord(const std::string& identifier, SaveOptions options,
                           const std::function<void(const engine::Value&)>& fill);
};

} // namespace game
