/*
 * Draws a camera's parts as instances of shared primitive meshes. Build compiles the shader and
 * makes a mesh for each kind at both detail levels; Draw then sends opaque parts first and
 * transparent runs after them, each through DrawBatch. DrawBatch packs model matrix, colour and
 * self-lit flag into staging_ and copies them to the mesh's instance buffer. The packing order,
 * the attribute set-up in BuildMesh and the shader's inputs must agree.
 */
#include "engine/render/gl_mesh_pass.h"

#include <cstddef>

namespace engine {

namespace {

// 16 + 4 + 1 floats make a stride of 84 bytes. A change here must be matched in BuildMesh's sizes
// and DrawBatch's packing loop.
constexpr int kInstanceFloats = 21;  // model matrix, colour, self-lit flag

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 8) in float aCap;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec4 iColor;
layout(location = 7) in float iSelfLit;
uniform mat4 uViewProjection;
uniform bool uCapsule;
out vec3 vNormal;
out vec4 vColor;
out float vSelfLit;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  mat3 m = mat3(model);
  vec3 scale = max(vec3(length(m[0]), length(m[1]), length(m[2])), vec3(1e-6));
  vec3 position = aPosition;
  if (uCapsule) {
    // Each half moves out to its end of the scaled height while keeping the diameter's roundness.
    float r = min(scale.x / scale.y, 1.0);
    position.y = aCap * 0.5 * (1.0 - r) + aPosition.y * r;
    vNormal = m * (aNormal / scale);
  } else {
    // Inverse-transpose for rotation times scale, without a matrix inverse per vertex.
    vNormal = m * (aNormal / (scale * scale));
  }
  vColor = iColor;
  vSelfLit = iSelfLit;
  gl_Position = uViewProjection * model * vec4(position, 1.0);
}
)";

// The light direction is the way the light travels, so it is negated to point back at the source.
// Normals are normalised again because interpolation shortens them. A self-lit part adds its full
// colour to the lit one, so it never falls below that colour, and the sum is capped at 1.
const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in float vSelfLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
  float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
  vec3 lit = vColor.rgb * (uAmbient + uLightColor * diffuse);
  lit += vColor.rgb * vSelfLit;
  fragColor = vec4(min(lit, vec3(1.0)), vColor.a);
}
)";

}  // namespace

GlMeshPass::~GlMeshPass() {
  for (auto& level : meshes_)
    for (Mesh& m : level) {
      // A mesh that was never built, as after a failed shader build, has no GL objects to delete.
      if (!m.vao) continue;
      glDeleteVertexArrays(1, &m.vao);
      GLuint buffers[3] = {m.vertices, m.indices, m.instances};
      glDeleteBuffers(3, buffers);
    }
}

bool GlMeshPass::Build(std::string* error) {
  if (!program_.Build(kVertexShader, kFragmentShader, error)) return false;
  viewProjection_ = program_.Uniform("uViewProjection");
  lightDirection_ = program_.Uniform("uLightDirection");
  lightColor_ = program_.Uniform("uLightColor");
  ambient_ = program_.Uniform("uAmbient");
  capsule_ = program_.Uniform("uCapsule");
  // The detail value is used directly as an index into the two mesh levels.
  for (MeshDetail detail : {MeshDetail::Fine, MeshDetail::Coarse})
    for (int k = 0; k < kPrimitiveKindCount; ++k)
      BuildMesh(meshes_[static_cast<int>(detail)][k], static_cast<PrimitiveKind>(k), detail);
  return true;
}

