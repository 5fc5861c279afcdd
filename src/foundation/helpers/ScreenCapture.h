#pragma once

#include "engine/render/Camera.h"
#include "foundation/Engine.h"
#include "foundation/Singleton.h"

#include <optional>

namespace game {

/// Pictures of what a camera sees, and their JPEG files in the data folder.
class ScreenCapture : public Singleton<ScreenCapture> {
public:
    /// Throws for a size below one pixel, and when the machine cannot draw.
    std::unique_ptr<Texture> CreateScreenCapture(Camera& camera, int width, int height) const;

    /// The path of the file, or nothing after logging why not. `filepath` is empty or ends with "/".
    std::optional<std::string> SaveCaptureFile(const Texture* capture, const std::string& filename,
                                               const std::string& filepath) const;
    std::optional<std::string> SaveCapture(const Texture* capture) const {
        return SaveCaptureFile(capture, "Capture.jpg", "");
    }
    bool DeleteCaptureFile(const std::string& fullPath) const;
};

} // namespace game
