#include "Hand.h"

namespace handgen {
namespace {

struct FingerShape {
    Vec3 knuckle;                   // hand coordinates, cm
    std::array<double, 3> lengths;  // proximal, middle, distal
    std::array<double, 4> radii;    // at knuckle, the two joints and the tip
};

const std::array<FingerShape, 4> Fingers{{
    {{2.65, 9.0, 0.0}, {4.3, 2.5, 2.2}, {0.95, 0.86, 0.78, 0.70}},
    {{0.85, 9.3, 0.0}, {4.7, 2.9, 2.3}, {0.98, 0.88, 0.80, 0.72}},
    {{-0.90, 9.0, 0.0}, {4.4, 2.8, 2.2}, {0.92, 0.84, 0.76, 0.68}},
    {{-2.55, 8.3, 0.0}, {3.5, 2.1, 2.0}, {0.82, 0.74, 0.68, 0.62}},
}};

const Vec3 ThumbBase{2.0, 1.7, 0.5};
const std::array<double, 3> ThumbLengths{4.6, 3.2, 2.7};
const std::array<double, 4> ThumbRadii{1.5, 1.04, 0.92, 0.80};

// Palm: a slab of half-thickness PalmRadius over this quad (hand coordinates).
const std::array<Vec3, 4> PalmQuad{{{2.3, 0.8, 0}, {3.45, 8.9, 0}, {-3.25, 8.2, 0}, {-2.45, 0.8, 0}}};
constexpr double PalmRadius = 1.25;


} // namespace

Skeleton pose(const HandPose& p)
{
    Skeleton s;
    s.frame = p.orientation.matrix();
    s.wrist = p.wrist;
    s.towardsElbow = normalize(p.towardsElbow);
    auto world = [&](Vec3 local) { return p.wrist + s.frame * local; };

    for (size_t f = 0; f < 4; ++f) {
        const FingerShape& shape = Fingers[f];
        const FingerPose& fp = p.fingers[f];
        Mat3 m = s.frame * rotZ(radians(-fp.spread)) * rotY(radians(fp.twist));
        Vec3 at = world(shape.knuckle + Vec3{0, 0, fp.lift});
        s.fingers[f][0] = at;
        const double bends[3] = {fp.mcp, fp.pip, fp.dip};
        for (size_t j = 0; j < 3; ++j) {
            m = m * rotX(radians(bends[j]));
            const double len = shape.lengths[j] - (j == 2 ? shape.radii[3] : 0.0);
            at = at + m.cy * len;
            s.fingers[f][j + 1] = at;
        }
        s.fingerRadii[f] = shape.radii;
        s.fingerTipFrames[f] = m;
    }

    const ThumbPose& t = p.thumb;
    // At rest the thumb runs along the hand's y axis with its pad towards -x,
    // so that bending turns it about the hand's z axis.
    Mat3 m = s.frame * rotZ(radians(-t.yaw)) * rotX(radians(t.lift)) * rotY(radians(t.roll));
    Vec3 at = world(ThumbBase);
    s.thumb[0] = at;
    const double bends[3] = {0, t.mcp, t.ip};
    for (size_t j = 0; j < 3; ++j) {
        m = m * rotZ(radians(bends[j]));
        const double len = ThumbLengths[j] - (j == 2 ? ThumbRadii[3] : 0.0);
        at = at + m.cy * len;
        s.thumb[j + 1] = at;
    }
    s.thumbRadii = ThumbRadii;
    return s;
}

Scene handScene(const Skeleton& s)
{
    Scene scene;
    auto cone = [&](Vec3 a, Vec3 b, double ra, double rb, int part, Material m = Material::Skin) {
        scene.cones.push_back({a, b, ra, rb, m, part});
    };
    auto world = [&](Vec3 local) { return s.wrist + s.frame * local; };

    // Palm: slab, rims and the pads at its edges.
    Slab palm;
    for (int i = 0; i < 4; ++i)
        palm.corners[i] = world(PalmQuad[size_t(i)]);
    palm.r = PalmRadius;
    palm.part = PalmPart;
    scene.slabs.push_back(palm);
    for (int i = 0; i < 4; ++i)
        cone(palm.corners[i], palm.corners[(i + 1) % 4], PalmRadius, PalmRadius, PalmPart);
    // The pad below the little finger and the heel of the hand.
    cone(world({-2.5, 1.6, 0.25}), world({-3.05, 7.0, 0.15}), 1.5, 1.3, PalmPart);
    cone(world({-1.5, 1.3, 0.3}), world({1.4, 1.3, 0.3}), 1.45, 1.45, PalmPart);

    for (size_t f = 0; f < 4; ++f) {
        const auto& j = s.fingers[f];
        const auto& r = s.fingerRadii[f];
        const int part = IndexPart + int(f);
        for (size_t k = 0; k < 3; ++k)
            cone(j[k], j[k + 1], r[k], r[k + 1], part);
        // The nail, on the back of the last segment.
        const Mat3& m = s.fingerTipFrames[f];
        const Vec3 dorsal = -m.cz;
        cone(j[2] + m.cy * 0.9 + dorsal * (r[2] - 0.38), j[3] + dorsal * (r[3] - 0.33), 0.46, 0.40, part,
             Material::Nail);
    }

    const auto& t = s.thumb;
    const auto& tr = s.thumbRadii;
    for (size_t k = 0; k < 3; ++k)
        cone(t[k], t[k + 1], tr[k], tr[k + 1], ThumbPart);
    // The muscle at the thumb's base, and the web towards the index finger.
    cone(world({1.2, 1.6, 0.55}), (t[0] + t[1]) * 0.5 + s.frame.cz * 0.1, 1.3, 1.15, ThumbPart);
    cone(t[1], world({2.3, 6.2, 0.0}), 0.8, 0.9, ThumbPart);

    // Wrist and forearm: two cones side by side make it flatter than wide.
    const Vec3 side = s.frame.cx;
    const Vec3 elbow = s.wrist + s.towardsElbow * 40.0;
    // It stays inside the sleeve all the way to the elbow.
    cone(world({1.2, 0.4, 0}), elbow + side * 1.0, 1.9, 2.2, ArmPart);
    cone(world({-1.2, 0.4, 0}), elbow - side * 1.0, 1.9, 2.2, ArmPart);

    // Sleeve with a darker cuff, from 4.5 cm below the wrist.
    const Vec3 cuff = s.wrist + s.towardsElbow * 4.5;
    const Vec3 cuffEnd = s.wrist + s.towardsElbow * 5.7;
    cone(cuff, cuffEnd, 3.25, 3.3, SleevePart, Material::Cuff);
    cone(cuffEnd, elbow, 3.2, 3.9, SleevePart, Material::Sleeve);
    // The upper arm, down and back to the shoulder, so that a forearm that
    // points away from the reader never ends in sight.
    cone(elbow, elbow + Vec3{0, -30, -8}, 3.9, 4.3, SleevePart, Material::Sleeve);
    return scene;
}

} // namespace handgen
