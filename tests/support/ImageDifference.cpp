/*
 * Compares two pictures channel by channel, so that tests can allow for small differences in
 * drawing or compression.
 */
#include "support/ImageDifference.h"
#include <cstdlib>

namespace qs::test {

double meanDifference(const QImage& a, const QImage& b)
{
    // Two null images have equal sizes, so they need their own check; otherwise the division below
    // would be by zero.
    if (a.size() != b.size() || a.isNull())
        return 255.0;
    // Gives 32-bit pixels, as the QRgb casts below require.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col]))
                 + std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return sum / (3.0 * x.width() * x.height());
}

} // namespace qs::test
