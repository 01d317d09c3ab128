#pragma once
#include "Vec.h"

namespace handgen {

// A pinhole camera; pixel (0, 0) is the top-left corner of the picture.
struct Camera {
    Vec3 eye{0, 0, 70};
    Vec3 forward{0, 0, -1};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    double focalPixels = 800;
    double centreX = 320, centreY = 240;
    int width = 640, height = 480;

    static Camera lookingAt(Vec3 eye, Vec3 target, Vec3 upHint, double focalPixels, int width, int height)
    {
        Camera c;
        c.eye = eye;
        c.forward = normalize(target - eye);
        c.right = normalize(cross(c.forward, upHint));
        c.up = cross(c.right, c.forward);
        c.focalPixels = focalPixels;
        c.width = width;
        c.height = height;
        c.centreX = width / 2.0;
        c.centreY = height / 2.0;
        return c;
    }

    // Direction of the ray through the picture point (x, y), in pixels.
    Vec3 ray(double x, double y) const
    {
        return normalize(forward * focalPixels + right * (x - centreX) - up * (y - centreY));
    }

    // Picture point of a world point, and its depth along the view axis.
    bool project(Vec3 p, double& x, double& y, double& depth) const
    {
        const Vec3 d = p - eye;
        depth = dot(d, forward);
        if (depth <= 1e-6)
            return false;
        x = centreX + focalPixels * dot(d, right) / depth;
        y = centreY - focalPixels * dot(d, up) / depth;
        return true;
    }
};

} // namespace handgen
