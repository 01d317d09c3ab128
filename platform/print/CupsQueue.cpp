/*
 * Talks to the local CUPS server in two independent steps: one IPP request that reads a queue's
 * state, and one call that submits a file as a job. Both use the default connection, and both
 * judge failure by CUPS's own last error, which the next CUPS call may overwrite. Small owning
 * types free the IPP response and the option array on every return path.
 */
#include "platform/print/CupsQueue.h"
#include <QFile>
#include <cups/cups.h>
#include <memory>

namespace qs {
namespace {

struct IppDelete {
    void operator()(ipp_t* message) const { ippDelete(message); }
};
using IppMessage = std::unique_ptr<ipp_t, IppDelete>;

// Options for a job, freed with the object.
class JobOptions {
public:
    JobOptions() = default;
    ~JobOptions() { cupsFreeOptions(count_, options_); }
    JobOptions(const JobOptions&) = delete;
    JobOptions& operator=(const JobOptions&) = delete;

    void add(const QByteArray& name, const QByteArray& value)
    {
        // cupsAddOption may move the array and returns the new count, so both members change
        // together; a name added twice keeps the later value.
        count_ = cupsAddOption(name.constData(), value.constData(), count_, &options_);
    }
    int count() const { return count_; }
    cups_option_t* options() const { return options_; }

private:
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

QString lastErrorText()
{
    const char* text = cupsLastErrorString();
    QString reason = text ? QString::fromUtf8(text).trimmed() : QString();
    // A failure may come without a message; the status code's standard text then stands in.
    if (reason.isEmpty())
        reason = QString::fromUtf8(ippErrorString(cupsLastError()));
    return reason;
}

} // namespace

std::optional<CupsQueueState> QueryCupsQueue(const QString& queue)
{
    char uri[HTTP_MAX_URI];
    // The coding flag percent-encodes the queue name where a URI needs it; a URI too long for the
    // buffer ends the query here.
    if (httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                         queue.toUtf8().constData())
        != HTTP_URI_STATUS_OK)
        return std::nullopt;
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-is-accepting-jobs", "printer-state", "printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
    const IppMessage response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));  // takes the request
    // Statuses up to this one are IPP's successes, including those that report ignored or
    // conflicting attributes.
    if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING)
        return std::nullopt;

    CupsQueueState state;
    // An attribute the answer lacks leaves its default: accepting, not stopped, no message.
    if (ipp_attribute_t* a = ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        state.acceptingJobs = ippGetBoolean(a, 0) != 0;
    if (ipp_attribute_t* a = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM))
        state.stopped = ippGetInteger(a, 0) == IPP_PSTATE_STOPPED;
    if (ipp_attribute_t* a = ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT))
        state.message = QString::fromUtf8(ippGetString(a, 0, nullptr)).trimmed();
    return state;
}

CupsSubmission SubmitCupsJob(const QString& queue, const QString& file, const QString& title,
                             const QList<QPair<QByteArray, QByteArray>>& options)
{
    JobOptions jobOptions;
    for (const auto& [name, value] : options)
        jobOptions.add(name, value);
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), QFile::encodeName(file).constData(),
                                   title.toUtf8().constData(), jobOptions.count(), jobOptions.options());
    // Job numbers start at 1; 0 means failure.
    if (job > 0)
        return {true, {}};
    return {false, lastErrorText()};
}

} // namespace qs
