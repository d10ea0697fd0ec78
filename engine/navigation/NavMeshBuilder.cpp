/*
 * Gathers boxes as triangles and obstacle footprints, then turns them into a single-tile Detour
 * mesh with Recast. Build voxelizes the triangles, filters out spots where an agent cannot stand,
 * cuts out the obstacles, shrinks the rest by the agent's radius, and traces regions into
 * outlines, polygons and height detail that Detour packs. Each stage consumes the one before, so
 * their order is fixed. Build leaves the gathered input unchanged; on failure it logs the reason
 * and returns null.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Detour's default query filter passes over polygons without any flag, so walkable ones need at
// least one bit.
constexpr unsigned short kWalkableFlag = 1;
// Beyond this many cells a single-tile mesh is too big to build or to keep.
constexpr long long kMaxGridCells = 4096LL * 4096LL;

// A length in whole cells, rounded up or down, as Recast takes it; false when the count is beyond
// any grid that could be built (or not a number), which an int might not even hold.
bool ToCells(float length, float cell, bool roundUp, int& cells) noexcept {
    const float n = roundUp ? std::ceil(length / cell) : std::floor(length / cell);
    // Written as a negated range test so that NaN, for which each comparison is false, is refused
    // as well.
    if (!(n >= 0.0f && n <= static_cast<float>(kMaxGridCells))) {
        return false;
    }
    cells = static_cast<int>(n);
    return true;
}

// Sends Recast's own error messages to our log.
class RecastLog : public rcContext {
public:
    RecastLog() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_ERROR) {
            Log::Error("navigation mesh: " +
                       std::string(message, static_cast<std::size_t>(length)));
        }
    }
};

struct RecastDeleter {
    void operator()(rcHeightfield* p) const noexcept { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const noexcept { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const noexcept { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const noexcept { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const noexcept { rcFreePolyMeshDetail(p); }
    // The packed tile data comes from Detour's allocator, not Recast's, hence dtFree.
    void operator()(unsigned char* p) const noexcept { dtFree(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// Corner indices of each face as a loop, with the face's axis and side.
struct Face {
    int loop[4];
    int axis;
    float side;
};
// Each loop walks round its face, so neighbouring entries share an edge: 0, 2, 6, 4 are the
// corners with bit 0 clear, the -X side. The loops do not all wind the same way; AddWalkableBox
// corrects that for each triangle.
constexpr Face kFaces[6] = {
    {{0, 2, 6, 4}, 0, -1.0f}, {{1, 3, 7, 5}, 0, 1.0f},  {{0, 1, 5, 4}, 1, -1.0f},
    {{2, 3, 7, 6}, 1, 1.0f},  {{0, 1, 3, 2}, 2, -1.0f}, {{4, 5, 7, 6}, 2, 1.0f},
};

glm::vec3 Edge(const BoxCorners& c, int axis) noexcept {
    // Corner 1 << axis differs from corner 0 in that axis alone: axis 2 gives corner 4 minus
    // corner 0, the box's Z edge.
    return c[static_cast<std::size_t>(1 << axis)] - c[0];
}

// Outward direction of a face; a flat box has none from its centre, so take it from the edges.
glm::vec3 Outward(const BoxCorners& c, const Face& face, glm::vec3 boxCenter) noexcept {
    glm::vec3 faceCenter(0.0f);
    for (int i : face.loop) {
        faceCenter += c[static_cast<std::size_t>(i)];
    }
    glm::vec3 out = faceCenter * 0.25f - boxCenter;
    // In a box without thickness the centres of its two large faces coincide with the box centre,
    // leaving no usable direction. The limit is on the squared length, so it means about 0.00001
    // units.
    if (glm::dot(out, out) > 1e-10f) {
        return out;
    }
    // For axis 1 this crosses the Z edge with the X edge, which in an unrotated box points up; the
    // side then turns it down for the bottom face.
    return face.side * glm::cross(Edge(c, (face.axis + 1) % 3), Edge(c, (face.axis + 2) % 3));
}

// Andrew's monotone chain on the ground plane.
std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> points) {
    if (points.size() < 3) {
        return points;
    }
    std::sort(points.begin(), points.end(),
              [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    // Each of the two chains adds a point at most once, so twice the input is room enough.
    std::vector<glm::vec2> hull(points.size() * 2);
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Drops the last point unless it makes a left turn. Straight runs and duplicates go too,
        // which matters because an upright box puts its corners on the ground in equal pairs.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 1e-9f) {
            --k;
        }
        hull[k++] = points[i];
    }
    // The second chain walks back from the point before the last. Its lower limit keeps it from
    // popping the end of the first chain.
    for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 1e-9f) {
            --k;
        }
        hull[k++] = points[i - 1];
    }
    // The walk ends on its starting point, so the repeated last entry is cut. Points on one line
    // leave two entries, which AddObstacleBox takes as no footprint.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

}  // namespace

void NavMeshBuilder::AddWalkableBox(const BoxCorners& corners) {
    // Vertices are stored as three floats each, so this is the index of the box's first corner: 0
    // for the first box, 8 for the second.
    const int base = static_cast<int>(_vertices.size() / 3);
    glm::vec3 center(0.0f);
    for (const glm::vec3& v : corners) {
        _vertices.insert(_vertices.end(), {v.x, v.y, v.z});
        center += v;
    }
    center *= 0.125f;
    for (const Face& face : kFaces) {
        const glm::vec3 out = Outward(corners, face, center);
        for (int t = 0; t < 2; ++t) {
            int a = face.loop[0];
            // Splits the loop into a fan: entries 0, 1, 2 and then 0, 2, 3.
            int b = face.loop[1 + t];
            int c = face.loop[2 + t];
            const glm::vec3& va = corners[static_cast<std::size_t>(a)];
            const glm::vec3 normal = glm::cross(corners[static_cast<std::size_t>(b)] - va,
                                                corners[static_cast<std::size_t>(c)] - va);
            // Recast judges slope by the triangle's normal, so the winding decides what is ground.
            // Turned outward, a top face can be walked on while the underside points down and
            // cannot.
            if (glm::dot(normal, out) < 0.0f) {
                std::swap(b, c);
            }
            _triangles.insert(_triangles.end(), {base + a, base + b, base + c});
        }
    }
}

// Reduces the box to an upright prism: the hull of its corners seen from above, between its lowest
// and highest corner. A tilted box therefore blocks somewhat more than its own volume.
void NavMeshBuilder::AddObstacleBox(const BoxCorners& corners) {
    std::vector<glm::vec2> ground;
    Obstacle obstacle;
    obstacle.bottom = std::numeric_limits<float>::max();
    obstacle.top = std::numeric_limits<float>::lowest();
    for (const glm::vec3& v : corners) {
        ground.emplace_back(v.x, v.z);
        obstacle.bottom = std::min(obstacle.bottom, v.y);
        obstacle.top = std::max(obstacle.top, v.y);
    }
    const std::vector<glm::vec2> hull = ConvexHull(std::move(ground));
    if (hull.size() < 3) {
        return;  // no footprint on the ground: nothing to cut
    }
    for (glm::vec2 p : hull) {
        // The 2D point's y holds world Z. Recast ignores the height of footprint points and takes
        // the vertical range separately.
        obstacle.footprint.insert(obstacle.footprint.end(), {p.x, 0.0f, p.y});
    }
    _obstacles.push_back(std::move(obstacle));
}

NavMeshPtr NavMeshBuilder::Build() const {
    if (_triangles.empty()) {
        Log::Error("navigation mesh: no walkable surface in the scene");
        return nullptr;
    }
    const NavigationSettings& s = _settings;
    // The negated comparisons also turn away NaN.
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f) || !(s.agentHeight > 0.0f) ||
        !(s.agentRadius >= 0.0f)) {
        Log::Error("navigation mesh: cell size, cell height and agent size must be positive");
        return nullptr;
    }
    RecastLog log;

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlopeDegrees;
    // Height and radius round up and climb rounds down, so rounding errs towards a larger, less
    // able agent. With cells 0.5 high, a height of 1.8 is 3.6 cells and becomes 4, while a climb
    // of 0.9 is 1.8 cells and becomes 1.
    if (!ToCells(s.agentHeight, cfg.ch, true, cfg.walkableHeight) ||
        !ToCells(std::max(s.maxClimb, 0.0f), cfg.ch, false, cfg.walkableClimb) ||
        !ToCells(s.agentRadius, cfg.cs, true, cfg.walkableRadius) ||
        !ToCells(12.0f, cfg.cs, false, cfg.maxEdgeLen)) {
        Log::Error("navigation mesh: the agent is too large for cells of " +
                   std::to_string(cfg.cs) + " by " + std::to_string(cfg.ch));
        return nullptr;
    }
    cfg.maxSimplificationError = 1.3f;
    // Areas are counted in cells: isolated regions below 64 are discarded, and those below 400 are
    // merged into a neighbour where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Six is the most vertices that a Detour polygon can hold.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = 6.0f * cfg.cs;
    cfg.detailSampleMaxError = cfg.ch;

    const int vertexCount = static_cast<int>(_vertices.size() / 3);
    const int triangleCount = static_cast<int>(_triangles.size() / 3);
    rcCalcBounds(_vertices.data(), vertexCount, cfg.bmin, cfg.bmax);
    // Voxel tops round up: starting the grid a hair above a whole number of cell heights keeps
    // ground at such heights (0, 0.5, 1) where it is instead of a cell higher.
    cfg.bmin[1] = (std::floor(cfg.bmin[1] / cfg.ch) - 1.0f + 0.01f) * cfg.ch;
    // Room above the highest ground for agents to stand in.
    cfg.bmax[1] += s.agentHeight;
    // The grid's size as Recast works it out, but measured here before it becomes an int, which
    // surfaces far apart (or far out) would overflow.
    const float across = std::floor((cfg.bmax[0] - cfg.bmin[0]) / cfg.cs + 0.5f);
    const float deep = std::floor((cfg.bmax[2] - cfg.bmin[2]) / cfg.cs + 0.5f);
    const float high = (cfg.bmax[1] - cfg.bmin[1]) / cfg.ch;
    // Width times depth is tested as floats, before any conversion. The height has its own limit
    // because Recast stores span heights in a few bits.
    if (!(across * deep <= static_cast<float>(kMaxGridCells)) ||
        !(high <= static_cast<float>(RC_SPAN_MAX_HEIGHT))) {
        Log::Error("navigation mesh: the walkable area is too large for a cell size of " +
                   std::to_string(cfg.cs));
        return nullptr;
    }
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&log, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch)) {
        Log::Error("navigation mesh: could not create the height field");
        return nullptr;
    }
    // Triangles start as unwalkable, and the marking step changes just those whose slope is gentle
    // enough. Steep ones are still rasterized, so they take up space.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
    rcMarkWalkableTriangles(&log, cfg.walkableSlopeAngle, _vertices.data(), vertexCount,
                            _triangles.data(), triangleCount, areas.data());
    if (!rcRasterizeTriangles(&log, _vertices.data(), vertexCount, _triangles.data(), areas.data(),
                              triangleCount, *solid, cfg.walkableClimb)) {
        Log::Error("navigation mesh: could not rasterize the walkable surfaces");
        return nullptr;
    }
    // This filter must precede the ledge filter: it makes low steps walkable again and would
    // otherwise undo the removal of ledges.
    rcFilterLowHangingWalkableObstacles(&log, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&log, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&log, cfg.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&log, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact)) {
        Log::Error("navigation mesh: could not build the compact height field");
        return nullptr;
    }
    // The compact field replaces the voxels, so their memory can go before the remaining stages.
    solid.reset();

    // Cut before shrinking, so that agents keep their radius away from obstacles too. An obstacle
    // also blocks ground under it that is less than an agent's height below its bottom.
    for (const Obstacle& o : _obstacles) {
        // With an agent 2 high and an obstacle whose bottom is at 3, ground from height 1 upwards
        // is cut, while ground at 0.5 has 2.5 of headroom and stays.
        rcMarkConvexPolyArea(&log, o.footprint.data(), static_cast<int>(o.footprint.size() / 3),
                             o.bottom - s.agentHeight, o.top + cfg.ch, RC_NULL_AREA, *compact);
    }
    // Eroding by the radius lets Detour treat the agent as a point. The distance field must exist
    // before the regions, which grow from it.
    if (!rcErodeWalkableArea(&log, cfg.walkableRadius, *compact) ||
        !rcBuildDistanceField(&log, *compact) ||
        !rcBuildRegions(&log, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        Log::Error("navigation mesh: could not build the walkable regions");
        return nullptr;
    }

    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&log, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        Log::Error("navigation mesh: could not trace the walkable outlines");
        return nullptr;
    }
    RecastPtr<rcPolyMesh> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&log, *contours, cfg.maxVertsPerPoly, *polys)) {
        Log::Error("navigation mesh: could not build the polygons");
        return nullptr;
    }
    // Recast reports success even for an empty mesh, so this case needs its own check and message.
    if (polys->npolys == 0) {
        Log::Error(
            "navigation mesh: no walkable ground is left once obstacles and edges are "
            "kept an agent radius away");
        return nullptr;
    }
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&log, *polys, *compact, cfg.detailSampleDist,
                                          cfg.detailSampleMaxError, *detail)) {
        Log::Error("navigation mesh: could not build the height detail");
        return nullptr;
    }
    // Recast lifts the detail heights by one cell height above the voxel tops; put them back.
    for (int i = 0; i < detail->nverts; ++i) {
        detail->verts[i * 3 + 1] -= cfg.ch;
    }

    for (int i = 0; i < polys->npolys; ++i) {
        // Recast leaves polygon flags at zero; without this step the mesh would load but default
        // queries would find nothing on it.
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these three in world units, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.maxClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The bounding volume tree lets queries find nearby polygons without testing each one in the
    // tile.
    params.buildBvTree = true;

    unsigned char* rawData = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &rawData, &dataSize)) {
        Log::Error("navigation mesh: Detour could not pack the polygons (" +
                   std::to_string(polys->nverts) + " vertices, " + std::to_string(polys->npolys) +
                   " polygons)");
        return nullptr;
    }
    RecastPtr<unsigned char> data(rawData);
    NavMeshPtr mesh(dtAllocNavMesh());
    // The flag makes the mesh free the data itself once it has accepted it. Until then the smart
    // pointer owns the buffer, so a failed init does not leak it; releasing it after success
    // prevents a double free.
    if (!mesh || dtStatusFailed(mesh->init(data.get(), dataSize, DT_TILE_FREE_DATA))) {
        Log::Error("navigation mesh: Detour could not load the packed mesh");
        return nullptr;
    }
    (void)data.release();  // the mesh frees it now
    return mesh;
}

}  // namespace Engine
