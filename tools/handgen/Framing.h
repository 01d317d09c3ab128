#pragma once
#include "Camera.h"
#include "Hand.h"

namespace handgen {

constexpr int VideoWidth = 640, VideoHeight = 480;

// The video's fixed camera, facing the signer.
Camera videoCamera();

// A camera for a small picture of the hand, facing its palm side (front)
// or standing behind the signer (back), framed on the hand.
Camera pictureCamera(const Skeleton& hand, bool back, int width, int height);

} // namespace handgen
