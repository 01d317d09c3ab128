#include "Framing.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace handgen {

namespace {

// From the hand towards the video's camera.
Vec3 towardsVideoEye() { return {std::sin(radians(VideoTurnDegrees)), 0, std::cos(radians(VideoTurnDegrees))}; }

} // namespace

Camera videoCamera()
{
    // Turned towards the thumb's side of the hand, so that a thumb lying
    // along the fist or across it is seen from its edge, and near enough
    // that a fist fills a third of the picture's width. From well away, so
    // that fingers pointing at the reader are not blown up.
    const Vec3 target{VideoTargetX, VideoTargetY, 0};
    const Vec3 eye = target + towardsVideoEye() * VideoDistance;
    return Camera::lookingAt(eye, target, {0, 1, 0}, VideoFocalPixels, VideoWidth, VideoHeight);
}

Camera pictureCamera(const Skeleton& hand, bool back, int width, int height, int roomBeside)
{
    // In front, the video's view; from behind, a three-quarter view over
    // the signer's right shoulder and from above, which looks down on the
    // closed fingers and the thumb, so that the fist letters differ from
    // behind too.
    const Vec3 towardsEye = back ? normalize(Vec3{0.6, 0.55, -0.58})
                                 : towardsVideoEye();
    const Vec3 right = normalize(cross(-towardsEye, {0, 1, 0}));
    const Vec3 up = cross(right, -towardsEye);

    std::vector<Vec3> points{hand.wrist + hand.frame * Vec3{2.4, 1, 0}, hand.wrist + hand.frame * Vec3{-2.4, 1, 0}};
    for (const auto& finger : hand.fingers)
        points.insert(points.end(), finger.begin(), finger.end());
    points.insert(points.end(), hand.thumb.begin(), hand.thumb.end());
    // Down to where the sleeve starts, so that it rises from the lower edge.
    const Vec3 cuff = hand.wrist + hand.towardsElbow * 5.0;
    points.push_back(cuff);
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const Vec3& p : points) {
        x0 = std::min(x0, dot(p, right));
        x1 = std::max(x1, dot(p, right));
        y0 = std::min(y0, dot(p, up));
        y1 = std::max(y1, dot(p, up));
    }
    // Joints are centres: leave room for the flesh round them, and a
    // little background above and beside the hand.
    constexpr double Flesh = 1.1, Margin = 0.6, Distance = 200;
    x0 -= Flesh + Margin;
    x1 += Flesh + Margin;
    y1 += Flesh + Margin;
    // Each picture is framed on its own hand, so a fist fills it as an
    // open hand does; the frame's lower edge cuts the sleeve. A hand that
    // points at the reader is compact too, but is not blown up beyond the
    // size of a fist.
    const double handWidth = width - roomBeside;
    const double scale = std::min({handWidth / (x1 - x0), height / (y1 - y0), height / 14.0});
    const double shift = (back ? -roomBeside : roomBeside) / 2.0 / scale;
    const double cx = (x0 + x1) / 2 - shift, cy = y0 + height / scale / 2;
    const Vec3 along = hand.wrist - right * dot(hand.wrist, right) - up * dot(hand.wrist, up);
    const Vec3 target = along + right * cx + up * cy;
    return Camera::lookingAt(target + towardsEye * Distance, target, {0, 1, 0}, scale * Distance, width, height);
}

} // namespace handgen
