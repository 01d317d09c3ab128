#include "platform/SystemServices.h"
#include "platform/print/CupsQueue.h"
#include <QDir>
#include <QTemporaryFile>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>
#include <optional>

namespace qs {
namespace {

// Prints on the system's default printer (CUPS): Qt's native print engine
// draws the pages for that printer into one document, which goes to the
// printer as one job when the document ends. The program hands the job to
// CUPS itself, since Qt does not say whether the server took it; before
// that, a queue that refuses jobs or stands stopped is told at once.
// Positions are device pixels from the top-left corner of the printable area.
class QtDefaultPrinter final : public Printer {
public:
    PrintStart beginDocument(const QString& documentName) override;
    void setFont(const QString& name, double points, bool bold) override;
    void printLine(const PrintLine& line) override;
    int linesLeftOnPage() const override;
    void newPage() override;
    bool endDocument() override;
    QString failureReason() const override { return reason_; }
    QString currentDateTimeText() const override;

private:
    QFontMetricsF metrics() const { return QFontMetricsF(painter_->font(), printer_.get()); }
    qreal pageHeight() const { return printer_->height(); }

    // The job's options as Qt's engine would give them: the paper and the sides.
    QList<QPair<QByteArray, QByteArray>> jobOptions() const;

    std::unique_ptr<QTemporaryFile> document_;  // what the engine draws, until it is handed over
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;  // ends before the printer goes
    QString queue_;                      // the CUPS queue of the default printer
    QString reason_;
    qreal nextLineTop_ = 0;
    bool failed_ = false;  // a page could not be started: the job must not go out
};

// The queue's own name: Qt names an instance of a queue "queue/instance".
QString queueOf(const QPrinterInfo& info)
{
    const QString name = info.printerName();
    return name.left(name.indexOf(QLatin1Char('/')));
}

PrintStart QtDefaultPrinter::beginDocument(const QString& documentName)
{
    reason_.clear();
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return PrintStart::NoDefaultPrinter;
    const QString queue = queueOf(info);
    // A server that does not answer here is heard from when the job goes.
    if (const std::optional<CupsQueueState> state = QueryCupsQueue(queue)) {
        reason_ = state->message;
        if (!state->acceptingJobs)
            return PrintStart::NotAccepting;
        if (state->stopped)
            return PrintStart::Stopped;
        reason_.clear();
    }
    auto document = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/quellspan-print-XXXXXX.job"));
    if (!document->open())
        return PrintStart::Failed;
    document->close();  // the engine writes it itself; it goes with the object
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setDocName(documentName);
    printer->setFullPage(false);  // the origin is the printable area's corner
    // Not a ".pdf" name: the printer's own engine, page and margins stay,
    // and the document is left for the program to hand over.
    printer->setOutputFileName(document->fileName());
    if (!printer->isValid())
        return PrintStart::Failed;
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(printer.get()))
        return PrintStart::Failed;
    document_ = std::move(document);
    printer_ = std::move(printer);
    painter_ = std::move(painter);
    queue_ = queue;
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
    const bool drawn = ended && !failed_ && printer_->printerState() != QPrinter::Error
                       && printer_->printerState() != QPrinter::Aborted;
    bool sent = false;
    if (drawn) {
        const CupsSubmission answer = SubmitCupsJob(queue_, document_->fileName(), printer_->docName(), jobOptions());
        sent = answer.accepted;
        reason_ = answer.reason;
    }
    painter_.reset();
    printer_.reset();
    document_.reset();
    return sent;
}

QList<QPair<QByteArray, QByteArray>> QtDefaultPrinter::jobOptions() const
{
    const bool portrait = printer_->pageLayout().orientation() == QPageLayout::Portrait;
    QByteArray sides = "one-sided";
    switch (printer_->duplex()) {
    case QPrinter::DuplexNone:
        break;
    case QPrinter::DuplexAuto:
        sides = portrait ? "two-sided-long-edge" : "two-sided-short-edge";
        break;
    case QPrinter::DuplexLongSide:
        sides = "two-sided-long-edge";
        break;
    case QPrinter::DuplexShortSide:
        sides = "two-sided-short-edge";
        break;
    }
    return {{"media", printer_->pageLayout().pageSize().key().toUtf8()}, {"sides", sides}};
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
