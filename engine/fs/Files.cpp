/*
 * Reads and writes whole files, tails and line lists through POSIX descriptors, each held by an Fd
 * so that early returns close it. Line reads fetch the text with ReadAll or ReadTail and cut it in
 * SplitLines. Writes all pass through WriteOpened: WriteAll and AppendLines use it on the target
 * itself, while AtomicReplace, and WriteLines through it, fill a temporary file and rename it into
 * place. Failures come back as false or an empty optional, and reading a file that does not exist
 * is not logged.
 */
#include "engine/fs/Files.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine::fs {
namespace stdfs = std::filesystem;
namespace {

// Built on first use, so it also works for calls made while other static objects are still being
// set up.
const Log& FsLog() {
    static const Log log("fs");
    return log;
}

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

// Applies only when open creates the file, and the process umask may narrow it further. A file
// that already exists keeps its mode, which is why WriteOpened sets it again for OwnerOnly.
mode_t CreateMode(FileMode mode) { return mode == FileMode::OwnerOnly ? 0600 : 0644; }

// Closes on scope exit; `Release` hands the descriptor back for an explicit, checked close.
class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return m_fd; }
    // Reports the result because some file systems deliver a late write error only at close. The
    // member is cleared first so that the destructor cannot close the same number again, which by
    // then may belong to another file.
    bool Close() {
        int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

// O_CLOEXEC keeps the descriptor from leaking into programs the process starts. An open
// interrupted by a signal is tried again, and errno is left as set for the caller.
int OpenRetry(const char* path, int flags, mode_t mode) {
    int fd;
    do fd = ::open(path, flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// A write may take only part of the data: if 4096 of 10000 bytes go out, the loop carries on with
// the remaining 5904. On failure, some of the data may already be in the file.
bool WriteFully(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A rename is durable only once the folder entry itself reaches the disk.
void SyncFolder(const stdfs::path& folder) {
    // The parent path of a bare file name is empty, and it stands for the current folder.
    Fd dir(OpenRetry(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY, 0));
    if (dir.Get() >= 0) ::fsync(dir.Get());
}

// The process id separates processes, and the atomic counter separates threads and calls within
// one process.
std::string UniqueTempName(const stdfs::path& path) {
    static std::atomic<unsigned> s_counter{0};
    return path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
           std::to_string(s_counter.fetch_add(1)) + "-" + std::to_string(static_cast<unsigned>(::random()));
}

bool WriteOpened(int fd, const stdfs::path& path, std::string_view data, FileMode mode) {
    // Done on the open descriptor before any data goes in, so content never lands in an existing
    // file that still has wider permissions.
    if (mode == FileMode::OwnerOnly && ::fchmod(fd, 0600) != 0) {
        FsLog().Error("cannot restrict {}: {}", path.string(), ErrnoText(errno));
        return false;
    }
    if (!WriteFully(fd, data.data(), data.size())) {
        FsLog().Error("cannot write {}: {}", path.string(), ErrnoText(errno));
        return false;
    }
    return true;
}

// Every line gets a terminator, the last one too: {"a", "bc"} becomes "a\nbc\n", 5 bytes as
// reserved. A line that itself contains a line break reads back as two.
std::string JoinLines(std::span<const std::string> lines) {
    std::size_t total = 0;
    for (const auto& l : lines) total += l.size() + 1;
    std::string text;
    text.reserve(total);
    for (const auto& l : lines) {
        text += l;
        text += '\n';
    }
    return text;
}

} // namespace

bool Exists(const stdfs::path& path) {
    std::error_code ec;
    // An error, such as a folder that may not be searched, also gives false.
    return stdfs::exists(path, ec);
}

std::optional<std::uintmax_t> Length(const stdfs::path& path) {
    std::error_code ec;
    if (!stdfs::is_regular_file(path, ec)) return std::nullopt;
    auto size = stdfs::file_size(path, ec);
    if (ec) return std::nullopt;
    return size;
}

bool Remove(const stdfs::path& path) {
    std::error_code ec;
    // Removing something that does not exist is no error, so the result is true: it says the path
    // is gone, not that a file was deleted.
    stdfs::remove(path, ec);
    if (ec) FsLog().Warn("cannot remove {}: {}", path.string(), ec.message());
    return !ec;
}

bool EnsureFolder(const stdfs::path& folder) {
    std::error_code ec;
    stdfs::create_directories(folder, ec);
    if (ec) FsLog().Error("cannot create folder {}: {}", folder.string(), ec.message());
    return !ec;
}

std::optional<std::string> ReadAll(const stdfs::path& path) {
    Fd fd(OpenRetry(path.c_str(), O_RDONLY, 0));
    if (fd.Get() < 0) {
        if (errno != ENOENT) FsLog().Warn("cannot open {}: {}", path.string(), ErrnoText(errno));
        return std::nullopt;
    }
    std::string out;
    struct stat st {};
    // The size is only a hint for reserving. The loop below reads until the end, so a file that
    // grows or reports a size of 0 is still read in full.
    if (::fstat(fd.Get(), &st) == 0 && st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd.Get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            FsLog().Warn("cannot read {}: {}", path.string(), ErrnoText(errno));
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

// Truncates the target before writing, so a failure on the way leaves it short or empty. Use
// AtomicReplace when the old content must survive.
bool WriteAll(const stdfs::path& path, std::string_view data, FileMode mode) {
    Fd fd(OpenRetry(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, CreateMode(mode)));
    if (fd.Get() < 0) {
        FsLog().Error("cannot create {}: {}", path.string(), ErrnoText(errno));
        return false;
    }
    if (!WriteOpened(fd.Get(), path, data, mode)) return false;
    return fd.Close();
}

bool AtomicReplace(const stdfs::path& path, std::string_view data, FileMode mode) {
    const stdfs::path folder = path.parent_path();
    // A crashed run of an earlier process with the same id may have left a temporary of the same name.
    stdfs::path temp;
    int raw = -1;
    for (int attempt = 0; attempt < 8 && raw < 0; ++attempt) {
        // The temporary sits in the target's own folder because rename cannot cross file systems.
        temp = folder / UniqueTempName(path);
        raw = OpenRetry(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, CreateMode(mode));
        // Only a name that is already taken is worth another try; other errors would come back the
        // same, so they end the loop at once.
        if (raw < 0 && errno != EEXIST) break;
    }
    Fd fd(raw);
    if (fd.Get() < 0) {
        FsLog().Error("cannot create a temporary file for {}: {}", path.string(), ErrnoText(errno));
        return false;
    }
    bool ok = WriteOpened(fd.Get(), temp, data, mode);
    // The data has to reach the disk before the rename does. Otherwise a crash could leave the new
    // name pointing to an empty or partial file.
    if (ok && ::fsync(fd.Get()) != 0) {
        FsLog().Error("cannot sync {}: {}", temp.string(), ErrnoText(errno));
        ok = false;
    }
    if (!fd.Close()) ok = false;
    // Readers see either the old file or the new one, never a mix. The result carries the
    // temporary's mode, not that of the file it replaces.
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        FsLog().Error("cannot replace {}: {}", path.string(), ErrnoText(errno));
        ok = false;
    }
    // The target has not been touched on any path that leads here, so dropping the temporary is
    // all the cleanup needed.
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

std::optional<std::string> ReadTail(const stdfs::path& path, std::uintmax_t maxBytes) {
    Fd fd(OpenRetry(path.c_str(), O_RDONLY, 0));
    if (fd.Get() < 0) {
        if (errno != ENOENT) FsLog().Warn("cannot open {}: {}", path.string(), ErrnoText(errno));
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) {
        FsLog().Warn("cannot read {}: {}", path.string(), ErrnoText(errno));
        return std::nullopt;
    }
    const auto size = static_cast<std::uintmax_t>(std::max<off_t>(st.st_size, 0));
    // From one byte before the tail, so that a tail starting right after a line break keeps its first line.
    const std::uintmax_t start = size > maxBytes ? size - maxBytes - 1 : 0;
    std::string out;
    out.resize(static_cast<std::size_t>(size - start));
    std::size_t got = 0;
    // Reads at explicit offsets until the buffer is full. If the file shrank after fstat, a read
    // of 0 ends the loop and the buffer is cut to what arrived.
    while (got < out.size()) {
        const ssize_t n = ::pread(fd.Get(), out.data() + got, out.size() - got, static_cast<off_t>(start + got));
        if (n < 0) {
            if (errno == EINTR) continue;
            FsLog().Warn("cannot read {}: {}", path.string(), ErrnoText(errno));
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    // Drops the partial first line. With "one\ntwo\n" and a limit of 4, reading starts at 3 and
    // gets "\ntwo\n", which leaves "two\n". With a limit of 3 it gets "two\n" and nothing is left.
    // A tail without a line break is dropped whole.
    if (size > maxBytes) {
        const std::size_t cut = out.find('\n');
        out.erase(0, cut == std::string::npos ? out.size() : cut + 1);
    }
    return out;
}

namespace {

std::vector<std::string> SplitLines(std::string_view rest, std::size_t maxLineBytes, std::size_t* skippedLong) {
    // A UTF-8 byte order mark would otherwise become part of the first line.
    if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
    std::vector<std::string> lines;
    // A final line break adds no empty line, but empty lines in between are kept: "a\n\nb\n" gives
    // "a", "" and "b".
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // Files with CRLF endings give the same lines, and the carriage return does not count
        // towards maxLineBytes.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.size() <= maxLineBytes)
            lines.emplace_back(line);
        else if (skippedLong)
            ++*skippedLong;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace

std::optional<std::vector<std::string>> ReadLines(const stdfs::path& path) {
    auto text = ReadAll(path);
    if (!text) return std::nullopt;
    return SplitLines(*text, SIZE_MAX, nullptr);
}

std::optional<std::vector<std::string>> ReadLines(const stdfs::path& path, LineReadLimits limits, std::size_t* skippedLong) {
    // The largest value means no limit. ReadAll then reads to the end whatever size is reported,
    // while ReadTail depends on the size from fstat.
    auto text = limits.maxFileBytes == UINTMAX_MAX ? ReadAll(path) : ReadTail(path, limits.maxFileBytes);
    // Lines that are too long are left out and added to `skippedLong`, which is not reset here, so
    // the caller sets its starting value.
    if (!text) return std::nullopt;
    return SplitLines(*text, limits.maxLineBytes, skippedLong);
}

bool AppendLines(const stdfs::path& path, std::span<const std::string> lines, FileMode mode) {
    // Opened for reading too, to look at the last byte before appending.
    Fd fd(OpenRetry(path.c_str(), O_RDWR | O_CREAT | O_APPEND, CreateMode(mode)));
    if (fd.Get() < 0) {
        FsLog().Error("cannot open {} for appending: {}", path.string(), ErrnoText(errno));
        return false;
    }
    std::string text = JoinLines(lines);
    // A last line without its terminator was cut short by a crash; ending it keeps the new lines from
    // being joined to the fragment (which would make both unreadable).
    struct stat st {};
    // Starts as a line break, so an empty file or a failed read of the last byte adds nothing. A
    // file ending in "ab" that gets the line "c" becomes "ab\nc\n".
    char last = '\n';
    if (::fstat(fd.Get(), &st) == 0 && st.st_size > 0 && ::pread(fd.Get(), &last, 1, st.st_size - 1) == 1 && last != '\n')
        text.insert(text.begin(), '\n');
    // One write keeps the lines of one call together even when another writer appends too.
    if (!WriteOpened(fd.Get(), path, text, mode)) return false;
    ::fdatasync(fd.Get());
    return fd.Close();
}

bool AppendLine(const stdfs::path& path, std::string_view line, FileMode mode) {
    // The span needs a std::string to point at, and this copy outlives the call.
    const std::string one(line);
    return AppendLines(path, std::span<const std::string>(&one, 1), mode);
}

// Replaces the whole file in one step; an empty list leaves an empty file.
bool WriteLines(const stdfs::path& path, std::span<const std::string> lines, FileMode mode) {
    return AtomicReplace(path, JoinLines(lines), mode);
}

} // namespace engine::fs
