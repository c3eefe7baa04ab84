/*
 * Turns a pose, a costume and a root transform into primitive draw parts by chaining joint
 * matrices. AppendFigure goes from root to body, pelvis and torso; arms and head hang from the
 * torso, legs from the pelvis, so each joint carries what lies below it. CollectParts feeds it the
 * object's transform and current pose, while Bounds gives a sphere worked out from the transform
 * alone.
 */
#include "engine/render/figure_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

namespace {

constexpr float kHipHeight = 0.9f;
constexpr float kThigh = 0.44f, kShin = 0.42f;
constexpr float kTorsoHeight = 0.58f;
constexpr float kUpperArm = 0.3f, kForearm = 0.28f;

Matrix4x4 Pitch(float deg) { return Matrix4x4::Rotate(Quaternion::Euler(deg, 0, 0)); }
Matrix4x4 At(float x, float y, float z) { return Matrix4x4::Translate({x, y, z}); }

// Opacity comes from the material alone; the costume colour's own alpha is ignored.
Color Tint(Color c, const Material& m) {
  return {c.r * m.color.r, c.g * m.color.g, c.b * m.color.b, m.color.a};
}

struct FigureBuilder {
  std::vector<DrawPart>& out;
  const Material& material;

  void Add(PrimitiveKind kind, const Matrix4x4& at, Vector3 size, Color c) {
    AppendPrimitive(out, kind, at, size, Tint(c, material), material.look);
  }

  // A limb hanging down from its joint: the part's centre sits half its length below.
  void Limb(const Matrix4x4& joint, float length, float diameter, Color c) {
    // The capsule is one diameter longer than the limb, so its round ends centre on the joints: an
    // upper arm of 0.3 with diameter 0.12 is 0.42 long and reaches 0.06 past shoulder and elbow.
    Add(PrimitiveKind::Capsule, joint * At(0, -length * 0.5f, 0), {diameter, length + diameter, diameter}, c);
  }

  void Arm(const Matrix4x4& torso, const FigurePose& p, int side, const FigureCostume& costume) {
    const float sign = side == 0 ? -1.0f : 1.0f;
    // Forward swing turns a hanging limb towards +z, which is a negative pitch here.
    const Matrix4x4 shoulder =
        torso * At(sign * 0.27f, kTorsoHeight - 0.06f, 0) *
        Matrix4x4::Rotate(Quaternion::Euler(-p.shoulder[side], 0, sign * p.armSpread[side]));
    Limb(shoulder, kUpperArm, 0.12f, costume.shirt);
    // The elbow starts from the shoulder joint, not from the limb's centre, and bends the forearm
    // forward; the knee takes the opposite sign so that the shin folds back.
    const Matrix4x4 elbow = shoulder * At(0, -kUpperArm, 0) * Pitch(-p.elbow[side]);
    Limb(elbow, kForearm, 0.1f, costume.skin);
    Add(PrimitiveKind::Sphere, elbow * At(0, -kForearm - 0.04f, 0), {0.11f, 0.11f, 0.11f}, costume.skin);
  }

  void Leg(const Matrix4x4& pelvis, const FigurePose& p, int side, const FigureCostume& costume) {
    const float sign = side == 0 ? -1.0f : 1.0f;
    const Matrix4x4 hip = pelvis * At(sign * 0.11f, 0, 0) * Pitch(-p.hip[side]);
    Limb(hip, kThigh, 0.16f, costume.trousers);
    const Matrix4x4 knee = hip * At(0, -kThigh, 0) * Pitch(p.knee[side]);
    Limb(knee, kShin, 0.13f, costume.trousers);
    Add(PrimitiveKind::Box, knee * At(0, -kShin - 0.02f, 0.05f), {0.13f, 0.09f, 0.26f}, costume.shoes);
  }
};

}  // namespace

void AppendFigure(std::vector<DrawPart>& out, const FigurePose& p, const FigureCostume& costume,
                  const Matrix4x4& root, const Material& material) {
  FigureBuilder b{out, material};
  // Tipping over pivots at the feet; the body is raised by half its depth so it lies on the floor.
  const float layLift = 0.12f * p.lay / 90.0f;
  // The lift stands left of the pitch, so it stays vertical in the root's space however far the
  // body tips. A lay of 90 raises it by 0.12, half the torso's 0.24 depth; 45 gives 0.06.
  const Matrix4x4 body = root * At(0, layLift, 0) * Pitch(-p.lay);
  const Matrix4x4 pelvis = body * At(0, kHipHeight + p.lift, 0);
  // Lean bends only what is built on the torso; the legs use the pelvis and keep their place.
  const Matrix4x4 torso = pelvis * Pitch(p.lean);
  b.Add(PrimitiveKind::Box, torso * At(0, kTorsoHeight * 0.5f, 0), {0.42f, kTorsoHeight, 0.24f},
        costume.shirt);
  const Matrix4x4 head = torso * At(0, kTorsoHeight + 0.04f, 0) * Pitch(p.head);
  b.Add(PrimitiveKind::Sphere, head * At(0, 0.15f, 0), {0.28f, 0.3f, 0.28f}, costume.skin);
  b.Add(PrimitiveKind::Sphere, head * At(0, 0.23f, -0.02f), {0.3f, 0.18f, 0.3f}, costume.hair);
  for (int side = 0; side < 2; ++side) {
    b.Arm(torso, p, side, costume);
    b.Leg(pelvis, p, side, costume);
  }
}

void FigureRenderer::CollectParts(std::vector<DrawPart>& out) const {
  const Transform& t = transform();
  const Matrix4x4 root = Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale() * scale);
  AppendFigure(out, CurrentPose(), costume, root, *sharedMaterial);
}

void FigureRenderer::Bounds(Vector3& centre, float& radius) const {
  const Transform& t = transform();
  const Vector3 s = t.lossyScale() * scale;
  // A sphere has one radius, so the largest axis decides; absolute values keep mirrored scales
  // from making it negative.
  const float size = std::fmax(std::fabs(s.x), std::fmax(std::fabs(s.y), std::fabs(s.z)));
  centre = t.position() + t.up() * (0.9f * size);
  radius = 1.3f * size;
}

}  // namespace engine
