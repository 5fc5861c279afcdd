/*
 * Keeps the player's record in a main file and a backup, and reads the backup only when the main
 * file yields nothing. Unread() links loading to saving: Read notes a file that gave no record,
 * and the next Write to it moves the old file aside instead of overwriting it. Load must therefore
 * run before the first Save, or the set is empty and Write replaces the files directly. Each
 * public call first makes sure that the settings are in place.
 */
#include "player/save/GameSaverStorage.h"

#include "engine/core/Log.h"
#include "foundation/logging/Debugger.h"
#include "framework/helpers/FileHelper.h"
#include "framework/helpers/VE3Zuduze.h"
#include "player/save/GameSaverConstant.h"
#include "player/save/SaveGameZK3.h"

#include <set>

namespace game {

namespace {

namespace fs = std::filesystem;

void ConfigureFacade() {
    const std::string path = SaveGameZK3::PathOf(GameSaverConstant::g_identifier).string();
    Debugger::Log("开始初始化存档数据,保存存档路径为:{0}", path);
    SaveGameZK3::Config& settings = SaveGameZK3::Settings();
    settings.LogError = true;
    settings.Encode = false;
    settings.Serializer = std::make_shared<SaveGameJsonSerializer>();
    settings.SavePath = ESaveGamePath::PersistentDataPath;
    Debugger::Log("初始化存档数据完成,保存存档路径为:{0}", path);
}

void SetUpOnce() {
    // A local static is initialised once, so later calls do nothing; if ConfigureFacade throws,
    // the next call tries again.
    [[maybe_unused]] static const bool configured = (ConfigureFacade(), true);
}

/// The files of which the last load made nothing, whether or not they exist, and that have not been written since.
std::set<std::string>& Unread() {
    static std::set<std::string> identifiers;
    return identifiers;
}

std::optional<Storage_Player> Read(const std::string& identifier, std::string_view failureFormat) {
    try {
        if (std::optional<Storage_Player> record = SaveGameZK3::Load<Storage_Player>(identifier))
            return record;
    } catch (const std::exception& error) {
        Debugger::LogError(failureFormat, engine::Describe(error));
    }
    Unread().insert(identifier);
    return std::nullopt;
}

void MoveAside(const fs::path& path) {
    // Ends once the rename has emptied path. If _Unreadable1 is taken, the second pass uses
    // _Unreadable2, so earlier copies are kept.
    for (int number = 1; fs::exists(path); ++number) {
        const fs::path aside = path.string() + "_Unreadable" + std::to_string(number);
        if (!fs::exists(aside))
            fs::rename(path, aside);
    }
}

void Write(const std::string& identifier, const Storage_Player& record) {
    if (Unread().contains(identifier)) {
        // Moved before the mark is erased: if the rename throws, the mark stays, the save below is
        // skipped and the next attempt tries the move again.
        MoveAside(SaveGameZK3::PathOf(identifier));
        Unread().erase(identifier);
    }
    SaveGameZK3::Save(identifier, record);
}

void DeleteRetiredSaves() {
    for (const std::string& name : GameSaverConstant::m_oldSaveDataName) {
        engine::Guarded([&] {
            FileHelper::DeleteFile(SaveGameZK3::PathOf(name));
            FileHelper::DeleteFile(SaveGameZK3::PathOf(name + "_backup"));
        });
    }
}

} // namespace

Storage_Player GameSaverStorage::Load() {
    SetUpOnce();
    DeleteRetiredSaves();
    Unread().clear();
    Debugger::Log("加载存档---------");
    if (const auto main = Read(GameSaverConstant::g_identifier, "加载主存档失败:{0}")) {
        Debugger::Log("加载主存档成功");
        return *main;
    }
    if (const auto backup = Read(GameSaverConstant::g_identifierBackUp, "加载存档失败:{0}")) {
        Debugger::LogError("加载备份存档成功"); // An error, so that it shows with logging off.
        return *backup;
    }
    return {};
}

void GameSaverStorage::Save(const ObjPlayer* objPlayer) {
    SetUpOnce();
    if (!objPlayer)
        return Debugger::LogError("保存存档失败:objPlayer为空,objPlayer == null:{0}", "True");
    // One snapshot for both files, so they hold the same state.
    const Storage_Player record(*objPlayer);
    try {
        Write(GameSaverConstant::g_identifier, record);
        Debugger::Log("保存主存档成功");
    } catch (const std::exception& error) {
        engine::Guarded([] { VE3Zuduze::ShowTips("保存主存档失败!!!!"); });
        // Returning here leaves the backup as it was, so a failure on the main file does not put
        // both at risk.
        return Debugger::LogError("保存主存档失败!!!!:{0}", engine::Describe(error));
    }
    try {
        Write(GameSaverConstant::g_identifierBackUp, record);
        Debugger::Log("保存备份存档成功");
    } catch (const std::exception& error) {
        Debugger::LogError("保存备份存档失败!!!!:{0}", engine::Describe(error));
    }
}

fs::path GameSaverStorage::GetSaveDataPath() {
    SetUpOnce();
    return SaveGameZK3::PathOf(GameSaverConstant::g_identifier);
}

} // namespace game
