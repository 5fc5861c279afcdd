/*
 * Opens an OpenGL ES 3 context through EGL with no window surface, and makes it current on the
 * calling thread. OpenDisplay tries Mesa's surfaceless platform, then the default display. Drawing
 * needs a framebuffer object, as there is no window to receive it.
 */
#include "engine/render/gl/HeadlessContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <stdexcept>

namespace engine::gl {
namespace {

EGLDisplay OpenDisplay() {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (eglInitialize(display, nullptr, nullptr))
        return display;
    display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (eglInitialize(display, nullptr, nullptr))
        return display;
    throw std::runtime_error("cannot draw: no graphics driver works without a display");
}

} // namespace

HeadlessContext::HeadlessContext() : m_display(OpenDisplay()) {
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    eglBindAPI(EGL_OPENGL_ES_API);
    m_context = eglCreateContext(m_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    if (m_context == EGL_NO_CONTEXT || !eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context)) {
        // The destructor does not run when the constructor throws, so the display is closed here.
        eglTerminate(m_display);
        throw std::runtime_error("cannot draw: the graphics driver has no OpenGL ES 3");
    }
}

HeadlessContext::~HeadlessContext() {
    // EGL puts off destroying a context that is still current, so it is released first.
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(m_display, m_context);
    eglTerminate(m_display);
}

} // namespace engine::gl
