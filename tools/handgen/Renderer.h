#pragma once
#include "Camera.h"
#include "Image.h"
#include "Scene.h"

namespace handgen {

struct RenderOptions {
    // Samples per pixel side where the picture has an edge; 1 samples each
    // pixel once at its centre.
    int edgeSamples = 3;
};

// Ray-casts the scene on the flat background. Pure: the same scene, camera
// and options always give the same pixels, whatever thread runs it.
Image render(const Scene& scene, const Camera& camera, const RenderOptions& options = {});

} // namespace handgen
