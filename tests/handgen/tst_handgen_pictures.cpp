// The pictures the build lays into the program folder's resources: their
// sizes and colour depths as stored in the files, and the looks the screens
// rely on (background, blank lower third, transparent thumb corners).
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QtTest>

namespace {

QString resource(const QString& name)
{
    // The macro must expand to a string literal, because it is joined to the text beside it when
    // the file is compiled. The folder is therefore fixed at build time, whatever directory the
    // test runs from.
    return QStringLiteral(QUELLSPAN_PROGRAM_DIR "/resources/") + name;
}

// Gives an empty array when the file cannot be opened, so callers check the size before they read
// any field.
QByteArray contents(const QString& name)
{
    QFile file(resource(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Both readers take little-endian fields at a byte offset, the byte order of BMP and ICO files on
// any host. Neither checks bounds, so the caller must first know that the array reaches past the
// field.
quint32 u32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 u16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

} // namespace

// The header tests read raw bytes, since a decoded QImage may no longer show the depth stored in
// the file; the later tests judge decoded pixels.
class HandgenPicturesTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this first and then runs bitmapHeaders once for each row. The column names and
    // types must match its QFETCH lines.
    void bitmapHeaders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("bits");
        for (char c = 'a'; c <= 'z'; ++c) {
            const bool moving = c == 'j' || c == 'z';
            const QString front = QStringLiteral("front_%1.bmp").arg(QChar(c));
            const QString back = QStringLiteral("back_%1.bmp").arg(QChar(c));
            QTest::newRow(qPrintable(front)) << front << 106 << 103 << (moving ? 8 : 24);
            QTest::newRow(qPrintable(back)) << back << 105 << 104 << (moving ? 8 : 24);
        }
        QTest::newRow("toggle") << QStringLiteral("toggle.bmp") << 103 << 106 << 32;
        QTest::newRow("rail") << QStringLiteral("speed_rail.bmp") << 540 << 10 << 32;
    }

    void bitmapHeaders()
    {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, bits);
        const QByteArray b = contents(name);
        // 54 bytes are the 14-byte file header and the 40-byte info header. A failed check leaves
        // the function, so the fixed offsets below stay inside the array.
        QVERIFY2(b.size() > 54, qPrintable(name + QStringLiteral(" is missing")));
        QCOMPARE(b.left(2), QByteArray("BM"));
        QCOMPARE(int(u32(b, 18)), width);
        // A bitmap stored top row first has a negative height here and would fail the comparison.
        QCOMPARE(int(u32(b, 22)), height);
        QCOMPARE(int(u16(b, 28)), bits);
        // The size recorded in the header must equal the real one, which catches a file cut short
        // or with bytes added.
        QCOMPARE(u32(b, 2), quint32(b.size()));
        const QImage image(resource(name));
        QCOMPARE(image.size(), QSize(width, height));
    }

