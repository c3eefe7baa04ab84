/*
 * Opens an OpenGL context that needs no window system and manages its lifetime. Open checks for
 * the platform extension, obtains the display and leaves the rest to CreateContext, which returns
 * with the context already current. Each failed step ends the sequence with its own reason, since
 * later steps depend on the earlier ones.
 */
#include "engine/render/egl_offscreen_surface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace engine {

namespace {

// Matches whole names in a space-separated list, because a plain substring search would also
// accept a longer name. Looking for EGL_KHR_image in "EGL_KHR_image_base EGL_KHR_image" rejects
// the first match, which is followed by '_', and accepts the second.
bool HasExtension(const char* list, const char* name) {
  if (!list) return false;
  const size_t n = std::strlen(name);
  for (const char* p = std::strstr(list, name); p; p = std::strstr(p + n, name))
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}

// Returns false so callers can report and leave in one statement; a null error drops the reason.
bool Fail(std::string* error, const char* reason) {
  if (error) *error = reason;
  return false;
}

bool CreateContext(EGLDisplay display, EGLContext* context, std::string* error) {
  EGLint major = 0, minor = 0;
  if (!eglInitialize(display, &major, &minor))
    return Fail(error, "EGL: the surfaceless display does not initialise");
  // Needed because the context is made current with EGL_NO_SURFACE for both drawing and reading.
  if (!HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context"))
    return Fail(error, "EGL: no EGL_KHR_surfaceless_context");
  // Must come before eglCreateContext, which creates a context for the currently bound API; EGL
  // starts out with OpenGL ES.
  if (!eglBindAPI(EGL_OPENGL_API)) return Fail(error, "EGL: no desktop OpenGL");
  // The default surface type asks for windows, which a surfaceless display has none of.
  const EGLint configAttribs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                  EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // eglChooseConfig can succeed with no matches, so the count is checked too.
  if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count < 1)
    return Fail(error, "EGL: no OpenGL configuration");
  const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION,
                                   3,
                                   EGL_CONTEXT_MINOR_VERSION,
                                   3,
                                   EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                   EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                   EGL_NONE};
  *context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
  if (*context == EGL_NO_CONTEXT) return Fail(error, "EGL: no OpenGL 3.3 core context");
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, *context)) {
    // No surface object owns the context yet, so it has to be destroyed here.
    eglDestroyContext(display, *context);
    return Fail(error, "EGL: the context cannot be made current");
  }
  return true;
}

}  // namespace

std::unique_ptr<EglOffscreenSurface> EglOffscreenSurface::Open(std::string* error) {
  // Querying with EGL_NO_DISPLAY asks for client extensions, before any display exists. The result
  // can be null where that query is unsupported, which HasExtension treats as not found.
  if (!HasExtension(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS), "EGL_MESA_platform_surfaceless")) {
    Fail(error, "EGL: no EGL_MESA_platform_surfaceless");
    return nullptr;
  }
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) {
    Fail(error, "EGL: no eglGetPlatformDisplayEXT");
    return nullptr;
  }
  EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) {
    Fail(error, "EGL: no surfaceless display");
    return nullptr;
  }
  EGLContext context = EGL_NO_CONTEXT;
  if (!CreateContext(display, &context, error)) return nullptr;
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<EglOffscreenSurface>(new EglOffscreenSurface(display, context));
}

EglOffscreenSurface::~EglOffscreenSurface() {
  // The display stays initialised: EGL hands every caller the same one, so terminating it would
  // end the contexts of other surfaces too.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  // Comes after the release above, since EGL defers destroying a context that is still current.
  eglDestroyContext(display_, context_);
}

void EglOffscreenSurface::MakeCurrent() {
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
}

}  // namespace engine
