/*
 * Copies pictures pixel by pixel between Image and Qt's QImage, in either direction; transparency
 * is not carried over.
 */
#include "QtImage.h"

namespace handgen {

QImage toQImage(const Image& image)
{
    QImage out(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Rgb c = image.at(x, y);
            out.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    return out;
}

Image fromQImage(const QImage& image)
{
    // Converting first lets the loop below read plain red, green and blue whatever format came in.
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    Image out(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = src.pixel(x, y);
            out.at(x, y) = {uint8_t(qRed(c)), uint8_t(qGreen(c)), uint8_t(qBlue(c))};
        }
    return out;
}

} // namespace handgen
