#pragma once
#include "Camera.h"
#include "Hand.h"

namespace handgen {

constexpr int VideoWidth = 640, VideoHeight = 480;
// Where the video's camera looks (cm, in the plane of the hand), from how
// far, and how large it shows the hand there (pixels per cm = focal /
// distance).
// The video's camera is turned this far towards the thumb's side.
constexpr double VideoTurnDegrees = 20;
constexpr double VideoTargetX = 0.5, VideoTargetY = 5.4, VideoDistance = 110, VideoFocalPixels = 21.75 * VideoDistance;

// The video's fixed camera, facing the signer.
Camera videoCamera();

// A camera for a small picture of the hand, facing its palm side (front)
// or standing behind the signer (back), framed on the hand.
// Room (pixels) can be kept free at the picture's side, for a drawing
// beside the hand: at the left from the front, at the right from behind.
Camera pictureCamera(const Skeleton& hand, bool back, int width, int height, int roomBeside = 0);

} // namespace handgen
