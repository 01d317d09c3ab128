#pragma once
#include <cstdio>

namespace qs {

// Reads the compiled help file at path with chmlib and writes its system
// header ("/#SYSTEM") and every file it holds to out, as the records of
// HelpDump.h. Only a regular file is opened. An object whose place or length
// the file cannot hold, or that chmlib cannot give whole, is left out.
// Returns false, with what was written no whole dump, when the file could not
// be opened, went past the dump's limits, or out failed.
// chmlib trusts the file's fields: on a damaged file this may still crash or
// never return, which is why it runs in a process of its own.
bool dumpHelpFile(const char* path, std::FILE* out);

} // namespace qs
