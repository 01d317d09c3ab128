#pragma once
#include <QString>
#include <vector>

namespace qs {

// A piece of a printed line: text whose first character stands in a
// character column of the current font, counted from 1 at the left edge of
// the printable area.
struct PrintPiece {
    int column = 1;
    QString text;
};
using PrintLine = std::vector<PrintPiece>;  // no pieces: an empty line

enum class PrintStart {
    Started,
    NoDefaultPrinter,  // the system has no default printer
    NotAccepting,      // the default printer refuses every job now
    Stopped,           // the default printer is stopped: a job would wait there, unprinted
    Failed,            // the printer cannot take a document now
};

// The system's default printer, used as the program prints: one document at
// a time, lines of text in one font placed on character columns, sent at
// once as one job without a print dialog.
class Printer {
public:
    virtual ~Printer() = default;

    // Opens a document on the default printer. Unless it answers Started,
    // no document is open and nothing reaches the printer.
    virtual PrintStart beginDocument(const QString& documentName) = 0;
    // The font of the lines that follow.
    virtual void setFont(const QString& name, double points, bool bold) = 0;
    // Prints one line below the previous one; a line that does not fit on
    // the current page begins the next page.
    virtual void printLine(const PrintLine& line) = 0;
    // Lines of the current font that still fit on the current page.
    virtual int linesLeftOnPage() const = 0;
    virtual void newPage() = 0;
    // Ends the document and sends it to the printer as one job. False when
    // the job failed on its way to the printer or the printer refused it.
    virtual bool endDocument() = 0;
    // Why the last beginDocument or endDocument failed, in the print
    // system's own words; empty when it gave none.
    virtual QString failureReason() const = 0;

    // The current date with its time of day, as the system writes it by
    // default: its short date form, a blank, its long time form.
    virtual QString currentDateTimeText() const = 0;
};

} // namespace qs
