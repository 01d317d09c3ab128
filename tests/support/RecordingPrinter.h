#pragma once
#include "platform/print/Printer.h"
#include <QString>
#include <vector>

namespace qs::test {

// Records every document as pages of lines, each with the font it was
// printed in. Pages hold linesPerPage lines; a line beyond that begins the
// next page, as on paper.
class RecordingPrinter final : public Printer {
public:
    struct PrintedLine {
        PrintLine pieces;
        QString fontName;
        double points = 0;
        bool bold = false;
        // The line as it stands on paper: every piece from its column on,
        // blanks before it, trailing blanks cut.
        QString text() const;
    };
    using Page = std::vector<PrintedLine>;
    struct Document {
        QString name;
        std::vector<Page> pages;
        bool ended = false;  // endDocument was called
        bool sent = false;   // and answered true
    };

    PrintStart beginDocument(const QString& documentName) override;
    void setFont(const QString& name, double points, bool bold) override;
    void printLine(const PrintLine& line) override;
    int linesLeftOnPage() const override;
    void newPage() override;
    bool endDocument() override;
    QString failureReason() const override { return reason; }
    QString currentDateTimeText() const override { return dateTimeText; }

    // The last document begun.
    const Document& last() const { return documents.back(); }
    // All lines of the last document, page after page.
    std::vector<PrintedLine> allLines() const;

    std::vector<Document> documents;
    int linesPerPage = 60;
    PrintStart startResult = PrintStart::Started;  // what beginDocument answers
    bool jobFails = false;                        // endDocument answers false
    QString reason;                               // what failureReason answers
    QString dateTimeText = QStringLiteral("3/14/2025 9:26:53 AM");

private:
    bool open_ = false;
    QString fontName_;
    double points_ = 0;
    bool bold_ = false;
};

} // namespace qs::test
