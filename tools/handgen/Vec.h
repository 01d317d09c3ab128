#pragma once
#include <cmath>

namespace handgen {

struct Vec3 {
    double x = 0, y = 0, z = 0;
    friend bool operator==(Vec3, Vec3) = default;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
inline Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vec3 operator*(double s, Vec3 a) { return a * s; }
inline Vec3 operator/(Vec3 a, double s) { return {a.x / s, a.y / s, a.z / s}; }
inline Vec3& operator+=(Vec3& a, Vec3 b) { a = a + b; return a; }
inline Vec3 mul(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(Vec3 a) { return std::sqrt(dot(a, a)); }
inline Vec3 normalize(Vec3 a)
{
    const double l = length(a);
    return l > 0 ? a / l : Vec3{0, 0, 0};
}
inline Vec3 lerp(Vec3 a, Vec3 b, double t) { return a + (b - a) * t; }

// A rotation or a frame: the columns are the images of the x, y and z axes.
struct Mat3 {
    Vec3 cx{1, 0, 0}, cy{0, 1, 0}, cz{0, 0, 1};

    Vec3 operator*(Vec3 v) const { return cx * v.x + cy * v.y + cz * v.z; }
    Mat3 operator*(const Mat3& m) const { return {(*this) * m.cx, (*this) * m.cy, (*this) * m.cz}; }
    Mat3 transposed() const
    {
        return {{cx.x, cy.x, cz.x}, {cx.y, cy.y, cz.y}, {cx.z, cy.z, cz.z}};
    }
};

constexpr double Pi = 3.14159265358979323846;
inline double radians(double degrees) { return degrees * Pi / 180.0; }

// Rotation by an angle (radians) about a unit axis, right-handed.
inline Mat3 rotation(Vec3 axis, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
    const Vec3 a = normalize(axis);
    return {{t * a.x * a.x + c, t * a.x * a.y + s * a.z, t * a.x * a.z - s * a.y},
            {t * a.x * a.y - s * a.z, t * a.y * a.y + c, t * a.y * a.z + s * a.x},
            {t * a.x * a.z + s * a.y, t * a.y * a.z - s * a.x, t * a.z * a.z + c}};
}
inline Mat3 rotX(double a) { return rotation({1, 0, 0}, a); }
inline Mat3 rotY(double a) { return rotation({0, 1, 0}, a); }
inline Mat3 rotZ(double a) { return rotation({0, 0, 1}, a); }

// A unit quaternion: a rotation that interpolates along the shortest way.
struct Quat {
    double w = 1, x = 0, y = 0, z = 0;
    friend bool operator==(const Quat&, const Quat&) = default;

    static Quat about(Vec3 axis, double angle)
    {
        const Vec3 a = normalize(axis) * std::sin(angle / 2);
        return {std::cos(angle / 2), a.x, a.y, a.z};
    }
    Quat operator*(const Quat& q) const
    {
        return {w * q.w - x * q.x - y * q.y - z * q.z, w * q.x + x * q.w + y * q.z - z * q.y,
                w * q.y - x * q.z + y * q.w + z * q.x, w * q.z + x * q.y - y * q.x + z * q.w};
    }
    Mat3 matrix() const
    {
        return {{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)},
                {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)},
                {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)}};
    }
};

// From a to b at t (0 to 1), at an even angular speed the short way round.
inline Quat slerp(Quat a, Quat b, double t)
{
    double d = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    if (d < 0) {
        b = {-b.w, -b.x, -b.y, -b.z};
        d = -d;
    }
    double ka = 1 - t, kb = t;
    if (d < 0.9995) {
        const double angle = std::acos(d), s = std::sin(angle);
        ka = std::sin((1 - t) * angle) / s;
        kb = std::sin(t * angle) / s;
    }
    Quat q{ka * a.w + kb * b.w, ka * a.x + kb * b.x, ka * a.y + kb * b.y, ka * a.z + kb * b.z};
    const double n = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
    return {q.w / n, q.x / n, q.y / n, q.z / n};
}

// The angle of the turn from one orientation to another, degrees.
inline double angleBetween(const Quat& a, const Quat& b)
{
    const double d = std::abs(a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z);
    return 2 * std::acos(d < 1 ? d : 1) * 180 / Pi;
}

inline double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// From 0 to 1 as t goes from 0 to 1, starting and arriving at rest; 0 before
// and 1 after.
inline double ease(double t)
{
    t = clamp01(t);
    return t * t * (3 - 2 * t);
}
// From 0 to 1 as t goes from 0 to 1, speeding up evenly over the first
// share `ramp` of the time, gliding at one speed and slowing evenly over the
// last: the same start and arrival at rest as ease, with a top speed of
// 1 / (1 - ramp) times the average instead of 1.5, so that a long move
// never whips.
inline double glide(double t, double ramp)
{
    t = clamp01(t);
    const double Ramp = ramp, Top = 1 / (1 - Ramp);
    if (t < Ramp)
        return 0.5 * Top * t * t / Ramp;
    if (t > 1 - Ramp)
        return 1 - 0.5 * Top * (1 - t) * (1 - t) / Ramp;
    return Top * (t - 0.5 * Ramp);
}
// The same ease as x goes from e0 to e1.
inline double smoothstep(double e0, double e1, double x) { return ease((x - e0) / (e1 - e0)); }

} // namespace handgen
