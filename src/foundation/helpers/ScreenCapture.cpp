#include "foundation/helpers/ScreenCapture.h"

#include "engine/core/Files.h"
#include "engine/host/Host.h"
#include "foundation/logging/Debugger.h"

namespace game {
namespace {

/// Lends a camera a target.
class BorrowedCamera {
public:
    BorrowedCamera(Camera& camera, Texture& target) : m_camera(camera), m_ownTarget(camera.Target()) {
        camera.SetTarget(target);
    }
    ~BorrowedCamera() { m_camera.SetTarget(m_ownTarget); }

    void Render() { m_camera.Render(); }

private:
    Camera& m_camera;
    Ref<Texture> m_ownTarget;
};

template <class... Args>
std::nullopt_t Refuse(std::string_view why, const Args&... args) {
    Debugger::LogError(why, args...);
    return std::nullopt;
}

} // namespace

std::unique_ptr<Texture> ScreenCapture::CreateScreenCapture(Camera& camera, int width, int height) const {
    if (width < 1 || height < 1)
        throw std::invalid_argument(Format("cannot capture {0} x {1} pixels", width, height));
    auto capture = std::make_unique<Texture>(Bitmap(width, height));
    BorrowedCamera(camera, *capture).Render();
    Debugger::Log("[ScreenCapture] 截图成功！");
    return capture;
}

std::optional<std::string> ScreenCapture::SaveCaptureFile(const Texture* capture, const std::string& filename,
                                                          const std::string& filepath) const {
    if (!capture)
        return Refuse("[ScreenCapture] 截图不存在！");
    if (filename.empty())
        return Refuse("[ScreenCapture] 截图文件名为空！");
    const std::string jpeg = EncodeJpeg(capture->Pixels());
    if (jpeg.empty())
        return Refuse("[ScreenCapture] 截图转换JPG格式出错！");
    const std::string fullPath = Host::Current().PersistentDataPath().string() + "/" + filepath + filename;
    if (const std::error_code error = Files::Replace(fullPath, jpeg))
        return Refuse("[ScreenCapture] cannot write {0}: {1}", fullPath, error.message());
    Debugger::Log("[ScreenCapture] fullPath={0}", fullPath);
    return fullPath;
}

bool ScreenCapture::DeleteCaptureFile(const std::string& fullPath) const {
    if (fullPath.empty()) {
        Debugger::LogError("[ScreenCapture] 截图文件名或者路径为空！ {0}", fullPath);
        return false;
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(fullPath, error) || !std::filesystem::remove(fullPath, error)) {
        Debugger::LogError("[ScreenCapture] 截图路径不对！ {0}", fullPath);
        return false;
    }
    Debugger::Log("[ScreenCapture] 截图已删除！");
    return true;
}

} // namespace game
