#pragma once
#include "Hand.h"
#include <vector>

namespace handgen {

// How deep (cm) each pair of parts that could collide overlaps in this
// hand: thumb against fingers, fingers against other fingers, and finger and
// thumb ends against the palm. Negative values are gaps. The pairs are the
// same, in the same order, for every skeleton.
std::vector<double> overlaps(const Skeleton& hand);

// The same for the thumb's pairs alone: the thumb against each finger
// and against the palm.
std::vector<double> thumbOverlaps(const Skeleton& hand);

} // namespace handgen
