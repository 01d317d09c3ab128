/*
 * Keeps printed documents in memory as pages of lines. beginDocument() opens a document with one
 * empty page, printLine() adds lines in the font last set and turns full pages, and endDocument()
 * closes it. Outside an open document, lines and page breaks are dropped.
 */
#include "support/RecordingPrinter.h"

namespace qs::test {

QString RecordingPrinter::PrintedLine::text() const
{
    QString paper;
    for (const PrintPiece& piece : pieces) {
        // Columns count from 1. A later piece overwrites what lies under it: "abc" at column 1 and
        // then "X" at column 2 give "aXc".
        const qsizetype start = piece.column - 1;
        if (paper.size() < start)
            paper.append(QString(start - paper.size(), QLatin1Char(' ')));
        paper = paper.left(start) + piece.text + paper.mid(start + piece.text.size());
    }
    while (paper.endsWith(QLatin1Char(' ')))
        paper.chop(1);
    return paper;
}

PrintStart RecordingPrinter::beginDocument(const QString& documentName)
{
    if (startResult != PrintStart::Started)
        return startResult;
    documents.push_back({documentName, {Page{}}, false, false});
    open_ = true;
    return PrintStart::Started;
}

void RecordingPrinter::setFont(const QString& name, double points, bool bold)
{
    fontName_ = name;
    points_ = points;
    bold_ = bold;
}

void RecordingPrinter::printLine(const PrintLine& line)
{
    if (!open_)
        return;
    // The page turns only when a further line arrives, so a document that exactly fills a page
    // gets no empty one after it.
    if (linesLeftOnPage() < 1)
        newPage();
    documents.back().pages.back().push_back({line, fontName_, points_, bold_});
}

int RecordingPrinter::linesLeftOnPage() const
{
    if (!open_)
        return 0;
    return linesPerPage - int(documents.back().pages.back().size());
}

void RecordingPrinter::newPage()
{
    if (open_)
        documents.back().pages.push_back({});
}

bool RecordingPrinter::endDocument()
{
    if (!open_)
        return false;
    open_ = false;
    // ended is set even when the job fails; only sent tells the two outcomes apart.
    documents.back().ended = true;
    documents.back().sent = !jobFails;
    return !jobFails;
}

std::vector<RecordingPrinter::PrintedLine> RecordingPrinter::allLines() const
{
    std::vector<PrintedLine> lines;
    for (const Page& page : last().pages)
        lines.insert(lines.end(), page.begin(), page.end());
    return lines;
}

} // namespace qs::test
