#include "Shading.h"
#include <algorithm>
#include <array>
#include <cmath>

namespace handgen {
namespace {

// The sRGB curve, from a coded value (0 to 1) to linear light.
double decodeSrgb(double s) { return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4); }

LinearRgb linear(Rgb c) { return {srgbToLinear(c.r), srgbToLinear(c.g), srgbToLinear(c.b)}; }

const LinearRgb& albedo(Material m)
{
    static const LinearRgb skin = linear({238, 190, 160}), nail = linear({246, 214, 206}),
                           sleeve = linear({46, 150, 64}), cuff = linear({30, 112, 46});
    switch (m) {
    case Material::Nail: return nail;
    case Material::Sleeve: return sleeve;
    case Material::Cuff: return cuff;
    case Material::Skin: break;
    }
    return skin;
}

// Linear values at which the 8-bit sRGB code steps up: code k covers the
// values from bound[k - 1] to bound[k].
const std::array<double, 255>& srgbBounds()
{
    static const std::array<double, 255> bounds = [] {
        std::array<double, 255> b{};
        for (int k = 0; k < 255; ++k)
            b[size_t(k)] = decodeSrgb((k + 0.5) / 255.0);
        return b;
    }();
    return bounds;
}

} // namespace

Lighting Lighting::forCamera(const Camera& cam)
{
    Lighting l;
    const Vec3 back = -cam.forward;
    l.key = normalize(cam.right * -0.55 + cam.up * 0.65 + back * 0.55);
    l.fill = normalize(cam.right * 0.8 + cam.up * -0.1 + back * 0.6);
    l.up = cam.up;
    return l;
}

LinearRgb shade(const SurfacePoint& p, const Lighting& light)
{
    const Vec3 n = p.normal;
    const LinearRgb& base = albedo(p.material);
    const bool skin = p.material == Material::Skin || p.material == Material::Nail;

    // Wrapped diffuse, so that the terminator of the skin is soft.
    const double wrap = skin ? 0.25 : 0.1;
    const double keyDiffuse = std::max(0.0, (dot(n, light.key) + wrap) / (1 + wrap)) * p.keyVisibility;
    const double fillDiffuse = std::max(0.0, dot(n, light.fill));
    const double sky = 0.55 + 0.45 * dot(n, light.up);

    // Light that scatters under the skin makes its shadows warm.
    const LinearRgb shadowTint = skin ? LinearRgb{1.0, 0.72, 0.62} : LinearRgb{0.9, 1.0, 0.95};
    LinearRgb colour = base * (1.05 * keyDiffuse) + base * shadowTint * (0.28 * fillDiffuse + 0.32 * sky * p.ambient);

    const Vec3 h = normalize(light.key + p.view);
    const double nh = std::max(0.0, dot(n, h));
    const double nh4 = nh * nh * nh * nh, nh8 = nh4 * nh4;
    const double highlight = (skin ? nh8 * nh8 * nh8 * nh4 : nh8 * nh4) * p.keyVisibility;
    const double highlightAmount = p.material == Material::Nail ? 0.35 : (skin ? 0.10 : 0.05);
    colour = colour + LinearRgb{1, 1, 1} * (highlight * highlightAmount);

    // Contours darken, so that a finger in front of the palm stands out.
    const double facing = std::max(0.0, dot(n, p.view));
    colour = colour * (0.38 + 0.62 * smoothstep(0.0, 0.42, facing));

    // Farther parts are a little darker.
    colour = colour * std::clamp(1.0 - 0.022 * p.depthOffset, 0.72, 1.12);
    return colour;
}

LinearRgb backgroundLinear()
{
    static const LinearRgb background = linear(Background);
    return background;
}

double srgbToLinear(uint8_t v) { return decodeSrgb(v / 255.0); }

Rgb toSrgb(LinearRgb c)
{
    const auto& bounds = srgbBounds();
    auto enc = [&](double v) { return uint8_t(std::upper_bound(bounds.begin(), bounds.end(), v) - bounds.begin()); };
    return {enc(c.r), enc(c.g), enc(c.b)};
}

} // namespace handgen
