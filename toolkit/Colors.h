#pragma once
#include <QColor>

namespace qs::colors {

// The colours every screen shares.
inline QColor screenBlue() { return {192, 192, 255}; }  // screens' background
inline QColor titleNavy() { return {0, 0, 128}; }       // screen titles
inline QColor promptRed() { return {192, 0, 0}; }       // prompts
// The four light colours of the large choice buttons.
inline QColor paleYellow() { return {255, 255, 128}; }
inline QColor lightGreen() { return {128, 255, 128}; }
inline QColor lightRed() { return {255, 128, 128}; }
inline QColor lightBlue() { return {128, 128, 255}; }

} // namespace qs::colors
