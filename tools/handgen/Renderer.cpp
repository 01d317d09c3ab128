/*
 * Ray-traces a scene of round cones and flat slabs into a picture, with soft key-light shadows and
 * ambient occlusion. The lighting is fixed first, since preparation needs the key direction to
 * list, for each primitive, which others may shade it; preparation also sorts the primitives into
 * screen tiles. One ray through each pixel's centre is then traced against its tile's list, and
 * the result is kept. A last pass compares the part numbers of neighbouring pixels and traces
 * extra rays along edges, reusing the stored shadow terms where they fit.
 */
#include "Renderer.h"
#include "Shading.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace handgen {
namespace {

constexpr double NoHit = std::numeric_limits<double>::infinity();
constexpr int TileSize = 16;

struct Hit {
    double t = NoHit;
    Vec3 normal;
    int prim = -1; // index into Prepared::prims
};

// One primitive, prepared for intersection.
struct Prim {
    bool isSlab = false;
    RoundCone cone;
    // Slab: planes n.p <= d, the first two the faces.
    std::array<Vec3, 6> planeNormal{};
    // With faces at n.p <= d, a slab centred at z = 2 with r = 0.5 and normal +z has offsets 2.5
    // and -1.5.
    std::array<double, 6> planeOffset{};
    Vec3 slabNormal, slabCorners[4];
    double slabR = 0;
    Vec3 boundCentre;
    double boundRadius = 0;
    Material material = Material::Skin;
    int part = 0;
    // Both lists hold indices into Prepared::prims, so that vector must not be reordered once they
    // are filled.
    std::vector<int> shadowCasters; // others that may shade it from the key light
    std::vector<int> occluders;     // others close enough to darken its ambient light
};

struct Prepared {
    std::vector<Prim> prims;
    std::vector<std::vector<int>> tiles; // primitives whose bounds touch each tile
    int tilesX = 0, tilesY = 0;
    double depthCentre = 0;
};

// Entry point of a ray (unit direction) into a round cone; after the
// round-cone intersection in Inigo Quilez's notes.
bool intersectCone(const RoundCone& c, Vec3 ro, Vec3 rd, double& tOut, Vec3& nOut)
{
    const Vec3 ba = c.b - c.a, oa = ro - c.a, ob = ro - c.b;
    const double rr = c.ra - c.rb;
    const double m0 = dot(ba, ba), m1 = dot(ba, oa), m2 = dot(ba, rd), m3 = dot(rd, oa);
    const double m5 = dot(oa, oa), m6 = dot(ob, rd), m7 = dot(ob, ob);
    const double d2 = m0 - rr * rr;
    if (d2 > 1e-12) {
        const double k2 = d2 - m2 * m2;
        const double k1 = d2 * m3 - m1 * m2 + m2 * rr * c.ra;
        const double k0 = d2 * m5 - m1 * m1 + m1 * rr * c.ra * 2.0 - m0 * c.ra * c.ra;
        const double h = k1 * k1 - k0 * k2;
        // Both end spheres lie inside the endless cone that touches them, so a ray that misses the
        // cone misses them too.
        if (h < 0)
            return false;
        if (std::abs(k2) > 1e-12) {
            const double t = (-std::sqrt(h) - k1) / k2;
            const double y = m1 - c.ra * rr + t * m2;
            // y tells where along the axis the hit lies, scaled so that the side runs from 0 to
            // d2; beyond that range the end spheres decide.
            if (y > 0 && y < d2) {
                if (t <= 0)
                    return false;
                tOut = t;
                nOut = normalize((oa + rd * t) * d2 - ba * y);
                return true;
            }
        }
    }
    const double h1 = m3 * m3 - m5 + c.ra * c.ra;
    const double h2 = m6 * m6 - m7 + c.rb * c.rb;
    double best = NoHit;
    // The ray direction has unit length, so the quadratic's leading coefficient is 1. Only the
    // nearer root is tried; a ray that starts inside a sphere gets a negative one and does not hit
    // it.
    if (h1 > 0) {
        const double t = -m3 - std::sqrt(h1);
        if (t > 0) {
            best = t;
            nOut = (oa + rd * t) / c.ra;
        }
    }
    if (h2 > 0) {
        const double t = -m6 - std::sqrt(h2);
        if (t > 0 && t < best) {
            best = t;
            nOut = (ob + rd * t) / c.rb;
        }
    }
    if (best == NoHit)
        return false;
    tOut = best;
    return true;
}

// Clips the ray against six half-spaces: planes it faces push the entry distance up, the others
// pull the exit distance down. The slab is hit if entry stays before exit, and the normal is that
// of the last plane entered. A ray that starts inside counts as a miss, since its tNear is not
// positive.
bool intersectSlab(const Prim& p, Vec3 ro, Vec3 rd, double& tOut, Vec3& nOut)
{
    double tNear = -NoHit, tFar = NoHit;
    Vec3 nNear;
    for (int i = 0; i < 6; ++i) {
        const double denom = dot(p.planeNormal[i], rd);
        const double dist = p.planeOffset[i] - dot(p.planeNormal[i], ro);
        // A ray parallel to a plane never crosses it: it is either outside for good (dist < 0) or
        // not limited by this plane.
        if (std::abs(denom) < 1e-12) {
            if (dist < 0)
                return false;
            continue;
        }
        const double t = dist / denom;
        if (denom < 0) {
            if (t > tNear) {
                tNear = t;
                nNear = p.planeNormal[i];
            }
        } else if (t < tFar) {
            tFar = t;
        }
        if (tNear > tFar)
            return false;
    }
    if (tNear <= 0)
        return false;
    tOut = tNear;
    nOut = nNear;
    return true;
}

bool intersect(const Prim& p, Vec3 ro, Vec3 rd, double& t, Vec3& n)
{
    return p.isSlab ? intersectSlab(p, ro, rd, t, n) : intersectCone(p.cone, ro, rd, t, n);
}

// Works in stages: primitives, then pair lists, then tiles, because the later stages index the
// finished vector. The key must be a unit vector, as distances are projected onto it.
Prepared prepare(const Scene& scene, const Camera& cam, Vec3 key)
{
    Prepared out;
    for (const RoundCone& c : scene.cones) {
        Prim p;
        p.cone = c;
        p.material = c.material;
        p.part = c.part;
        p.boundCentre = (c.a + c.b) * 0.5;
        // Half the axis length plus the larger radius encloses both end spheres: a length of 4
        // with radii 1 and 0.5 gives 3.
        p.boundRadius = length(c.b - c.a) * 0.5 + std::max(c.ra, c.rb);
        out.prims.push_back(p);
    }
    for (const Slab& s : scene.slabs) {
        Prim p;
        p.isSlab = true;
        p.material = s.material;
        p.part = s.part;
        p.slabR = s.r;
        for (int i = 0; i < 4; ++i)
            p.slabCorners[i] = s.corners[i];
        const Vec3 n = normalize(cross(s.corners[1] - s.corners[0], s.corners[3] - s.corners[0]));
        p.slabNormal = n;
        const Vec3 centroid = (s.corners[0] + s.corners[1] + s.corners[2] + s.corners[3]) * 0.25;
        p.planeNormal[0] = n;
        p.planeOffset[0] = dot(n, centroid) + s.r;
        p.planeNormal[1] = -n;
        p.planeOffset[1] = -dot(n, centroid) + s.r;
        double bound = 0;
        for (int i = 0; i < 4; ++i) {
            const Vec3 a = s.corners[i], b = s.corners[(i + 1) % 4];
            Vec3 e = normalize(cross(b - a, n));
            // Turns each side normal away from the centroid, so that n.p <= d holds inside
            // whichever way the corners run.
            if (dot(e, centroid - a) > 0)
                e = -e;
            p.planeNormal[2 + i] = e;
            p.planeOffset[2 + i] = dot(e, a);
            bound = std::max(bound, length(a - centroid));
        }
        p.boundCentre = centroid;
        p.boundRadius = bound + s.r;
        out.prims.push_back(p);
    }

    for (size_t i = 0; i < out.prims.size(); ++i) {
        Prim& p = out.prims[i];
        for (size_t j = 0; j < out.prims.size(); ++j) {
            if (j == i)
                continue;
            const Prim& q = out.prims[j];
            const Vec3 d = q.boundCentre - p.boundCentre;
            const double gap = length(d) - p.boundRadius - q.boundRadius;
            // For a cone the ambient term ends at four radii from the axis, which is at most three
            // beyond its bounding sphere, so this test drops no cone that would count.
            if (gap < 3 * q.boundRadius)
                p.occluders.push_back(int(j));
            // Comes after the occluder list: sleeve and cuff still darken ambient light but cast
            // no key-light shadow.
            if (q.material == Material::Sleeve || q.material == Material::Cuff)
                continue;
            // q can shade p when it lies near the beam from p towards the light.
            const double along = dot(d, key);
            if (along < -(p.boundRadius + q.boundRadius))
                continue;
            const double off = std::sqrt(std::max(0.0, dot(d, d) - along * along));
            // The beam widens by 0.1 per unit of distance. Keep this above Softness in
            // visibility(), whose soft edges widen by 0.07, or distant casters would drop out and
            // cut those edges short.
            if (off < p.boundRadius + q.boundRadius + 0.1 * std::max(0.0, along) + 0.2)
                p.shadowCasters.push_back(int(j));
        }
    }

    double depthSum = 0;
    int skin = 0;
    for (const Prim& p : out.prims)
        if (p.material == Material::Skin) {
            depthSum += dot(p.boundCentre - cam.eye, cam.forward);
            ++skin;
        }
    // Mean depth of the skin primitives, each counting once whatever its size; shadeRay() measures
    // depth offsets from it.
    out.depthCentre = skin ? depthSum / skin : 0;

    // Rounds up, so that a partial tile at the border still gets a list: a width of 100 gives 115
    // / 16 = 7 tiles.
    out.tilesX = (cam.width + TileSize - 1) / TileSize;
    out.tilesY = (cam.height + TileSize - 1) / TileSize;
    out.tiles.assign(size_t(out.tilesX) * size_t(out.tilesY), {});
    for (int i = 0; i < int(out.prims.size()); ++i) {
        const Prim& p = out.prims[size_t(i)];
        // A cone lies within the hull of its end spheres; bound each.
        double x0 = NoHit, y0 = NoHit, x1 = -NoHit, y1 = -NoHit;
        bool inFront = true;
        std::vector<std::pair<Vec3, double>> spheres;
        if (p.isSlab)
            spheres.emplace_back(p.boundCentre, p.boundRadius);
        else
            spheres = {{p.cone.a, p.cone.ra}, {p.cone.b, p.cone.rb}};
        for (const auto& [centre, radius] : spheres)
            for (int k = 0; k < 8 && inFront; ++k) {
                const Vec3 corner = centre + Vec3{(k & 1) ? radius : -radius, (k & 2) ? radius : -radius,
                                                  (k & 4) ? radius : -radius};
                double x, y, depth;
                if (!cam.project(corner, x, y, depth)) {
                    // One corner that cannot be projected makes the bounds useless, so the
                    // primitive goes into every tile instead.
                    inFront = false;
                    break;
                }
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        int tx0 = 0, ty0 = 0, tx1 = out.tilesX - 1, ty1 = out.tilesY - 1;
        if (inFront) {
            // Adds a margin of two pixels and clamps to the picture. Bounds from 35 to 70 give
            // tiles floor(33 / 16) = 2 to floor(72 / 16) = 4; a primitive wholly outside gets an
            // empty range.
            tx0 = std::max(0, int(std::floor((x0 - 2) / TileSize)));
            ty0 = std::max(0, int(std::floor((y0 - 2) / TileSize)));
            tx1 = std::min(out.tilesX - 1, int(std::floor((x1 + 2) / TileSize)));
            ty1 = std::min(out.tilesY - 1, int(std::floor((y1 + 2) / TileSize)));
        }
        // A cone seen from the eye covers no more than the 2D round cone of
        // its projected end spheres (a little enlarged for the narrow view's
        // off-axis stretch); long cones like the forearm skip most tiles.
        double ax = 0, ay = 0, bx = 0, by = 0, qa = 0, qb = 0;
        bool narrow = false;
        if (inFront && !p.isSlab) {
            double da, db;
            cam.project(p.cone.a, ax, ay, da);
            cam.project(p.cone.b, bx, by, db);
            if (da > p.cone.ra && db > p.cone.rb) {
                // With focalPixels 1000, ra 1 and da 51 this is 1000 / 50 * 1.1 + 2 = 24 pixels.
                qa = cam.focalPixels * p.cone.ra / (da - p.cone.ra) * 1.1 + 2;
                qb = cam.focalPixels * p.cone.rb / (db - p.cone.rb) * 1.1 + 2;
                narrow = true;
            }
        }
        for (int ty = ty0; ty <= ty1; ++ty)
            for (int tx = tx0; tx <= tx1; ++tx) {
                if (narrow) {
                    const double cx = (tx + 0.5) * TileSize, cy = (ty + 0.5) * TileSize;
                    const double ex = bx - ax, ey = by - ay, len2 = ex * ex + ey * ey;
                    const double s = len2 > 1e-9 ? std::clamp(((cx - ax) * ex + (cy - ay) * ey) / len2, 0.0, 1.0) : 0.0;
                    const double dx = ax + ex * s - cx, dy = ay + ey * s - cy;
                    // 0.7072 of the tile size is just over half its diagonal, so a tile is skipped
                    // only when no point of it lies within the larger radius of the axis.
                    const double reach = std::max(qa, qb) + TileSize * 0.7072;
                    if (dx * dx + dy * dy > reach * reach)
                        continue;
                }
                out.tiles[size_t(ty) * size_t(out.tilesX) + size_t(tx)].push_back(i);
            }
    }
    return out;
}

// Keeps the nearest hit among the candidates. t holds a value only after a hit, hence the order of
// the two conditions; at equal distances the earlier candidate stays.
Hit trace(const Prepared& prep, const std::vector<int>& candidates, Vec3 ro, Vec3 rd)
{
    Hit hit;
    for (int i : candidates) {
        double t;
        Vec3 n;
        if (intersect(prep.prims[size_t(i)], ro, rd, t, n) && t < hit.t) {
            hit.t = t;
            hit.normal = n;
            hit.prim = i;
        }
    }
    return hit;
}

// Closest approach of the ray ro + t rd (t >= 0, rd unit) to the segment a-b:
// returns the distance, the ray parameter and the segment parameter there.
void closestRaySegment(Vec3 ro, Vec3 rd, Vec3 a, Vec3 b, double& dist, double& t, double& s)
{
    const Vec3 ab = b - a, ao = ro - a;
    const double aa = dot(ab, ab), ad = dot(ab, rd), aoab = dot(ao, ab), aord = dot(ao, rd);
    const double denom = aa - ad * ad;
    s = denom > 1e-12 ? (aoab - ad * aord) / denom : 0;
    s = std::clamp(aa > 1e-12 ? s : 0.0, 0.0, 1.0);
    t = std::max(0.0, dot(a + ab * s - ro, rd));
    // Re-project the segment parameter for the clamped ray parameter.
    if (aa > 1e-12)
        s = std::clamp(dot(ro + rd * t - a, ab) / aa, 0.0, 1.0);
    dist = length(ro + rd * t - (a + ab * s));
}

// Light reaching p from the direction l: 1 in full light, 0 in full shadow,
// with a soft edge for a light of a few degrees.
double visibility(const Prepared& prep, int self, Vec3 p, Vec3 n, Vec3 l)
{
    constexpr double Softness = 0.07;
    const Vec3 ro = p + n * 0.02;
    double vis = 1;
    for (int i : prep.prims[size_t(self)].shadowCasters) {
        const Prim& q = prep.prims[size_t(i)];
        // Quick rejection by the bounding sphere.
        const Vec3 oc = q.boundCentre - ro;
        const double along = dot(oc, l);
        if (along < -q.boundRadius)
            continue;
        const double off2 = dot(oc, oc) - along * along;
        const double reach = q.boundRadius + Softness * std::max(along, 0.0) + 0.1;
        if (along > 0 && off2 > reach * reach)
            continue;
        if (q.isSlab) {
            double t;
            Vec3 hn;
            if (intersectSlab(q, ro, l, t, hn))
                return 0;
            continue;
        }
        double dist, t, s;
        closestRaySegment(ro, l, q.cone.a, q.cone.b, dist, t, s);
        // A closest point at or just after the start belongs to a caster beside or behind the
        // surface, and dividing by so small a t would blow up the ratio below.
        if (t < 0.05)
            continue;
        const double r = q.cone.ra + (q.cone.rb - q.cone.ra) * s;
        // Clearance over distance acts roughly as an angle: dist 1.2, r 1 and t 10 give 0.02,
        // within the soft edge of 0.07 either way. Taking the minimum lets the darkest cone
        // decide, so overlapping shadows do not add up.
        vis = std::min(vis, smoothstep(-Softness, Softness, (dist - r) / t));
        if (vis <= 0)
            return 0;
    }
    return vis;
}

// Ambient light left at p by the nearby parts: each primitive occludes like
// the sphere at its closest point.
double ambientOcclusion(const Prepared& prep, int self, Vec3 p, Vec3 n)
{
    double ao = 1;
    for (int i : prep.prims[size_t(self)].occluders) {
        const Prim& q = prep.prims[size_t(i)];
        const Vec3 toBound = q.boundCentre - p;
        const double reach = q.boundRadius + 4 * (q.isSlab ? q.slabR * 1.6 : std::max(q.cone.ra, q.cone.rb));
        if (dot(toBound, toBound) > reach * reach)
            continue;
        Vec3 c;
        double r;
        if (q.isSlab) {
            // Closest point of the slab's middle plane, kept inside its quad.
            Vec3 proj = p - q.slabNormal * dot(p - q.slabCorners[0], q.slabNormal);
            for (int e = 0; e < 4; ++e) {
                const double out = dot(q.planeNormal[2 + e], proj) - q.planeOffset[2 + e];
                if (out > 0)
                    proj = proj - q.planeNormal[2 + e] * out;
            }
            c = proj;
            r = q.slabR * 1.6;
        } else {
            const Vec3 ab = q.cone.b - q.cone.a;
            const double aa = dot(ab, ab);
            const double s = aa > 1e-12 ? std::clamp(dot(p - q.cone.a, ab) / aa, 0.0, 1.0) : 0.0;
            c = q.cone.a + ab * s;
            r = q.cone.ra + (q.cone.rb - q.cone.ra) * s;
        }
        const Vec3 d = c - p;
        const double l2 = dot(d, d);
        // Beyond four radii the factor below could take off at most 0.8 / 16, or 5 percent, so the
        // cut-off leaves only a small step.
        if (l2 > 16 * r * r)
            continue;
        const double l = std::sqrt(l2);
        const double facing = dot(n, d) / l;
        if (facing <= 0)
            continue;
        // Falls with the square of the distance: facing 1 at two radii gives occ 0.25 and a factor
        // of 0.8. The factors multiply, and none is below 0.2.
        const double occ = facing * std::min(1.0, r * r / l2);
        ao *= 1 - 0.8 * occ;
    }
    return ao;
}

struct Sample {
    LinearRgb colour;
    int part = -1; // -1 background
    int prim = -1;
    double keyVisibility = 1, ambient = 1;
};

// Samples nearby whose shadow and ambient terms may be blended, with weights.
struct Nearby {
    // Pointers into the caller's samples, which must outlive this. Callers may add no more than
    // four, with weights that sum to 1, because the blend does not normalise them.
    const Sample* samples[4] = {};
    double weights[4] = {};
    int count = 0;
    void add(const Sample* s, double w)
    {
        samples[count] = s;
        weights[count] = w;
        ++count;
    }
};

// Shades the ray through (x, y). When every nearby sample hit the same
// primitive, their shadow and ambient terms are blended instead of being
// computed: they change slowly across a pixel, and they are the costly part.
Sample shadeRay(const Prepared& prep, const Camera& cam, const Lighting& light, const std::vector<int>& candidates,
                double x, double y, const Nearby& nearby = {})
{
    const Vec3 rd = cam.ray(x, y);
    const Hit hit = trace(prep, candidates, cam.eye, rd);
    if (hit.prim < 0)
        return {backgroundLinear(), -1, -1};
    const Prim& prim = prep.prims[size_t(hit.prim)];
    const Vec3 p = cam.eye + rd * hit.t;
    Vec3 n = hit.normal;
    // Makes the normal face the viewer: the shadow ray starts off the surface along it, and the
    // ambient term counts only what lies on its side.
    if (dot(n, rd) > 0)
        n = -n;
    SurfacePoint sp;
    sp.normal = n;
    sp.view = -rd;
    sp.material = prim.material;
    bool blend = nearby.count > 0;
    // One sample on another primitive, or on the background with prim -1, is enough to force the
    // full computation.
    for (int i = 0; i < nearby.count; ++i)
        blend = blend && nearby.samples[i]->prim == hit.prim;
    if (blend) {
        sp.keyVisibility = sp.ambient = 0;
        for (int i = 0; i < nearby.count; ++i) {
            sp.keyVisibility += nearby.samples[i]->keyVisibility * nearby.weights[i];
            sp.ambient += nearby.samples[i]->ambient * nearby.weights[i];
        }
    } else {
        sp.keyVisibility = visibility(prep, hit.prim, p, n, light.key);
        sp.ambient = ambientOcclusion(prep, hit.prim, p, n);
    }
    sp.depthOffset = dot(p - cam.eye, cam.forward) - prep.depthCentre;
    return {shade(sp, light), prim.part, hit.prim, sp.keyVisibility, sp.ambient};
}

} // namespace

Image render(const Scene& scene, const Camera& cam, const RenderOptions& options)
{
    const Lighting light = Lighting::forCamera(cam);
    const Prepared prep = prepare(scene, cam, light.key);
    const int w = cam.width, h = cam.height;
    // Sized once and never grown, because Nearby keeps pointers into it.
    std::vector<Sample> centre(size_t(w) * size_t(h));
    auto tileOf = [&](int x, int y) -> const std::vector<int>& {
        return prep.tiles[size_t(y / TileSize) * size_t(prep.tilesX) + size_t(x / TileSize)];
    };
    auto sampleAt = [&](int x, int y) -> Sample& { return centre[size_t(y) * size_t(w) + size_t(x)]; };
    // Pixels with even coordinates first; the others blend their shadow and
    // ambient terms from those around them where all hit the same primitive.
    for (int pass = 0; pass < 2; ++pass)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool even = x % 2 == 0 && y % 2 == 0;
                if (even != (pass == 0))
                    continue;
                const auto& cand = tileOf(x, y);
                if (cand.empty()) {
                    sampleAt(x, y) = Sample{backgroundLinear(), -1, -1};
                    continue;
                }
                Nearby nearby;
                if (!even) {
                    // An odd coordinate lies midway between two even ones: x = 5 gives x0 = 4 and
                    // x1 = 6, weighing 0.5 each, while an even one gives x0 = x1. Where x1 or y1
                    // falls outside the picture, nothing is added and the terms are computed in
                    // full.
                    const int x0 = x - x % 2, y0 = y - y % 2, x1 = x0 + 2 * (x % 2), y1 = y0 + 2 * (y % 2);
                    if (x1 < w && y1 < h) {
                        const double wx = x % 2 ? 0.5 : 1.0, wy = y % 2 ? 0.5 : 1.0;
                        nearby.add(&sampleAt(x0, y0), wx * wy);
                        if (x1 != x0)
                            nearby.add(&sampleAt(x1, y0), wx * wy);
                        if (y1 != y0)
                            nearby.add(&sampleAt(x0, y1), wx * wy);
                        if (x1 != x0 && y1 != y0)
                            nearby.add(&sampleAt(x1, y1), wx * wy);
                    }
                }
                sampleAt(x, y) = shadeRay(prep, cam, light, cand, x + 0.5, y + 0.5, nearby);
            }

