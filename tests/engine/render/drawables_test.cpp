/*
 * Checks the geometry and materials behind what gets drawn. Primitive meshes are built and
 * examined triangle by triangle, a MeshRenderer turns its transform, size and material into a
 * DrawPart, and materials are changed by name or through a renderer. The sharing rule matters most
 * for callers: sharedMaterial is the common object, while material() gives the renderer a copy of
 * its own.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitive_mesh.h"
#include "support/test_world.h"

using engine::Material;
using engine::MaterialLook;
using engine::PrimitiveKind;
using engine::Vector3;
using testing_support::TestWorld;

namespace {

TEST(PrimitiveMeshes, AreClosedAroundTheirCentreWithOutwardTrianglesAndUnitNormals) {
  for (PrimitiveKind kind :
       {PrimitiveKind::Box, PrimitiveKind::Sphere, PrimitiveKind::Cylinder, PrimitiveKind::Plane}) {
    const engine::PrimitiveMesh mesh = engine::PrimitiveMesh::Build(kind);
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (const auto& v : mesh.vertices) {
      EXPECT_NEAR(v.normal.magnitude(), 1.0f, 1e-4f);
      // Meshes fit a unit cube around the origin, so a renderer's size is directly the drawn
      // extent.
      EXPECT_LE(std::fabs(v.position.x), 0.5f + 1e-5f);
      EXPECT_LE(std::fabs(v.position.y), 0.5f + 1e-5f);
    }
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const Vector3 a = mesh.vertices[mesh.indices[i]].position,
                    b = mesh.vertices[mesh.indices[i + 1]].position,
                    c = mesh.vertices[mesh.indices[i + 2]].position;
      // The cross product of two edges points to the side given by the index order, so a triangle
      // wound the wrong way gives a negative dot product below.
      const Vector3 face = Vector3::Cross(b - a, c - a);
      if (face.sqrMagnitude() < 1e-12f) continue;  // the poles, and the capsule's seam before it is stretched
      // For a convex shape around the origin, the direction to the triangle's centroid points
      // outward. The flat plane has no inside, so up is taken as its outer side.
      const Vector3 outward = kind == PrimitiveKind::Plane ? Vector3::up() : (a + b + c) / 3.0f;
      EXPECT_GT(Vector3::Dot(face, outward), 0.0f)
          << "kind " << static_cast<int>(kind) << " triangle " << i / 3;
    }
  }
}

TEST(MeshRenderers, DrawAtTheirTransformWithTheirMaterial) {
  TestWorld t;
  engine::GameObject* object = engine::GameObject::Create("Crate");
  object->transform().SetPosition({3, 0, 1});
  object->transform().SetLocalScale({2, 2, 2});
  auto* mesh = object->AddComponent<engine::MeshRenderer>();
  mesh->size = {1, 0.5f, 1};
  mesh->sharedMaterial = Material::Create(engine::Color::blue(), MaterialLook::SelfLit);
  std::vector<engine::DrawPart> parts;
  mesh->CollectParts(parts);
  ASSERT_EQ(parts.size(), 1u);
  // Local scale and size multiply: the corner's y is 2 * 0.5 * 0.5 = 0.5, and its x is 3 + 2 * 1 *
  // 0.5 = 4.
  EXPECT_NEAR(parts[0].model.MultiplyPoint({0.5f, 0.5f, 0.5f}).y, 0.5f, 1e-5f);
  EXPECT_NEAR(parts[0].model.MultiplyPoint({0.5f, 0.5f, 0.5f}).x, 4.0f, 1e-5f);
  EXPECT_EQ(parts[0].color, engine::Color::blue());
  EXPECT_EQ(parts[0].look, MaterialLook::SelfLit);
}

TEST(Materials, SwapTheirLookByShaderNameAndRejectUnknownNames) {
  TestWorld t;
  Material m;
  EXPECT_TRUE(m.SetShader("SelfLit"));
  EXPECT_EQ(m.look, MaterialLook::SelfLit);
  EXPECT_EQ(m.shaderName(), "SelfLit");
  EXPECT_FALSE(m.SetShader("Glow"));
  EXPECT_EQ(m.look, MaterialLook::SelfLit) << "an unknown shader keeps the look";
  EXPECT_TRUE(t.log().Contains("unknown shader \"Glow\""));
  EXPECT_TRUE(m.SetShader("Lit"));
  EXPECT_EQ(m.look, MaterialLook::Lit);

  EXPECT_TRUE(m.SetColor("_Color", {1, 0, 0, 0.5f}));
  EXPECT_EQ(m.GetColor("_Color"), engine::Color(1, 0, 0, 0.5f));
  // A property name the material does not hold is refused, and the colour set before stays.
  EXPECT_FALSE(m.SetColor("_EmissionColor", engine::Color::green()));
  EXPECT_EQ(m.color, engine::Color(1, 0, 0, 0.5f));
}

TEST(Materials, ChangedThroughOneRendererLeaveTheOthersSharingItAlone) {
  TestWorld t;
  auto shared = Material::Create(engine::Color::white());
  auto* a = engine::GameObject::Create("a")->AddComponent<engine::MeshRenderer>();
  auto* b = engine::GameObject::Create("b")->AddComponent<engine::MeshRenderer>();
  a->sharedMaterial = shared;
  b->sharedMaterial = shared;
  // The first material() call copies the shared material and points a->sharedMaterial at the copy,
  // which is why the red is read back through it while b keeps white.
  a->material().color = engine::Color::red();
  EXPECT_EQ(b->sharedMaterial->color, engine::Color::white());
  EXPECT_EQ(a->sharedMaterial->color, engine::Color::red());
  Material& own = a->material();
  EXPECT_EQ(&own, &a->material()) << "the private copy is made once";
  // b still holds the shared object itself, so a later change to that reaches it.
  shared->color = engine::Color::green();
  EXPECT_EQ(b->sharedMaterial->color, engine::Color::green());
}

}  // namespace
