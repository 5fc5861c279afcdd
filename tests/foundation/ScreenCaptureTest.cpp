/*
 * Renders a camera to a picture, saves it as JPEG and deletes it again, decoding the file with
 * stb_image to check size and colour. Bad files and arguments are reported by an empty or false
 * result and an error line, while an impossible size throws.
 */
#include "foundation/helpers/ScreenCapture.h"
#include "support/EngineTest.h"

#include <stb_image.h>

namespace game {
namespace {

using ScreenCaptures = support::EngineTest;

TEST_F(ScreenCaptures, ACamerasViewBecomesAJpegFile) {
    const Ref<Camera> camera = LoadObjects("- {Camera: {background: '#ff0000'}}")->GetComponent<Camera>();
    const ScreenCapture& tool = ScreenCapture::Instance();
    const auto capture = tool.CreateScreenCapture(*camera, 48, 32);
    // The camera must not be left drawing into the capture's texture.
    EXPECT_FALSE(camera->Target());

    const std::string path = DataFolder() / "shots/a.jpg";
    // The folder does not exist beforehand, so saving has to create it.
    ASSERT_EQ(tool.SaveCaptureFile(capture.get(), "a.jpg", "shots/"), path);
    // These two bytes open a JPEG file.
    EXPECT_THAT(Files::Read(path).value(), testing::StartsWith("\xFF\xD8"));
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc[], void (*)(void*)> pixels(stbi_load(path.c_str(), &width, &height, &channels, 3),
                                                             stbi_image_free);
    ASSERT_EQ(std::pair(width, height), std::pair(48, 32));
    // JPEG does not keep colours exactly, so the red background is checked by limits.
    EXPECT_GT(pixels[0], 200);
    EXPECT_LT(pixels[1], 60);

    EXPECT_EQ(tool.SaveCapture(capture.get()), (DataFolder() / "Capture.jpg").string());
    EXPECT_TRUE(tool.DeleteCaptureFile(path));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_THROW(tool.CreateScreenCapture(*camera, -1, 32), std::invalid_argument);
}

TEST_F(ScreenCaptures, EachFailureIsLoggedAndReported) {
    const ScreenCapture& tool = ScreenCapture::Instance();
    const Texture picture(Bitmap(2, 2)), empty;
    // A plain file named "file" stands where the fourth call below needs a folder.
    ASSERT_FALSE(Files::Replace(DataFolder() / "file", ""));
    std::filesystem::create_directory(DataFolder() / "folder");

    EXPECT_FALSE(tool.SaveCapture(nullptr));
    EXPECT_FALSE(tool.SaveCaptureFile(&picture, "", ""));
    EXPECT_FALSE(tool.SaveCapture(&empty));
    EXPECT_FALSE(tool.SaveCaptureFile(&picture, "a.jpg", "file/"));
    EXPECT_FALSE(tool.DeleteCaptureFile(""));
    EXPECT_FALSE(tool.DeleteCaptureFile(DataFolder() / "folder"));
    // Each of the six calls above logs one error, so this number has to follow when a case is
    // added.
    EXPECT_EQ(Log::ErrorCount(), 6);
}

} // namespace
} // namespace game
