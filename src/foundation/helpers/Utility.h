#pragma once

#include "foundation/Engine.h"
#include "foundation/Singleton.h"
#include "foundation/helpers/DateTime.h"

#include <filesystem>
#include <source_location>
#include <span>

namespace game {

/// The general toolbox. It keeps no state, so its operations need no `Instance`.
class Utility : public Singleton<Utility> {
public:
    using Objects = std::vector<Ref<GameObject>>;
    using Caller = std::source_location;

    /// Appends every descendant, depth first, inactive ones too.
    static void GetChildObjects(GameObject& go, Objects& list);
    static Objects GetGameObjAllChildEnumerator(GameObject& go);
    /// `go` itself, then its descendants.
    static Objects GetGameObjTreeEnumerator(GameObject& go);
    static GameObject& GetGameObjRoot(GameObject& obj) { return obj.GetTransform().Root().Owner(); }
    /// `paths` becomes the chain from the root down to `obj`.
    static GameObject& GetGameObjRoot(GameObject& obj, Objects& paths);
    /// `path` becomes "Root/Child/Obj/".
    static GameObject& GetGameObjRoot(GameObject& obj, std::string& path);
    /// Among `obj` and its active descendants.
    static Ref<GameObject> GetObjectForName(GameObject& obj, std::string_view name);
    static void MoveToLayer(GameObject& root, int layer);
    /// Only a tool that mixes bundles of several platforms would need it.
    static void ResetShaderInEditor(GameObject&) {}

    /// 32 upper-case hexadecimal digits; empty for a file that is missing or cannot be read.
    static std::string MD5Hash(const std::filesystem::path& path);
    static std::string MD5HashString(std::string_view text);
    /// 0 for a file that is missing.
    static uintmax_t GetFileSize(const std::filesystem::path& path);

    /// The text in a fixed buffer of the server's, up to its first NUL and without emoji.
    static std::string TdrBytesToString(std::span<const char> bytes);
    /// Leaves the rest of the buffer as it is. Throws `std::length_error`, having written nothing, when it is too
    /// small.
    static void StringToTdrBytes(std::span<char> bytes, std::string_view text);
    /// A Latin character counts 1 and any other 2, up to the first NUL.
    static int GetStringVisualLength(std::string_view text);
    /// The longest beginning whose visual length is at most `maxLen`.
    static std::string GetCutString(std::string_view text, int maxLen);
    /// The same, shorter still and ending in "..." when something was cut.
    static std::string GetCutStringEx(std::string_view text, int maxLen);
    /// "#ff0000", without the alpha.
    static std::string ToHexColor(Color color);
    /// Removes everything in square brackets.
    static std::string RemoveTextColorTag(std::string_view text);
    /// What a key is called on screen.
    static std::string GetKeyString(int keyCode);

    /// The server counts seconds on a clock eight hours ahead of UTC.
    static DateTime ServerTimeToLocalTime(uint32_t seconds);
    static uint32_t LocalTimeToServerTime(DateTime time);
    /// The milliseconds since 1970-01-01 00:00 UTC, in decimal.
    static std::string GetTimeStamp();
    /// 25:01:01
    static std::string ConvertTimeStr(int seconds);
    static std::string GetRemindTime(int seconds) { return ConvertTimeStr(seconds); }

    /// "File.cpp: 12"
    static std::string GetCodePos(Caller caller = Caller::current());
    static std::string GetFileName(Caller caller = Caller::current());
    static int GetLineNum(Caller caller = Caller::current()) { return static_cast<int>(caller.line()); }
    static std::string GetFuncName(Caller caller = Caller::current()) { return caller.function_name(); }
    /// That of "en0", else of the first interface that has one, else empty. Upper-case hexadecimal, no separators.
    static std::string GetMacAddress();

    /// Degrees from `from` to `to`, positive clockwise; 0 when either is zero.
    static float VectorAngle(Vec2 from, Vec2 to);
    /// Where the line from the origin through `pos` meets the plane z = `destZ`.
    static Vec3 GetCastPosition(Vec3 pos, float destZ);
    /// A point along the transform's own z axis, `scaleRatio` times half the depth of its last renderer away.
    static Vec3 GetBodyHeadPos(Ref<Transform> transform, float scaleRatio);
};

} // namespace game
