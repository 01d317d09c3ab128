#include "slider/OleColor.h"

namespace qs {

QColor toQColor(OleColor colour, const QPalette& palette)
{
    if (!colour.isSystemColor())
        return QColor(colour.value & 0xFF, (colour.value >> 8) & 0xFF, (colour.value >> 16) & 0xFF);
    switch (colour.value & 0xFF) {
    case 0x05: return palette.color(QPalette::Base);           // window background
    case 0x08: return palette.color(QPalette::Text);           // window text
    case 0x0D: return palette.color(QPalette::Highlight);
    case 0x0E: return palette.color(QPalette::HighlightedText);
    case 0x10: return palette.color(QPalette::Dark);           // button shadow
    case 0x12: return palette.color(QPalette::ButtonText);
    case 0x14: return palette.color(QPalette::Light);          // button highlight
    case 0x15: return palette.color(QPalette::Shadow);         // dark shadow
    case 0x16: return palette.color(QPalette::Midlight);       // 3D light
    default: return palette.color(QPalette::Button);           // button face and the rest
    }
}

} // namespace qs
