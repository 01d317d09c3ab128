/*
 * Declares the conversions between Image and QImage; both return new pictures.
 */
#pragma once
#include "Image.h"
#include <QImage>

namespace handgen {

QImage toQImage(const Image& image);
Image fromQImage(const QImage& image);

} // namespace handgen
