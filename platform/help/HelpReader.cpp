/*
 * Joins a program folder and the reader's build-time name into a HelpReader, keeping the default
 * time limit.
 */
#include "platform/help/HelpReader.h"

namespace qs {

HelpReader HelpReader::inFolder(const QString& folder)
{
    HelpReader reader;
    reader.program = folder + QStringLiteral("/" QUELLSPAN_HELP_READER);
    return reader;
}

} // namespace qs
