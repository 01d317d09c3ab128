#pragma once
#include "Camera.h"
#include "Image.h"
#include "Scene.h"

namespace handgen {

struct LinearRgb {
    double r = 0, g = 0, b = 0;
};
inline LinearRgb operator+(LinearRgb a, LinearRgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline LinearRgb operator*(LinearRgb a, double s) { return {a.r * s, a.g * s, a.b * s}; }
inline LinearRgb operator*(LinearRgb a, LinearRgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

// Lights fixed to the camera, so that every view is lit alike: a key light
// from the upper left in front, a weaker fill from the right, and sky light.
struct Lighting {
    Vec3 key, fill, up;
    static Lighting forCamera(const Camera& cam);
};

struct SurfacePoint {
    Vec3 normal, view; // unit; the view direction points back to the eye
    Material material = Material::Skin;
    double keyVisibility = 1; // 0 in the shadow of the key light
    double ambient = 1;       // 0 fully occluded
    double depthOffset = 0;   // distance behind the middle of the hand, cm
};

LinearRgb shade(const SurfacePoint& p, const Lighting& light);
LinearRgb backgroundLinear();
double srgbToLinear(uint8_t v);
Rgb toSrgb(LinearRgb c);

} // namespace handgen
