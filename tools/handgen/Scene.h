#pragma once
#include "Vec.h"
#include <vector>

namespace handgen {

enum class Material { Skin, Nail, Sleeve, Cuff };

// A cone with spheres of radius ra and rb around its two ends (a capsule when
// the radii are equal, a sphere when the ends coincide).
struct RoundCone {
    Vec3 a, b;
    double ra = 1, rb = 1;
    Material material = Material::Skin;
    int part = 0; // pieces of one part (a finger) meet without a visible edge
};

// A flat convex quadrilateral swept by a sphere of radius r, as a slab of
// thickness 2r over the quad; the rounded rims are separate round cones.
struct Slab {
    Vec3 corners[4];
    double r = 1;
    Material material = Material::Skin;
    int part = 0;
};

struct Scene {
    std::vector<RoundCone> cones;
    std::vector<Slab> slabs;
};

} // namespace handgen
