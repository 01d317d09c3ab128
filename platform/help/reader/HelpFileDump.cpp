/*
 * Turns a compiled help file into the record stream that the program reads back. dumpHelpFile
 * checks and opens the file, then passes the system header and each enumerated file to one Dump,
 * which measures them against the section sizes and running totals it keeps. An object that does
 * not fit or cannot be read is skipped and the dump goes on, while a passed limit or a failed
 * write stops it. The end record is written only after an enumeration that was not stopped, so its
 * presence marks a whole dump.
 */
#include "platform/help/reader/HelpFileDump.h"
#include "platform/help/HelpDump.h"
#include <chm_lib.h>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qs {
namespace {

namespace hd = helpdump;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

struct ChmCloser {
    void operator()(chmFile* file) const { chm_close(file); }
};
using ChmFile = std::unique_ptr<chmFile, ChmCloser>;

// The LZX reset table opens with its version, block count, entry size and
// table offset (32 bits each), then the uncompressed length of the
// compressed section (64 bits).
constexpr const char* resetTableName =
    "::DataSpace/Storage/MSCompressed/Transform/{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/InstanceData/ResetTable";
constexpr std::uint64_t resetTableHeadBytes = 0x28;
constexpr std::uint64_t uncompressedLengthAt = 0x10;

// Starts at the highest byte and shifts it up, so that the bytes 10 02 followed by six zeros
// (hexadecimal) give 0x210 whatever the machine's own byte order.
std::uint64_t littleEndian64(const unsigned char* bytes)
{
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

class Dump {
public:
    // A file of 1 MiB may give 64 MiB of content; from 8 MiB on, the fixed cap of 512 MiB applies.
    // The body reads the reset table through file_, which the initializers have already set.
    Dump(chmFile* file, std::uint64_t fileBytes, std::FILE* out)
        : file_(file), out_(out), contentLimit_(hd::contentLimit(fileBytes))
    {
        // The uncompressed section lies inside the file; the compressed one
        // is as long as its reset table says, within the content limit.
        sectionBytes_[CHM_UNCOMPRESSED] = fileBytes;
        sectionBytes_[CHM_COMPRESSED] = std::min(contentLimit_, compressedSectionBytes(fileBytes));
    }

    // False when the dump must stop: past its limits, or out failed.
    bool add(chmUnitInfo& unit)
    {
        // Counts the objects skipped below as well, so that a file full of unreadable entries also
        // comes to an end.
        if (++objects_ > hd::maxObjects)
            return false;
        // strnlen stays inside the array even if the name has no terminating zero.
        const std::size_t nameBytes = strnlen(unit.path, sizeof unit.path);
        if (nameBytes == 0 || nameBytes > hd::maxNameBytes || !fitsItsSection(unit))
            return true;
        // content_ never exceeds contentLimit_, so the subtraction cannot wrap.
        if (unit.length > contentLimit_ - content_)
            return false;
        std::vector<unsigned char> bytes;
        try {
            bytes.resize(unit.length);
        } catch (const std::bad_alloc&) {
            // Memory that cannot be had costs only this object; the dump goes on.
            return true;
        }
        // The object is fetched whole before its record is begun, so a short read leaves no
        // partial record in the stream. An empty object needs no fetch.
        if (unit.length > 0 &&
            chm_retrieve_object(file_, &unit, bytes.data(), 0, static_cast<LONGINT64>(unit.length)) !=
                static_cast<LONGINT64>(unit.length))
            return true;
        content_ += unit.length;
        std::fputc(hd::objectRecord, out_);
        // The checks above make both numbers fit: a name has at most 512 bytes for its 16 bits,
        // and an object at most 512 MiB for its 32.
        writeNumber(nameBytes, 2);
        std::fwrite(unit.path, 1, nameBytes, out_);
        writeNumber(unit.length, 4);
        std::fwrite(bytes.data(), 1, bytes.size(), out_);
        // The stream's error flag stays set once a write fails, so one check covers all the writes
        // above.
        return !std::ferror(out_);
    }

    bool end()
    {
        std::fputc(hd::endRecord, out_);
        return std::fflush(out_) == 0 && !std::ferror(out_);
    }

private:
    bool fitsItsSection(const chmUnitInfo& unit) const
    {
        // Also guards the index into the two-entry array below.
        if (unit.space != CHM_UNCOMPRESSED && unit.space != CHM_COMPRESSED)
            return false;
        const std::uint64_t section = sectionBytes_[unit.space];
        // Subtracts instead of adding start and length, whose sum could wrap. In a section of 100
        // bytes, start 90 with length 20 is refused, because only 10 remain.
        return unit.start <= section && unit.length <= section - unit.start;
    }

    // Gives 0 when the table is missing or unreadable; every compressed object with any bytes is
    // then left out, while uncompressed ones still pass.
    std::uint64_t compressedSectionBytes(std::uint64_t fileBytes) const
    {
        chmUnitInfo unit{};
        if (chm_resolve_object(file_, resetTableName, &unit) != CHM_RESOLVE_SUCCESS ||
            unit.space != CHM_UNCOMPRESSED || unit.length < resetTableHeadBytes || unit.start > fileBytes)
            return 0;
        unsigned char head[resetTableHeadBytes];
        if (chm_retrieve_object(file_, &unit, head, 0, resetTableHeadBytes) != LONGINT64{resetTableHeadBytes})
            return 0;
        return littleEndian64(head + uncompressedLengthAt);
    }

    // Lowest byte first: 300 in two bytes is written as 44, then 1.
    void writeNumber(std::uint64_t value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            std::fputc(static_cast<int>(value >> (8 * i) & 0xff), out_);
    }

    chmFile* file_;
    std::FILE* out_;
    std::uint64_t contentLimit_;
    std::uint64_t sectionBytes_[2] = {};
    std::uint64_t content_ = 0;
    std::uint32_t objects_ = 0;
};

struct Enumeration {
    Dump* dump;
    bool stopped = false;
};

// Carries add's answer through chmlib's C callback. The failure code ends the enumeration, and
// stopped tells the caller that it was cut short.
int addObject(chmFile*, chmUnitInfo* unit, void* context)
{
    auto* enumeration = static_cast<Enumeration*>(context);
    if (enumeration->dump->add(*unit))
        return CHM_ENUMERATOR_CONTINUE;
    enumeration->stopped = true;
    return CHM_ENUMERATOR_FAILURE;
}

} // namespace

bool dumpHelpFile(const char* path, std::FILE* out)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const FileDescriptor fd(::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    // Type and size are taken from the open descriptor, not the path, so they describe the very
    // file that is held. fd has to stay open until chm_open has used its name.
    struct stat status {};
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uint64_t>(status.st_size) > hd::maxFileBytes)
        return false;
    // chmlib opens by name: the name of the descriptor checked above, so that
    // what it opens is that same regular file.
    const std::string checked = "/proc/self/fd/" + std::to_string(fd.get());
    const ChmFile file(chm_open(checked.c_str()));
    if (!file)
        return false;

    Dump dump(file.get(), static_cast<std::uint64_t>(status.st_size), out);
    chmUnitInfo system{};
    // Fetched by name because chmlib classes names beginning with "/#" as special, which the
    // enumeration of normal files below passes over.
    if (chm_resolve_object(file.get(), "/#SYSTEM", &system) == CHM_RESOLVE_SUCCESS && !dump.add(system))
        return false;
    Enumeration enumeration{&dump};
    chm_enumerate(file.get(), CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, addObject, &enumeration);
    return !enumeration.stopped && dump.end();
}

} // namespace qs
