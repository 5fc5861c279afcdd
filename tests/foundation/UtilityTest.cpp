/*
 * Checks independent helpers for text, files, hierarchies, geometry, short numbers, vibration and
 * deployment settings. Pure functions run as plain tests, while those that need a data folder,
 * game objects or frames run on the engine fixture. Many expectations are tables of input and
 * result, so another edge case is one more row.
 */
#include "foundation/helpers/Utility.h"

#include "engine/host/DesktopHost.h"
#include "foundation/Deployment.h"
#include "foundation/helpers/ShortNumber.h"
#include "foundation/helpers/VibrateHelper.h"
#include "support/EngineTest.h"

#include <cfloat>
#include <fstream>

namespace game {
namespace {

using namespace std::literals;
using testing::ElementsAre;

using UtilityTest = support::EngineTest;

TEST(UtilityText, MeasuresAndCutsByVisualWidth) {
    // The Chinese character counts two and the others one: 1 + 1 + 2 + 1 = 5. A zero character
    // ends the text even inside a longer view.
    EXPECT_EQ(Utility::GetStringVisualLength("ab中é"), 5);
    EXPECT_EQ(Utility::GetStringVisualLength("ab\0cd"sv), 2);
    EXPECT_EQ(Utility::GetCutString("a中文", 4), "a中");
    // The dots use three of the five columns, which leaves two for text. A limit below three still
    // gives all the dots.
    EXPECT_EQ(Utility::GetCutStringEx("abcdefgh", 5), "ab...");
    EXPECT_EQ(Utility::GetCutStringEx("abcde", 5), "abcde");
    EXPECT_EQ(Utility::GetCutStringEx("abcde", 1), "...");
}

TEST(UtilityText, ConvertsFixedBuffersWithoutOverrunningThem) {
    std::string buffer = "....";
    // Each of these characters takes three bytes in UTF-8, so two need 6 and the buffer has 4. A
    // refused text must leave the buffer as it was.
    EXPECT_THROW(Utility::StringToTdrBytes(buffer, "中文"), std::length_error);
    EXPECT_EQ(buffer, "....");
    Utility::StringToTdrBytes(buffer, "中");
    EXPECT_EQ(buffer, "中.");
    // The four-byte emoji is dropped, the invalid byte becomes U+FFFD, and reading stops at the
    // zero byte. The sv suffix keeps the bytes after that zero in the argument.
    EXPECT_EQ(Utility::TdrBytesToString("a😀中\xFF\0rest"sv), "a中\uFFFD");
}

TEST(UtilityText, WritesColoursKeysAndTimes) {
    EXPECT_EQ(Utility::RemoveTextColorTag("[ff0000]Red[-] te]xt [open"), "Red te]xt [open");
    // 0.5 x 255 = 127.5 is cut to 127, or 7f, and alpha is left out.
    EXPECT_EQ(Utility::ToHexColor({1, 0, 0.5f, 0.2f}), "#ff007f");
    EXPECT_EQ(Utility::ConvertTimeStr(360061), "100:01:01");
    for (const auto& [code, text] : {std::pair{33, "!"}, {96, "`"}, {97, "A"}, {273, "↑"}, {283, "F2"}})
        EXPECT_EQ(Utility::GetKeyString(code), text);
    EXPECT_EQ(Utility::ServerTimeToLocalTime(1), DateTime{8h + 1s});
    EXPECT_EQ(Utility::LocalTimeToServerTime(DateTime{8h + 1999ms}), 1u);
    // The call and __LINE__ must stay on the same line, since the helper reports where it was
    // called.
    EXPECT_EQ(Utility::GetCodePos(), Format("UtilityTest.cpp: {0}", __LINE__));
}

TEST_F(UtilityTest, DigestsFilesAndTexts) {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    std::ofstream(DataFolder() / "abc") << "abc";
    EXPECT_EQ(Utility::MD5Hash(DataFolder() / "abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Utility::MD5Hash(DataFolder() / "missing"), "");
    EXPECT_EQ(Utility::GetFileSize(DataFolder() / "abc"), 3u);
    EXPECT_EQ(Utility::GetFileSize(DataFolder() / "missing"), 0u);
    EXPECT_THAT(Utility::GetMacAddress(), testing::MatchesRegex("([0-9A-F][0-9A-F])*"));
}

TEST_F(UtilityTest, WalksTheHierarchyDepthFirst) {
    const Ref<GameObject> root = LoadObjects(R"(
        - name: Root
          children:
            - {name: Off, active: false, children: [{name: Twin}]}
            - {name: On, children: [{name: Twin}]})");
    std::vector<std::string> paths;
    // Each round adds an empty string, which GetGameObjRoot fills with the object's path. The
    // enumerator leaves out the root itself but includes inactive objects.
    for (const Ref<GameObject>& object : Utility::GetGameObjAllChildEnumerator(*root))
        EXPECT_EQ(&Utility::GetGameObjRoot(*object, paths.emplace_back()), root.Get());
    EXPECT_THAT(paths, ElementsAre("Root/Off/", "Root/Off/Twin/", "Root/On/", "Root/On/Twin/"));
    // Root/Off/Twin comes earlier in the walk, yet the one below the active parent is found.
    EXPECT_EQ(Utility::GetObjectForName(*root, "Twin")->Path(), "Root/On/Twin");

    Utility::MoveToLayer(*root, 5);
    const Utility::Objects tree = Utility::GetGameObjTreeEnumerator(*root);
    ASSERT_EQ(tree.size(), 5u);
    EXPECT_EQ(tree.front(), root);
    EXPECT_TRUE(std::ranges::all_of(tree, [](const Ref<GameObject>& object) { return object->Layer() == 5; }));
}

TEST(UtilityGeometry, SignsAnglesClockwise) {
    EXPECT_FLOAT_EQ(Utility::VectorAngle({1, 0}, {0, 2}), -90);
    EXPECT_FLOAT_EQ(Utility::VectorAngle({1, 0}, {1, -1}), 45);
    EXPECT_FLOAT_EQ(Utility::VectorAngle({1, 0}, {-1, 0}), 180);
    EXPECT_EQ(Utility::VectorAngle({}, {-1, 0}), 0);
    // The point is scaled until its z is 8, here by 8 / 4 = 2.
    EXPECT_EQ(Utility::GetCastPosition({1, -2, 4}, 8), Vec3(2, -4, 8));
}

TEST_F(UtilityTest, PutsTheHeadOfABodyWithoutRenderersAtItsFeet) {
    EXPECT_EQ(Utility::GetBodyHeadPos(nullptr, 1), Vec3());
    const Ref<GameObject> body = GameObject::Create("Body");
    body->GetTransform().SetPosition({1, 2, 3});
    EXPECT_EQ(Utility::GetBodyHeadPos(body->GetTransform(), 2), Vec3(1, 2, 3));
}

TEST(ShortNumber, KeepsThreeDigitsAndAUnit) {
    // After K, M, B and T the units are letter pairs from aa at 1e15, one per factor of 1000. 1e93
    // is (93 - 15) / 3 = 26 steps further, past the 26 pairs that start with a, hence ba. Rounding
    // can raise the unit: 999.6 reads 1K. NaN and the infinities read 0.
    const std::pair<double, std::string> cases[]{
        {0, "0"},           {42, "42"},        {999, "999"},      {999.6, "1K"},        {1234, "1.23K"},
        {23456, "23.5K"},   {456789, "457K"},  {1e5, "100K"},     {1e12, "1T"},         {1.5e15, "1.5aa"},
        {1e93, "1ba"},      {1e246, "1cz"},    {2.5e250, "25da"}, {-1500, "-1.5K"},     {0.12345, "0.123"},
        {NAN, "0"},         {-INFINITY, "0"},  {1e260, "100dd"},  {4.56e300, "4.56dr"}, {1e308, "100dt"},
        {-1e308, "-100dt"}, {DBL_MAX, "179dt"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(ToShortNumber(number), text) << number;
    // Each power of 1000 lies on the border of two units, where a tiny floating-point error could
    // yield 1000 of the lower one.
    for (int power = 3; power <= 306; power += 3)
        EXPECT_THAT(ToShortNumber(std::pow(10.0, power)), testing::MatchesRegex("1[a-zKMBT]+")) << power;
    // However large, the text stays short enough for a counter.
    for (double number = 1e3; std::isfinite(number); number *= 7.3)
        EXPECT_LE(ToShortNumber(number).size(), 6) << number;
}

TEST(ShortNumber, ParsesOnlyTextsThatAreAllNumber) {
    EXPECT_EQ(ParseNumber(" +1,250.5 "), 1250.5);
    for (const std::string_view text : {"", "1.5K", "gold"})
        EXPECT_THROW(ParseNumber(text), std::invalid_argument) << text;
}

struct ShakingHost : DesktopHost {
    using DesktopHost::DesktopHost;
    void Vibrate(int milliseconds, int) override { vibrations.push_back(milliseconds); }
    void CancelVibration() override { vibrations.push_back(0); }
    // Static, so that the test can read it after Host::Install has taken ownership of the
    // instance. A 0 records a cancellation.
    static inline std::vector<int> vibrations;
};

TEST_F(UtilityTest, VibratesBehindTheSwitchAndTheThrottle) {
    Host::Install(std::make_unique<ShakingHost>(DataFolder()));
    // 0.0004 s is less than half a millisecond and is not passed on. The repeated 0.5 s request is
    // held back, while the longer 0.6 s one gets through. The 0.2 s wait outlasts the 0.1 s
    // vibration, and switching off records the 0.
    VibrateHelper::SetVibrator(0.0004f);
    VibrateHelper::SetVibrator(0.5f, false);
    VibrateHelper::SetVibrator(0.5f, false);
    VibrateHelper::SetVibrator(0.6f, false);
    VibrateHelper::SetVibrator(0.1f);
    RunSeconds(0.2);
    VibrateHelper::SetVibrator(0.05f, false);
    VibrateHelper::SetIsVibrateOn(false);
    VibrateHelper::SetVibrator(1.f);
    EXPECT_THAT(ShakingHost::vibrations, ElementsAre(500, 600, 100, 50, 0));
    EXPECT_EQ(Host::Current().Prefs().GetInt("Vibrate", 1), 0);
}

TEST_F(UtilityTest, ReadsTheDeploymentSettings) {
    EXPECT_EQ(Deployment::Get().gameServerKey.size(), 13u);
    EXPECT_THROW(Deployment::Parse(R"({"gameSeverKey": "x"})"), ContentError);
}

} // namespace
} // namespace game
