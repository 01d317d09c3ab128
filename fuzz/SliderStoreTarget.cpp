// Bytes as the saved properties of the speed slider: a control is made from
// them, saved and made again, then sized, shown and dragged.
//
// Input: the control's width and height in twips (16 bits each), three mouse
// positions in pixels (16 bits each, signed: press, move, release), then
// records to the end: a key byte (one of the control's ten keys, or an
// unknown one), a type byte and the value: a 32-bit number, signed or not, a
// truth value, a double, a text or bytes (pictures are read as PNG data)
// with a 16-bit length first.
#include "fuzz/ByteReader.h"
#include "fuzz/Check.h"
#include "fuzz/OffscreenApplication.h"
#include "slider/PropertyBag.h"
#include "slider/zelSlider.h"
#include <QCoreApplication>
#include <QMouseEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

using namespace qs;

namespace {

const std::array<QString, 11> Keys = {
    QStringLiteral("BackColor"), QStringLiteral("Enabled"),      QStringLiteral("SliderIcon"),
    QStringLiteral("Orientation"), QStringLiteral("RailPicture"), QStringLiteral("RailStyle"),
    QStringLiteral("ShowValueTip"), QStringLiteral("Min"),        QStringLiteral("Max"),
    QStringLiteral("Value"),      QStringLiteral("Unknown")};

const std::array<QString, 2> PictureKeys = {QStringLiteral("SliderIcon"), QStringLiteral("RailPicture")};

QVariant value(fuzz::ByteReader& in)
{
    switch (in.byte() % 6) {
    case 0: return in.number<std::int32_t>();
    case 1: return in.number<std::uint32_t>();
    case 2: return (in.byte() & 1) != 0;
    case 3: return in.number<double>();
    case 4: return QString::fromUtf8(in.bytes(in.number<std::uint16_t>()));
    default: return in.bytes(in.number<std::uint16_t>());
    }
}

void mouse(zelSlider& slider, QEvent::Type type, Qt::MouseButtons buttons, QPoint at)
{
    QMouseEvent event(type, QPointF(at), slider.mapToGlobal(QPointF(at)), Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&slider, &event);
}

// Saving what was read and reading that again gives the same properties.
void checkRoundTrip(const PropertyBag& first)
{
    const QStringList keys = first.keys();
    const zelSlider again(nullptr, first);
    PropertyBag second;
    again.writeProperties(second);
    FUZZ_CHECK(second.keys() == keys);
    for (const QString& key : keys) {
        if (std::find(PictureKeys.begin(), PictureKeys.end(), key) != PictureKeys.end())
            FUZZ_CHECK(second.ReadPicture(key).size() == first.ReadPicture(key).size());
        else
            FUZZ_CHECK(second.ReadProperty(key) == first.ReadProperty(key));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::startOffscreenApplication();
    fuzz::ByteReader in(data, size);
    const int width = in.number<std::uint16_t>();
    const int height = in.number<std::uint16_t>();
    std::array<QPoint, 3> at;
    for (QPoint& p : at) {
        const int x = in.number<std::int16_t>();
        p = QPoint(x, in.number<std::int16_t>());
    }
    PropertyBag saved;
    while (!in.atEnd()) {
        const QString& key = Keys[in.byte() % Keys.size()];
        saved.WriteProperty(key, value(in));
    }

    zelSlider slider(nullptr, saved);
    PropertyBag read;
    slider.writeProperties(read);
    checkRoundTrip(read);

    slider.setTwipsGeometry(0, 0, width, height);
    slider.show();
    mouse(slider, QEvent::MouseButtonPress, Qt::LeftButton, at[0]);
    mouse(slider, QEvent::MouseMove, Qt::LeftButton, at[1]);
    mouse(slider, QEvent::MouseButtonRelease, Qt::NoButton, at[2]);
    FUZZ_CHECK(std::isfinite(slider.ThumbLeft()) && std::isfinite(slider.ThumbTop()));
    FUZZ_CHECK(!slider.Dragging());
    return 0;
}
