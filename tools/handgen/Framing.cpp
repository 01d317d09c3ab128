#include "Framing.h"
#include <algorithm>
#include <vector>

namespace handgen {

Camera videoCamera()
{
    return Camera::lookingAt({0, 2, 80}, {0, 2, 0}, {0, 1, 0}, 1300, VideoWidth, VideoHeight);
}

Camera pictureCamera(const Skeleton& hand, bool back, int width, int height)
{
    std::vector<Vec3> points{hand.wrist + hand.frame * Vec3{2.4, 1, 0}, hand.wrist + hand.frame * Vec3{-2.4, 1, 0}};
    for (const auto& finger : hand.fingers)
        points.insert(points.end(), finger.begin(), finger.end());
    points.insert(points.end(), hand.thumb.begin(), hand.thumb.end());
    // A little of the sleeve shows below the wrist.
    points.push_back(hand.wrist + hand.towardsElbow * 6.5);
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const Vec3& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    constexpr double Margin = 1.3, Distance = 80;
    x0 -= Margin;
    x1 += Margin;
    y0 -= Margin;
    y1 += Margin;
    // The hand fills most of the picture, but a fist is not blown up beyond
    // the scale at which an open hand fits.
    const double fit = std::min(width * 0.86 / (x1 - x0), height * 0.86 / (y1 - y0));
    const double scale = std::min(fit, height / 16.0);
    const Vec3 target{(x0 + x1) / 2, (y0 + y1) / 2 + 0.4, 0};
    // From behind, the camera looks over the signer's shoulder, as the
    // signer sees the hand, so the forearm does not hide it.
    const Vec3 eye = target + (back ? Vec3{0, Distance * 0.34, -Distance * 0.94} : Vec3{0, 0, Distance});
    return Camera::lookingAt(eye, target, {0, 1, 0}, scale * Distance, width, height);
}

} // namespace handgen