    void iconHeaders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("bits");
        QTest::newRow("slider thumb") << QStringLiteral("slider_thumb.ico") << 16 << 4;
        QTest::newRow("speed thumb") << QStringLiteral("speed_thumb.ico") << 16 << 4;
        QTest::newRow("window") << QStringLiteral("window.ico") << 32 << 32;
    }

    void iconHeaders()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(int, bits);
        const QByteArray b = contents(name);
        // 22 bytes hold the 6-byte icon header and one 16-byte directory entry; 40 more are the
        // picture's own info header.
        QVERIFY2(b.size() > 22 + 40, qPrintable(name + QStringLiteral(" is missing")));
        QCOMPARE(int(u16(b, 2)), 1); // an icon
        QCOMPARE(int(u16(b, 4)), 1); // one picture
        QCOMPARE(int(quint8(b[6])), size);
        QCOMPARE(int(quint8(b[7])), size);
        // The entry's colour count is a single byte: 16 for a 4-bit picture, 0 for one without a
        // small palette.
        QCOMPARE(int(quint8(b[8])), bits == 4 ? 16 : 0);
        // The directory entry stores where the picture's data begins, and the bit depth is read
        // relative to that.
        const int header = int(u32(b, 18));
        QCOMPARE(int(u16(b, header + 14)), bits);
        const QImage image(resource(name));
        QCOMPARE(image.size(), QSize(size, size));
    }

    void chartPicturesShowTheBackgroundAndALetter()
    {
        for (char c = 'a'; c <= 'z'; ++c)
            for (const char* side : {"front", "back"}) {
                const QString name = QStringLiteral("%1_%2.bmp").arg(QLatin1String(side)).arg(QChar(c));
                const QImage image = QImage(resource(name)).convertToFormat(QImage::Format_RGB32);
                QCOMPARE(image.pixel(0, 0), qRgb(180, 181, 213));
                // The capital sits in the bottom corner: front right, back left.
                const bool front = QLatin1String(side) == QLatin1String("front");
                int dark = 0;
                for (int y = image.height() - 24; y < image.height(); ++y)
                    for (int x = 0; x < 22; ++x) {
                        // Counts inwards from the side where the letter sits: a front 106 wide is
                        // searched from column 105 down to 84, a back from 0 to 21.
                        const int xx = front ? image.width() - 1 - x : x;
                        // The background has a grey value of about 185, so it never counts as
                        // dark.
                        dark += qGray(image.pixel(xx, y)) < 40;
                    }
                QVERIFY2(dark > 20, qPrintable(name + QStringLiteral(" has no letter in its corner")));
            }
    }

    void movingLettersCarryARedTrace()
    {
        for (const char* name : {"front_j.bmp", "back_j.bmp", "front_z.bmp", "back_z.bmp"}) {
            const QImage image = QImage(resource(QLatin1String(name))).convertToFormat(QImage::Format_RGB32);
            int red = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb p = image.pixel(x, y);
                    // The condition adds 1 or 0 for each pixel. Background pixels fail on green,
                    // which is 181 there.
                    red += qRed(p) > 170 && qGreen(p) < 80 && qBlue(p) < 80;
                }
            QVERIFY2(red > 30, name);
        }
    }

    void toggleKeepsItsLowerThirdBlank()
    {
        const QImage image = QImage(resource(QStringLiteral("toggle.bmp"))).convertToFormat(QImage::Format_RGB32);
        // Integer division gives 70 for a height of 106, so the check covers rows 71 to 105.
        for (int y = image.height() * 2 / 3 + 1; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixel(x, y), qRgb(192, 192, 255));
        // The button: green in the middle of the upper part.
        const QRgb middle = image.pixel(20, 35);
        QVERIFY(qGreen(middle) > qRed(middle) + 40);
    }

    void speedThumbIsTransparentWhereTheSliderShowsThrough()
    {
        const QImage image = QImage(resource(QStringLiteral("speed_thumb.ico"))).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // Two columns at each side are clear over the full height, and columns 6 to 9 are
                // notched two rows deep at top and bottom: 64 + 16 = 80 of the 256 pixels.
                const bool clear = x < 2 || x > 13 || (x >= 6 && x <= 9 && (y < 2 || y > 13));
                // Comparing for equality tests both ways: a clear pixel must have alpha 0 and any
                // other must not, though it may be partly transparent.
                QVERIFY2((qAlpha(image.pixel(x, y)) == 0) == clear, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
    }

    void sliderThumbIsOpaque()
    {
        const QImage image = QImage(resource(QStringLiteral("slider_thumb.ico"))).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                QCOMPARE(qAlpha(image.pixel(x, y)), 255);
        // qRgb gives full alpha, so these comparisons cover opacity as well as colour.
        QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));   // black border
        QCOMPARE(image.pixel(1, 1), qRgb(255, 255, 255)); // highlight
    }
};

// QImage needs no GUI application, so this suite runs without a display.
QTEST_GUILESS_MAIN(HandgenPicturesTest)
#include "tst_handgen_pictures.moc"
