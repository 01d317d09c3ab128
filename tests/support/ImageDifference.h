#pragma once
#include <QImage>

namespace qs::test {

// The mean difference of two pictures of one size, per colour channel, 0 to
// 255; 255 when the sizes differ or a picture is empty.
double meanDifference(const QImage& a, const QImage& b);

} // namespace qs::test