    std::vector<int> parts(size_t(w) * size_t(h));
    for (size_t i = 0; i < parts.size(); ++i)
        parts[i] = centre[i].part;
    auto partAt = [&](int x, int y) { return parts[size_t(y) * size_t(w) + size_t(x)]; };

    Image out(w, h);
    // 1 turns edge smoothing off, 2 takes four rotated samples, and larger values take an n by n
    // grid; anything lower counts as 1.
    const int n = std::max(1, options.edgeSamples);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Sample& c = centre[size_t(y) * size_t(w) + size_t(x)];
            // Parts are compared, not primitives, so seams between primitives that share a part
            // number get no extra rays.
            const int part = c.part;
            // A pixel whose neighbour shows another part straddles an edge.
            const bool edge = (x > 0 && partAt(x - 1, y) != part) || (x + 1 < w && partAt(x + 1, y) != part) ||
                              (y > 0 && partAt(x, y - 1) != part) || (y + 1 < h && partAt(x, y + 1) != part);
            LinearRgb colour = c.colour;
            if (edge && n > 1) {
                const auto& cand = tileOf(x, y);
                Nearby here;
                // Rays that hit the centre's primitive take over its shadow and ambient terms;
                // those that hit another compute their own.
                here.add(&c, 1.0);
                LinearRgb sum;
                if (n == 2) {
                    // Rotated grid: four samples that differ in both x and y.
                    static constexpr double Offsets[4][2] = {{0.375, 0.125}, {0.875, 0.375}, {0.625, 0.875}, {0.125, 0.625}};
                    for (const auto& o : Offsets)
                        sum = sum + shadeRay(prep, cam, light, cand, x + o[0], y + o[1], here).colour;
                } else {
                    for (int sy = 0; sy < n; ++sy)
                        for (int sx = 0; sx < n; ++sx)
                            sum = sum + shadeRay(prep, cam, light, cand, x + (sx + 0.5) / n, y + (sy + 0.5) / n, here).colour;
                }
                // Averages in linear light, before the conversion to sRGB; averaging converted
                // values would make the edges too dark.
                colour = sum * (n == 2 ? 0.25 : 1.0 / (n * n));
            }
            // Plain background is written as the constant, without conversion, so it stays one
            // exact colour.
            out.at(x, y) = c.part < 0 && !edge ? Background : toSrgb(colour);
        }
    return out;
}

} // namespace handgen
