#include "Shading.h"
#include <algorithm>
#include <cmath>

namespace handgen {
namespace {

LinearRgb albedo(Material m)
{
    auto lin = [](int r, int g, int b) { return LinearRgb{srgbToLinear(uint8_t(r)), srgbToLinear(uint8_t(g)), srgbToLinear(uint8_t(b))}; };
    switch (m) {
    case Material::Skin: return lin(238, 190, 160);
    case Material::Nail: return lin(246, 214, 206);
    case Material::Sleeve: return lin(46, 150, 64);
    case Material::Cuff: return lin(30, 112, 46);
    }
    return {};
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
    const LinearRgb base = albedo(p.material);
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
    const double spec = std::pow(std::max(0.0, dot(n, h)), skin ? 28.0 : 12.0) * p.keyVisibility;
    const double specAmount = p.material == Material::Nail ? 0.35 : (skin ? 0.10 : 0.05);
    colour = colour + LinearRgb{1, 1, 1} * (spec * specAmount);

    // Contours darken, so that a finger in front of the palm stands out.
    const double facing = std::max(0.0, dot(n, p.view));
    colour = colour * (0.38 + 0.62 * smoothstep(0.0, 0.42, facing));

    // Farther parts are a little darker.
    colour = colour * std::clamp(1.0 - 0.022 * p.depthOffset, 0.72, 1.12);
    return colour;
}

LinearRgb backgroundLinear()
{
    return {srgbToLinear(Background.r), srgbToLinear(Background.g), srgbToLinear(Background.b)};
}

double srgbToLinear(uint8_t v)
{
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Rgb toSrgb(LinearRgb c)
{
    auto enc = [](double v) {
        v = std::clamp(v, 0.0, 1.0);
        const double s = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
        return uint8_t(std::lround(s * 255.0));
    };
    return {enc(c.r), enc(c.g), enc(c.b)};
}

} // namespace handgen
