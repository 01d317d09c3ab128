#include "platform/print/Printer.h"
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

namespace qs {
namespace {

// Prints on the system's default printer (CUPS) through Qt's native print
// engine: the pages are drawn into one document that goes to the printer as
// one job when the document ends. Positions are device pixels from the
// top-left corner of the printable area.
class QtDefaultPrinter final : public Printer {
public:
    PrintStart beginDocument(const QString& documentName) override;
    void setFont(const QString& name, double points, bool bold) override;
    void printLine(const PrintLine& line) override;
    int linesLeftOnPage() const override;
    void newPage() override;
    bool endDocument() override;
    QString currentDateTimeText() const override;

private:
    QFontMetricsF metrics() const { return QFontMetricsF(painter_->font(), printer_.get()); }
    qreal pageHeight() const { return printer_->height(); }

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;  // ends before the printer goes
    qreal nextLineTop_ = 0;
    bool failed_ = false;  // a page could not be started: the job must not go out
};

PrintStart QtDefaultPrinter::beginDocument(const QString& documentName)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return PrintStart::NoDefaultPrinter;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setDocName(documentName);
    printer->setFullPage(false);  // the origin is the printable area's corner
    if (!printer->isValid())
        return PrintStart::Failed;
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(printer.get()))
        return PrintStart::Failed;
    printer_ = std::move(printer);
    painter_ = std::move(painter);
    nextLineTop_ = 0;
    failed_ = false;
    return PrintStart::Started;
}

void QtDefaultPrinter::setFont(const QString& name, double points, bool bold)
{
    if (!painter_)
        return;
    QFont font(name);
    font.setPointSizeF(points);
    font.setBold(bold);
    painter_->setFont(font);
}

void QtDefaultPrinter::printLine(const PrintLine& line)
{
    if (!painter_ || failed_)
        return;
    const QFontMetricsF m = metrics();
    if (nextLineTop_ > 0 && nextLineTop_ + m.lineSpacing() > pageHeight())
        newPage();
    // A fixed-pitch font: every character cell is as wide as a blank.
    const qreal cell = m.horizontalAdvance(QLatin1Char(' '));
    const qreal baseline = nextLineTop_ + m.ascent();
    for (const PrintPiece& piece : line)
        if (!piece.text.isEmpty())
            painter_->drawText(QPointF((piece.column - 1) * cell, baseline), piece.text);
    nextLineTop_ += m.lineSpacing();
}

int QtDefaultPrinter::linesLeftOnPage() const
{
    if (!painter_)
        return 0;
    const qreal spacing = metrics().lineSpacing();
    return std::max(0, int(std::floor((pageHeight() - nextLineTop_) / spacing)));
}

void QtDefaultPrinter::newPage()
{
    if (!painter_ || failed_)
        return;
    if (!printer_->newPage())
        failed_ = true;
    nextLineTop_ = 0;
}

bool QtDefaultPrinter::endDocument()
{
    if (!painter_)
        return false;
    if (failed_)
        printer_->abort();  // nothing of a broken document reaches the printer
    const bool ended = painter_->end();
    const bool sent = ended && !failed_ && printer_->printerState() != QPrinter::Error
                      && printer_->printerState() != QPrinter::Aborted;
    painter_.reset();
    printer_.reset();
    return sent;
}

QString QtDefaultPrinter::currentDateTimeText() const
{
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    return locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')
           + locale.toString(now.time(), QLocale::LongFormat);
}

} // namespace

std::unique_ptr<Printer> makeRealPrinter()
{
    return std::make_unique<QtDefaultPrinter>();
}

} // namespace qs