void GlMeshPass::BuildMesh(Mesh& mesh, PrimitiveKind kind, MeshDetail detail) {
  const PrimitiveMesh data = PrimitiveMesh::Build(kind, detail);
  mesh.indexCount = static_cast<GLsizei>(data.indices.size());
  glGenVertexArrays(1, &mesh.vao);
  glBindVertexArray(mesh.vao);
  GLuint buffers[3];
  glGenBuffers(3, buffers);
  mesh.vertices = buffers[0];
  mesh.indices = buffers[1];
  mesh.instances = buffers[2];
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(PrimitiveMesh::Vertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(PrimitiveMesh::Vertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(PrimitiveMesh::Vertex),
                        reinterpret_cast<void*>(offsetof(PrimitiveMesh::Vertex, normal)));
  glEnableVertexAttribArray(8);
  glVertexAttribPointer(8, 1, GL_FLOAT, GL_FALSE, sizeof(PrimitiveMesh::Vertex),
                        reinterpret_cast<void*>(offsetof(PrimitiveMesh::Vertex, cap)));
  // The index buffer binding is stored in the vertex array, so it has to happen while this mesh's
  // array is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  // The instance buffer gets no storage yet; its capacity of 0 makes the first DrawBatch allocate
  // it.
  glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
  const GLsizei stride = kInstanceFloats * sizeof(float);
  const int sizes[6] = {4, 4, 4, 4, 4, 1};
  size_t offset = 0;
  for (GLuint a = 0; a < 6; ++a) {
    // A matrix attribute takes four consecutive vec4 locations, so the six entries fill locations
    // 2 to 7, at byte offsets 0, 16, 32, 48, 64 and 80.
    glEnableVertexAttribArray(2 + a);
    glVertexAttribPointer(2 + a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    // Divisor 1 moves on once per instance instead of once per vertex.
    glVertexAttribDivisor(2 + a, 1);
    offset += sizes[a] * sizeof(float);
  }
  glBindVertexArray(0);
}

namespace {
// The sign tells whether the model mirrors: a scale of (-1, 1, 1) gives -1, while two negative
// axes cancel out and give a positive value.
float Determinant3(const Matrix4x4& m) {
  return Vector3::Dot(m.GetColumn3(0), Vector3::Cross(m.GetColumn3(1), m.GetColumn3(2)));
}
}  // namespace

void GlMeshPass::DrawBatch(PrimitiveKind kind, MeshDetail detail, const DrawPart* parts, size_t count) {
  if (count == 0) return;
  Mesh& mesh = meshes_[static_cast<int>(detail)][static_cast<int>(kind)];
  bool mirrored = false;
  staging_.resize(count * kInstanceFloats);
  float* out = staging_.data();
  for (size_t i = 0; i < count; ++i) {
    const DrawPart& p = parts[i];
    mirrored = mirrored || Determinant3(p.model) < 0;
    for (int f = 0; f < 16; ++f) *out++ = p.model.data()[f];
    *out++ = p.color.r;
    *out++ = p.color.g;
    *out++ = p.color.b;
    *out++ = p.color.a;
    *out++ = p.look == MaterialLook::SelfLit ? 1.0f : 0.0f;
  }
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
  // The store only grows, so steady frames update it in place instead of allocating.
  const auto bytes = static_cast<GLsizeiptr>(staging_.size() * sizeof(float));
  if (bytes > mesh.instanceCapacity) {
    // Doubling leaves room to grow: 10 parts need 840 bytes and reserve 1680, enough for 20.
    mesh.instanceCapacity = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, mesh.instanceCapacity, nullptr, GL_DYNAMIC_DRAW);
  }
  // One mesh can be drawn several times in a frame by transparent runs. GL keeps commands in
  // order, so earlier draws still see their own instance data.
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, staging_.data());
  // A mirrored part turns its winding inside out; such batches are drawn from both sides.
  if (mirrored) glDisable(GL_CULL_FACE);
  glUniform1i(capsule_, kind == PrimitiveKind::Capsule);
  glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(count));
}

void GlMeshPass::Draw(const CameraView& view, const RenderSettings& lighting) {
  program_.Use();
  const Matrix4x4 viewProjection = view.projection * view.view;
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.data());
  // The shader's dot product is a cosine only when this vector has length 1.
  const Vector3 dir = lighting.lightDirection.normalized();
  glUniform3f(lightDirection_, dir.x, dir.y, dir.z);
  glUniform3f(lightColor_, lighting.lightColor.r, lighting.lightColor.g, lighting.lightColor.b);
  glUniform3f(ambient_, lighting.ambientColor.r, lighting.ambientColor.g, lighting.ambientColor.b);

  // The interface pass leaves depth testing off and blending on, so the state is set afresh here.
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // The view's z flip mirrors the meshes' outward counter-clockwise winding into clockwise.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  for (MeshDetail detail : {MeshDetail::Fine, MeshDetail::Coarse})
    for (int k = 0; k < kPrimitiveKindCount; ++k) {
      const auto& parts = view.Opaque(detail, static_cast<PrimitiveKind>(k));
      DrawBatch(static_cast<PrimitiveKind>(k), detail, parts.data(), parts.size());
    }

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Transparent parts are still hidden by opaque ones in front, but write no depth, so they cannot
  // hide one another.
  glDepthMask(GL_FALSE);
  // Runs of one kind keep their back-to-front order.
  const auto& t = view.transparent;
  // Box, box, capsule, box gives three draws of 2, 1 and 1 parts; joining the last box to the
  // first two would break the depth order.
  for (size_t start = 0; start < t.size();) {
    size_t end = start + 1;
    while (end < t.size() && t[end].kind == t[start].kind) ++end;
    DrawBatch(t[start].kind, MeshDetail::Fine, &t[start], end - start);
    start = end;
  }
  // Clearing the depth buffer obeys this mask, so it must be on again before the next view's
  // clear.
  glDepthMask(GL_TRUE);
  // The interface pass does not set culling itself, so its quads would be subject to whatever is
  // left on here.
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

}  // namespace engine
