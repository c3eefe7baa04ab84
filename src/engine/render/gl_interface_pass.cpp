/*
 * Draws a 2D quad list by turning it into triangles and sending them in batches. Draw walks the
 * list, picks a texture for each visible quad and gathers vertices until texture or clip changes,
 * when Flush uploads and draws them. Only neighbouring quads are merged, so later quads still
 * cover earlier ones. Image textures are cached between frames by image address, and Build must
 * have succeeded before Draw is called.
 */
#include "engine/render/gl_interface_pass.h"

#include <cmath>
#include <cstddef>

#include "engine/render/matrix4x4.h"

namespace engine {

namespace {

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Texture and vertex colour are multiplied, so the white texel lets a quad without a picture show
// its plain colour.
const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

GLuint MakeTexture(int width, int height, const uint8_t* rgba) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // There is only one mip level, and GL's default minifying filter expects a full chain; without
  // this setting the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return texture;
}

}  // namespace

// These deletes need the GL context to be current.
GlInterfacePass::~GlInterfacePass() {
  for (auto& [image, cached] : images_) glDeleteTextures(1, &cached.texture);
  if (white_) glDeleteTextures(1, &white_);
  if (buffer_) glDeleteBuffers(1, &buffer_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool GlInterfacePass::Build(std::string* error) {
  if (!program_.Build(kVertexShader, kFragmentShader, error)) return false;
  projection_ = program_.Uniform("uProjection");
  const uint8_t white[4] = {255, 255, 255, 255};
  white_ = MakeTexture(1, 1, white);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  // glVertexAttribPointer records the buffer bound at the time of the call, so the buffer must be
  // bound before the attributes are set up.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const GLsizei stride = sizeof(InterfaceVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(InterfaceVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(InterfaceVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(InterfaceVertex, color)));
  glBindVertexArray(0);
  return true;
}

GLuint GlInterfacePass::TextureFor(const ImageRef& image) {
  // An image with too few bytes gets the white texture, which keeps the upload from reading past
  // the end of its pixels. A 2 x 2 image needs 16 bytes.
  if (image->width <= 0 || image->height <= 0 ||
      image->rgba.size() < static_cast<size_t>(image->width) * image->height * 4)
    return white_;
  // A first use creates an entry with texture 0, which the steps below fill. Pixels changed in
  // place are uploaded again only when the image's version changes too.
  CachedImage& cached = images_[image.get()];
  // A stale entry for a freed image at the same address has an expired owner.
  if (cached.texture && (cached.owner.lock() != image || cached.version != image->version)) {
    glDeleteTextures(1, &cached.texture);
    cached.texture = 0;
  }
  if (!cached.texture) {
    cached.texture = MakeTexture(image->width, image->height, image->rgba.data());
    cached.owner = image;
    cached.version = image->version;
  }
  return cached.texture;
}

void GlInterfacePass::ReleaseDroppedImages() {
  for (auto it = images_.begin(); it != images_.end();) {
    if (it->second.owner.expired()) {
      glDeleteTextures(1, &it->second.texture);
      it = images_.erase(it);
    } else {
      ++it;
    }
  }
}

void GlInterfacePass::Flush(GLuint texture, const DrawQuad2D* clip, float scaleX, float scaleY,
                            int fbHeight) {
  // Draw's first flush comes before any vertex has been gathered and ends here.
  if (vertices_.empty()) return;
  if (clip) {
    // Scissor boxes are in frame buffer pixels with the origin at the bottom left.
    const Rect c = clip->clip;
    const int x0 = static_cast<int>(std::floor(c.x * scaleX)),
              x1 = static_cast<int>(std::ceil(c.xMax() * scaleX));
    const int y0 = static_cast<int>(std::floor(c.y * scaleY)),
              y1 = static_cast<int>(std::ceil(c.yMax() * scaleY));
    glEnable(GL_SCISSOR_TEST);
    // GL counts y from the bottom, so the lower edge y1 gives the origin: with a scale of 1.5 and
    // a height of 600, a clip from y 10 to 30 becomes 15 to 45, and the box starts at 555 and is
    // 30 high. Negative sizes are a GL error that would leave the former box in force, hence the
    // clamp to 0.
    glScissor(x0, fbHeight - y1, x1 - x0 > 0 ? x1 - x0 : 0, y1 - y0 > 0 ? y1 - y0 : 0);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  // TextureFor may have bound another texture while uploading, so the batch binds its own here.
  glBindTexture(GL_TEXTURE_2D, texture);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(InterfaceVertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  vertices_.clear();
}

void GlInterfacePass::Draw(const DrawList2D& list, int screenWidth, int screenHeight, int fbWidth,
                           int fbHeight, const RenderTextureLookup& renderTextures) {
  // Runs before the empty-list return, so textures of dropped images are freed even when nothing
  // is drawn.
  ReleaseDroppedImages();
  if (list.quads.empty()) return;
  program_.Use();
  const Matrix4x4 projection =
      Matrix4x4::Ortho2D(0, static_cast<float>(screenWidth), static_cast<float>(screenHeight), 0);
  glUniformMatrix4fv(projection_, 1, GL_FALSE, projection.data());
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const float scaleX = static_cast<float>(fbWidth) / screenWidth,
              scaleY = static_cast<float>(fbHeight) / screenHeight;

  // No drawn quad has texture 0, so the first one is sure to start a new batch.
  GLuint batchTexture = 0;
  const DrawQuad2D* batchClip = nullptr;
  for (const DrawQuad2D& q : list.quads) {
    // With no opacity a quad blends to exactly the pixels under it (screen-wide invisible panels).
    if (q.color.a <= 0) continue;
    GLuint texture = white_;
    bool flip = false;
    if (q.renderTexture) {
      texture = renderTextures(q.renderTexture);
      // Rendered textures store their bottom row first while images start at the top, so only the
      // former are flipped.
      flip = true;
      if (!texture) continue;
    } else if (q.image) {
      texture = TextureFor(q.image);
    }
    // The pointer refers into the list, which stays unchanged until the last flush.
    const DrawQuad2D* clip = q.clipped ? &q : nullptr;
    const bool sameClip =
        (clip == nullptr) == (batchClip == nullptr) && (!clip || clip->clip == batchClip->clip);
    if (texture != batchTexture || !sameClip) {
      Flush(batchTexture, batchClip, scaleX, scaleY, fbHeight);
      batchTexture = texture;
      batchClip = clip;
    }
    AppendQuadTriangles(q, flip, vertices_);
  }
  Flush(batchTexture, batchClip, scaleX, scaleY, fbHeight);
  // glClear obeys the scissor box too, so leaving it on would limit later clears to the last clip.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

}  // namespace engine
