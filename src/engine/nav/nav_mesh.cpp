/*
 * Turns level triangles into a walkable polygon mesh with Recast, then answers point and route
 * queries on it with Detour. Build flattens the vertices, derives the voxel grid in ConfigFor,
 * runs BuildPolygons and packs the result into a single Detour tile held by Impl; a failure on the
 * way is logged and gives nullptr. Queries first snap world points to polygons through
 * Impl::Nearest. Install hands a finished mesh to a World, where Current looks it up.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <atomic>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// Bounds the chain of polygons a route may cross. A longer chain comes back cut off before the end
// polygon, which FindPath reports as Partial.
constexpr int kMaxPathPolys = 256;
constexpr int kMaxCorners = 256;
constexpr int kMaxSearchNodes = 4096;
// Build sets this flag on every polygon and the query filter asks for it; a polygon without it
// would be passed over by searches.
constexpr unsigned short kWalkFlag = 1;

// Frees Recast build data at the end of a build.
struct RecastParts {
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* polys = rcAllocPolyMesh();
  rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
  ~RecastParts() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polys);
    rcFreePolyMeshDetail(detail);
  }
};

rcConfig ConfigFor(const NavMeshSource& s, const std::vector<float>& verts) {
  rcConfig c{};
  c.cs = s.cellSize;
  c.ch = s.cellHeight;
  c.walkableSlopeAngle = s.maxSlope;
  // Height and radius round up and climb rounds down, so voxel rounding does not grant an agent
  // more room or reach than it has. The defaults give 2.0 / 0.05 = 40 cells of height, 0.4 / 0.05
  // = 8 of climb and 0.4 / 0.2 = 2 of radius.
  c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
  c.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / c.ch));
  c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
  c.maxEdgeLen = static_cast<int>(12 / c.cs);
  c.maxSimplificationError = 1.3f;
  // Regions smaller than these floor areas (square metres) are dropped or merged into a neighbour.
  const float cellArea = c.cs * c.cs;
  // Recast counts regions in cells: with 0.2 m cells of 0.04 square metres these become 16 and
  // 100. Rounding to nearest keeps float error from losing a cell.
  c.minRegionArea = static_cast<int>(std::lround(0.64f / cellArea));
  c.mergeRegionArea = static_cast<int>(std::lround(4.0f / cellArea));
  // Six is the most vertices Detour accepts in a polygon.
  c.maxVertsPerPoly = 6;
  c.detailSampleDist = c.cs * 6;
  c.detailSampleMaxError = c.ch;
  rcCalcBounds(verts.data(), static_cast<int>(verts.size() / 3), c.bmin, c.bmax);
  rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
  return c;
}

// Runs the Recast pipeline from triangles to a detailed polygon mesh.
bool BuildPolygons(rcContext& ctx, const NavMeshSource& s, const rcConfig& c, const std::vector<float>& verts,
                   RecastParts& parts) {
  const int vertCount = static_cast<int>(verts.size() / 3);
  const int triCount = static_cast<int>(s.triangles.size() / 3);
  // Area 0 means not walkable. Marking raises it just for triangles within the slope limit; the
  // steep ones are still rasterized, so they act as obstacles.
  std::vector<unsigned char> areas(triCount, 0);
  if (c.width <= 0 || c.height <= 0) return false;  // flat in x or z: no floor to walk on
  if (!rcCreateHeightfield(&ctx, *parts.solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) return false;
  rcMarkWalkableTriangles(&ctx, c.walkableSlopeAngle, verts.data(), vertCount, s.triangles.data(), triCount,
                          areas.data());
  if (!rcRasterizeTriangles(&ctx, verts.data(), vertCount, s.triangles.data(), areas.data(), triCount,
                            *parts.solid, c.walkableClimb))
    return false;
  // This filter makes low obstacles walkable, so it has to run before the next two, which take
  // away ledges and spans with too little headroom. Run later, it could bring back spans they had
  // ruled out.
  rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *parts.solid);
  rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *parts.solid);
  rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *parts.solid);
  // Each stage reads what the one before it produced, and && stops at the first failure. Erosion
  // comes before the regions so that they already keep the agent's radius away from walls.
  return rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *parts.solid, *parts.compact) &&
         rcErodeWalkableArea(&ctx, c.walkableRadius, *parts.compact) &&
         rcBuildDistanceField(&ctx, *parts.compact) &&
         rcBuildRegions(&ctx, *parts.compact, 0, c.minRegionArea, c.mergeRegionArea) &&
         rcBuildContours(&ctx, *parts.compact, c.maxSimplificationError, c.maxEdgeLen, *parts.contours) &&
         rcBuildPolyMesh(&ctx, *parts.contours, c.maxVertsPerPoly, *parts.polys) &&
         rcBuildPolyMeshDetail(&ctx, *parts.polys, *parts.compact, c.detailSampleDist, c.detailSampleMaxError,
                               *parts.detail);
}

Vector3 FromFloats(const float* f) { return {f[0], f[1], f[2]}; }

}  // namespace

struct NavMesh::Impl {
  dtNavMesh* mesh = dtAllocNavMesh();
  dtNavMeshQuery* query = dtAllocNavMeshQuery();
  dtQueryFilter filter;
  ~Impl() {
    // The query points into the mesh, so it is freed first.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
  }
  // The nearest polygon within the search box, with the nearest point on it.
  dtPolyRef Nearest(Vector3 p, Vector3 halfExtents, float* onPoly) const {
    const float center[3] = {p.x, p.y, p.z}, extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    dtPolyRef ref = 0;
    // A result of 0 means no polygon was found; onPoly then holds nothing to read.
    if (dtStatusFailed(query->findNearestPoly(center, extents, &filter, &ref, onPoly))) return 0;
    return ref;
  }
};

float NavPath::Length() const {
  float total = 0;
  // Starts at the second corner, so a path with no corner or a single one has length 0.
  for (size_t i = 1; i < corners.size(); ++i) total += Vector3::Distance(corners[i - 1], corners[i]);
  return total;
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
  static std::atomic<uint64_t> built{0};
  // Ids start at 1, which leaves 0 for the agents' "no mesh yet"; the atomic counter keeps them
  // distinct when meshes are built on several threads.
  id_ = ++built;
}
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Build(const NavMeshSource& source) {
  std::vector<float> verts;
  for (Vector3 v : source.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
  // Has to come before ConfigFor, whose bounds calculation reads the first vertex.
  if (source.triangles.empty() || verts.empty()) {
    Log::Error("navigation mesh: no geometry to build from");
    return nullptr;
  }
  rcContext ctx(false);
  rcConfig config = ConfigFor(source, verts);
  RecastParts parts;
  // The pipeline can succeed and still leave no polygons, for example when erosion eats all of a
  // narrow floor, so the count is checked as well.
  if (!BuildPolygons(ctx, source, config, verts, parts) || parts.polys->npolys == 0) {
    Log::Error("navigation mesh: nothing walkable in the level geometry");
    return nullptr;
  }
  std::vector<unsigned short> flags(parts.polys->npolys, kWalkFlag);
  dtNavMeshCreateParams p{};
  p.verts = parts.polys->verts;
  p.vertCount = parts.polys->nverts;
  p.polys = parts.polys->polys;
  p.polyAreas = parts.polys->areas;
  p.polyFlags = flags.data();
  p.polyCount = parts.polys->npolys;
  p.nvp = parts.polys->nvp;
  p.detailMeshes = parts.detail->meshes;
  p.detailVerts = parts.detail->verts;
  p.detailVertsCount = parts.detail->nverts;
  p.detailTris = parts.detail->tris;
  p.detailTriCount = parts.detail->ntris;
  // These three are in world units, unlike the fields of the same names in rcConfig, which count
  // cells.
  p.walkableHeight = source.agentHeight;
  p.walkableRadius = source.agentRadius;
  p.walkableClimb = source.agentMaxClimb;
  rcVcopy(p.bmin, parts.polys->bmin);
  rcVcopy(p.bmax, parts.polys->bmax);
  p.cs = config.cs;
  p.ch = config.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  auto impl = std::make_unique<Impl>();
  if (!dtCreateNavMeshData(&p, &data, &size)) {
    Log::Error("navigation mesh: Detour could not take the polygons");
    return nullptr;
  }
  // With DT_TILE_FREE_DATA the mesh owns data once init succeeds and frees it with the tile. After
  // a failed init it is still ours, hence the dtFree below.
  if (dtStatusFailed(impl->mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    Log::Error("navigation mesh: Detour could not load the mesh");
    return nullptr;
  }
  if (dtStatusFailed(impl->query->init(impl->mesh, kMaxSearchNodes))) {
    Log::Error("navigation mesh: Detour query could not start");
    return nullptr;
  }
  impl->filter.setIncludeFlags(kWalkFlag);
  return std::unique_ptr<NavMesh>(new NavMesh(std::move(impl)));
}

NavMesh* NavMesh::Install(World& world, const NavMeshSource& source) {
  std::unique_ptr<NavMesh> mesh = Build(source);
  // A failed build returns before the service is touched, so a mesh installed earlier stays in
  // place.
  if (!mesh) return nullptr;
  return &world.SetService<NavMesh>(std::move(mesh));
}

NavMesh* NavMesh::Current() {
  World* world = World::CurrentOrNull();
  return world ? world->Service<NavMesh>() : nullptr;
}

bool NavMesh::SamplePosition(Vector3 position, float maxDistance, Vector3* onMesh) const {
  float nearest[3];
  if (!impl_->Nearest(position, {maxDistance, maxDistance, maxDistance}, nearest)) return false;
  Vector3 found = FromFloats(nearest);
  // The search volume is a box, whose corners lie farther away than maxDistance. With a limit of
  // 0.5, a point 0.4 off in both x and z fits the box but is about 0.57 away, and is refused.
  if (Vector3::Distance(found, position) > maxDistance) return false;
  if (onMesh) *onMesh = found;
  return true;
}

NavPath NavMesh::FindPath(Vector3 from, Vector3 to) const {
  NavPath path;
  // Half sizes of the search box: an end may lie about 2 units off the mesh sideways and 4 up or
  // down before the path counts as Invalid.
  const Vector3 search{2, 4, 2};
  float start[3], end[3];
  dtPolyRef startRef = impl_->Nearest(from, search, start);
  dtPolyRef endRef = impl_->Nearest(to, search, end);
  if (!startRef || !endRef) return path;
  dtPolyRef polys[kMaxPathPolys];
  int polyCount = 0;
  dtStatus status =
      impl_->query->findPath(startRef, endRef, start, end, &impl_->filter, polys, &polyCount, kMaxPathPolys);
  if (dtStatusFailed(status) || polyCount == 0) return path;
  // When the end cannot be reached, Detour returns the chain to the polygon it got nearest with,
  // so the last entry differs from endRef.
  bool partial = polys[polyCount - 1] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT);
  // Pulls the end onto the last polygon reached; otherwise the corners would be laid out towards a
  // point outside the chain.
  if (partial) impl_->query->closestPointOnPoly(polys[polyCount - 1], end, end, nullptr);
  float corners[kMaxCorners * 3];
  int cornerCount = 0;
  if (dtStatusFailed(impl_->query->findStraightPath(start, end, polys, polyCount, corners, nullptr, nullptr,
                                                    &cornerCount, kMaxCorners)))
    return path;
  for (int i = 0; i < cornerCount; ++i) path.corners.push_back(FromFloats(&corners[i * 3]));
  path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
  return path;
}

}  // namespace engine
