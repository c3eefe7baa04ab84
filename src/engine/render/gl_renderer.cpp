/*
 * Renders a frame's camera views and interface into an offscreen target, which Present copies to
 * the window and Capture reads back. Draw handles views with their own texture first, then those
 * of the main frame, then the interface, which can show the textures just drawn. State owns the GL
 * passes and targets and keeps one target per render texture id until that texture is dropped. GL
 * calls depend on the context that Create makes current.
 */
#include "engine/render/gl_renderer.h"

#include <epoxy/gl.h>

#include <unordered_map>

#include "engine/core/screen.h"
#include "engine/render/gl_interface_pass.h"
#include "engine/render/gl_mesh_pass.h"

namespace engine {

namespace {

// A frame buffer with a colour texture and a depth buffer.
struct Target {
  // An fbo of 0 means that nothing is allocated.
  GLuint fbo = 0, color = 0, depth = 0;
  int width = 0, height = 0;

  void Resize(int w, int h) {
    // An unchanged size keeps the target and its contents; any other size replaces all three
    // objects, and the new pixels are undefined until cleared.
    if (fbo && w == width && h == height) return;
    Release();
    width = w;
    height = h;
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  }

  void Release() {
    if (!fbo) return;
    glDeleteFramebuffers(1, &fbo);
    glDeleteRenderbuffers(1, &depth);
    glDeleteTextures(1, &color);
    fbo = color = depth = 0;
  }
};

struct TextureTarget {
  // The weak reference lets the map notice a dropped texture without keeping it alive.
  std::weak_ptr<RenderTexture> owner;
  Target target;
};

}  // namespace

struct GlRenderer::State {
  GlMeshPass meshes;
  GlInterfacePass interface;
  Target frame;
  std::unordered_map<uint32_t, TextureTarget> textures;

  ~State() {
    frame.Release();
    for (auto& [id, t] : textures) t.target.Release();
  }

  Target& TargetFor(const std::shared_ptr<RenderTexture>& texture) {
    TextureTarget& t = textures[texture->id];
    t.owner = texture;
    // A render texture whose width or height has changed gets new storage at its next view.
    t.target.Resize(texture->width, texture->height);
    return t.target;
  }

  void ReleaseDroppedTextures() {
    for (auto it = textures.begin(); it != textures.end();) {
      if (it->second.owner.expired()) {
        it->second.target.Release();
        it = textures.erase(it);
      } else {
        ++it;
      }
    }
  }

  void DrawView(const CameraView& view, const RenderSettings& lighting) {
    Target& target = view.target ? TargetFor(view.target) : frame;
    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    glViewport(0, 0, target.width, target.height);
    // With any other clear mode both colour and depth stay, so the view draws over what the target
    // already holds.
    if (view.clear == CameraClear::SolidColor) {
      glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, view.clearColor.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (view.clear == CameraClear::DepthOnly) {
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    meshes.Draw(view, lighting);
  }
};

std::unique_ptr<GlRenderer> GlRenderer::Create(GlSurface& surface, std::string* error) {
  surface.MakeCurrent();
  auto state = std::make_unique<State>();
  // On failure the state is destroyed while the context is still current, which frees whatever had
  // been built.
  if (!state->meshes.Build(error) || !state->interface.Build(error)) return nullptr;
  return std::unique_ptr<GlRenderer>(new GlRenderer(surface, std::move(state)));
}

GlRenderer::GlRenderer(GlSurface& surface, std::unique_ptr<State> state)
    : surface_(surface), state_(std::move(state)) {}

GlRenderer::~GlRenderer() {
  // Destroying the state deletes GL objects, so the context must be current first.
  surface_.MakeCurrent();
  state_.reset();
}

void GlRenderer::Draw(const RenderFrame& frame, const DrawList2D& interface) {
  State& s = *state_;
  s.ReleaseDroppedTextures();
  // Cameras with a texture go first: each switch of frame buffer ends a batch of the software
  // rasteriser's work, so the frame's own clear and views then stay in one batch.
  for (const CameraView& view : frame.views)
    if (view.target) s.DrawView(view, frame.lighting);
  // The target follows the resolution, which may differ from the screen size that interface quads
  // are laid out in; the interface pass scales between the two.
  s.frame.Resize(Screen::resolutionWidth(), Screen::resolutionHeight());
  glBindFramebuffer(GL_FRAMEBUFFER, s.frame.fbo);
  glViewport(0, 0, s.frame.width, s.frame.height);
  // What no camera covers is black.
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (const CameraView& view : frame.views)
    if (!view.target) s.DrawView(view, frame.lighting);

  glBindFramebuffer(GL_FRAMEBUFFER, s.frame.fbo);
  glViewport(0, 0, s.frame.width, s.frame.height);
  s.interface.Draw(interface, Screen::width(), Screen::height(), s.frame.width, s.frame.height,
                   [&s](uint32_t id) {
                     auto it = s.textures.find(id);
                     // An id without a target gives 0, and the interface pass skips that quad.
                     return it == s.textures.end() ? 0u : it->second.target.color;
                   });
}

void GlRenderer::Present() {
  const int w = surface_.drawableWidth(), h = surface_.drawableHeight();
  if (w <= 0 || h <= 0 || !state_->frame.fbo) {
    // Offscreen, presenting means the frame is finished.
    glFinish();
    return;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, state_->frame.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Frame buffer 0 is the window. The whole frame is stretched to fill it, so 1280 x 720 on a 1920
  // x 1080 surface grows by 1.5, and differing proportions are not preserved.
  glBlitFramebuffer(0, 0, state_->frame.width, state_->frame.height, 0, 0, w, h, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  surface_.SwapBuffers();
}

Image GlRenderer::Capture() {
  const Target& t = state_->frame;
  Image image;
  // Before the first Draw there is no target, and the caller gets an image without pixels.
  if (!t.fbo) return image;
  image.width = t.width;
  image.height = t.height;
  image.rgba.resize(static_cast<size_t>(t.width) * t.height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, t.fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // OpenGL rows run bottom to top; images run top to bottom.
  const size_t row = static_cast<size_t>(t.width) * 4;
  std::vector<uint8_t> swap(row);
  // Rows are swapped in pairs from the outside in: with 5 rows, 0 trades with 4 and 1 with 3,
  // while row 2 stays.
  for (int y = 0; y < t.height / 2; ++y) {
    uint8_t* a = &image.rgba[y * row];
    uint8_t* b = &image.rgba[(t.height - 1 - y) * row];
    std::copy(a, a + row, swap.data());
    std::copy(b, b + row, a);
    std::copy(swap.data(), swap.data() + row, b);
  }
  // Blending changes the stored alpha as well: a half-opaque quad over an opaque pixel leaves 0.5
  // * 0.5 + 1 * 0.5 = 0.75. Setting 255 keeps the captured image from being see-through.
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

}  // namespace engine
