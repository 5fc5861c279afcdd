#pragma once

namespace engine::gl {

/// A context that needs neither a window nor a display, current for as long as it lives.
class HeadlessContext {
public:
    /// Throws when the machine has no OpenGL ES 3.
    HeadlessContext();
    ~HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

private:
    void* m_display = nullptr;
    void* m_context = nullptr;
};

} // namespace engine::gl
