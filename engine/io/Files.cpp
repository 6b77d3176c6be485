/*
 * Reads, writes, replaces, copies and compares files, reporting failures through return values
 * and, in many calls, an optional error text. An atomic replacement runs in steps that share a
 * StagedReplace: an optional preparation opens a temporary in the target's folder, staging writes
 * the text into it, and committing syncs it, renames it over the target and syncs the folder. The
 * target keeps its old content until the rename, and abandoning a prepared or staged replacement
 * discards the temporary. Temporaries left by processes that have ended are recognised by the
 * process id in their names.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <system_error>

#include <fmt/format.h>

namespace engine {

namespace {

void SetError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

// The code is a parameter because building the message may itself change errno.
void SetErrno(std::string* error, std::string_view what, const std::filesystem::path& path, int code) {
    if (error != nullptr)
        *error = fmt::format("{} {}: {}", what, path.string(), std::generic_category().message(code));
}

// Closes on scope exit unless released; keeps every early return in the write paths leak-free.
class Fd {
public:
    // Takes ownership of the descriptor. A negative value, as from a failed open, is allowed and
    // is not closed.
    explicit Fd(int fd) : fd_(fd) {}
    // Two owners would close the same number twice, and the second close could hit an unrelated
    // file that has been given the number since.
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // close() can report a deferred write error (NFS, quota), so writers must check it.
    int Close() {
        int result = ::close(fd_);
        // Dropped even when close fails: Linux releases the number anyway, so a second close could
        // hit another file.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// write may take fewer bytes than offered, so the loop goes on from where it stopped: if 6 of 10
// bytes are taken, the next call offers the remaining 4. On failure `code` holds errno and part of
// the text may already be in the file.
bool WriteFully(int fd, std::string_view text, int& code) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            code = errno;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

int Fsync(int fd) {
    int result;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result;
}

// ".{name}.tmp-{pid}-{counter}-{ticks}-{attempt}" in the target's folder, into `out`.
void TemporaryBeside(std::string_view target, unsigned attempt, std::string& out) {
    static std::atomic<unsigned> counter{0};
    auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // "saves/a.json" splits into "saves/" and "a.json", giving "saves/.a.json.tmp-...". Staying in
    // the same folder keeps the later rename within one file system.
    const auto slash = target.rfind('/');
    const std::string_view folder = slash == std::string_view::npos ? std::string_view() : target.substr(0, slash + 1);
    const std::string_view name = slash == std::string_view::npos ? target : target.substr(slash + 1);
    // Room for every name this target gets, so that a reused buffer stops growing.
    out.reserve(target.size() + 96);
    out.assign(folder);
    fmt::format_to(std::back_inserter(out), ".{}.tmp-{}-{}-{:x}-{}", name, ::getpid(), counter++,
                   static_cast<unsigned long long>(ticks), attempt);
}

}  // namespace

std::optional<std::string> Files::ReadAllText(const std::filesystem::path& path, std::string* error) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        SetErrno(error, "cannot open", path, errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        SetErrno(error, "cannot stat", path, errno);
        return std::nullopt;
    }
    // Opening a folder for reading succeeds, so it is turned away here with the error that reading
    // it would give.
    if (S_ISDIR(info.st_mode)) {
        SetErrno(error, "cannot read", path, EISDIR);
        return std::nullopt;
    }
    std::string text;
    // The size is only a hint: some files, such as those in /proc, report 0 yet have content, so
    // the loop reads until the end.
    if (info.st_size > 0) text.reserve(static_cast<size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            SetErrno(error, "cannot read", path, errno);
            return std::nullopt;
        }
        if (got == 0) break;
        text.append(buffer, static_cast<size_t>(got));
    }
    // Drops a leading UTF-8 byte order mark, so the result can be 3 bytes shorter than the file.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

bool Files::WriteAllText(const std::filesystem::path& path, std::string_view text, std::string* error) {
    // O_TRUNC empties an existing file at once, so a later failure leaves it empty or partly
    // written. WriteAllTextAtomic keeps the old content until the new text is complete.
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (fd.get() < 0) {
        SetErrno(error, "cannot open", path, errno);
        return false;
    }
    int code = 0;
    if (!WriteFully(fd.get(), text, code)) {
        SetErrno(error, "cannot write", path, code);
        return false;
    }
    if (fd.Close() != 0) {
        SetErrno(error, "cannot write", path, errno);
        return false;
    }
    return true;
}

bool Files::WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text, std::string* error) {
    StagedReplace staged;
    // A failed staging has already cleaned up after itself, so skipping the commit leaves nothing
    // behind.
    return StageReplace(path.native(), text, staged, error) && CommitReplace(staged, error);
}

namespace {

// Keeps the slash, so folder and name join back into the path: "a/b.txt" gives "a/", "/b.txt"
// gives "/" and "b.txt" gives an empty view.
std::string_view FolderOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
}

// Whether a temporary with no name can be given one here: linkat through /proc needs /proc, and
// the file system must support O_TMPFILE at all. Found once per process; -1 until then.
std::atomic<int> gUnnamedLinkable{-1};

// Opens a file that has no name in the folder and vanishes when its descriptor is closed, so a
// crash before it is linked leaves nothing to tidy up. `scratch` only supplies the terminated
// folder path that open needs. Returns -1 where this is not supported.
int OpenUnnamed(std::string_view folder, std::string& scratch) {
#ifdef O_TMPFILE
    scratch.assign(folder.empty() ? std::string_view(".") : folder);
    int fd;
    do {
        fd = ::open(scratch.c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
#else
    (void)folder;
    (void)scratch;
    return -1;
#endif
}

// "/proc/self/fd/N": linkat with AT_EMPTY_PATH would need a privilege apps do not have.
struct ProcFdPath {
    char text[32];
    explicit ProcFdPath(int fd) {
        static constexpr char prefix[] = "/proc/self/fd/";
        std::memcpy(text, prefix, sizeof prefix - 1);
        // The last char is kept for the terminator. The prefix takes 14 chars and a descriptor at
        // most 10 digits, so 25 of the 32 are enough.
        auto end = std::to_chars(text + sizeof prefix - 1, text + sizeof text - 1, fd).ptr;
        *end = '\0';
    }
};

// Gives the unnamed temporary `fd` a fresh temporary name beside `target`, into `name`.
bool LinkUnnamed(int fd, std::string_view target, std::string& name, int& code) {
    const ProcFdPath source(fd);
    for (unsigned attempt = 0; attempt < 16; ++attempt) {
        TemporaryBeside(target, attempt, name);
        // AT_SYMLINK_FOLLOW makes the link lead to the open file rather than to the entry in
        // /proc. linkat does not overwrite an existing name but fails with EEXIST, the one error
        // for which another name can help.
        if (::linkat(AT_FDCWD, source.text, AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno != EEXIST) break;
    }
    code = errno;
    return false;
}

}  // namespace

namespace {

// Writes `count` zero bytes from the start of `fd` and goes back to the start.
bool FillWithZeros(int fd, std::size_t count) {
    static constexpr char kZeros[4096] = {};
    int code = 0;
    for (std::size_t left = count; left > 0;) {
        // Real writes make the file system store data, which setting the length alone need not do.
        // A count of 10000 goes out as 4096, 4096 and 1808 bytes.
        const std::size_t n = std::min(left, sizeof kZeros);
        if (!WriteFully(fd, std::string_view(kZeros, n), code)) return false;
        left -= n;
    }
    // Staging writes from the current offset, so the text has to start over the zeros and not
    // behind them.
    return ::lseek(fd, 0, SEEK_SET) == 0;
}

}  // namespace

// A false result is no error for the caller: StageReplace then creates a named temporary itself.
bool Files::PrepareReplace(std::string_view path, StagedReplace& prepared, std::size_t reserve) {
    AbandonReplace(prepared);
    if (path.empty() || path.back() == '/' || gUnnamedLinkable.load(std::memory_order_relaxed) == 0) return false;
    int fd = OpenUnnamed(FolderOf(path), prepared.temporary);
    if (fd < 0) return false;
    if (gUnnamedLinkable.load(std::memory_order_relaxed) < 0) {
        // A linked temporary cannot lose its name and be linked again, so the probe uses its own.
        int code = 0;
        const bool linked = LinkUnnamed(fd, path, prepared.temporary, code);
        if (linked) ::unlink(prepared.temporary.c_str());
        ::close(fd);
        gUnnamedLinkable.store(linked ? 1 : 0, std::memory_order_relaxed);
        if (!linked) return false;
        fd = OpenUnnamed(FolderOf(path), prepared.temporary);
        if (fd < 0) return false;
    }
    // A full disk leaves no reserve; the temporary still serves.
    if (reserve > 0 && !FillWithZeros(fd, reserve)) {
        // Zeros written before the failure are cut off and the offset goes back to 0. If that
        // fails, the text could land in the wrong place, so the temporary is given up.
        if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) {
            ::close(fd);
            return false;
        }
        reserve = 0;
    }
    prepared.fd = fd;
    prepared.unnamed = true;
    prepared.prepared = true;
    // The commit needs this count to cut off zeros that the text did not overwrite.
    prepared.reserved = reserve;
    prepared.target.assign(path);
    return true;
}

bool Files::StageReplace(std::string_view path, std::string_view text, StagedReplace& staged, std::string* error) {
    if (path.empty() || path.back() == '/') {
        AbandonReplace(staged);
        SetError(error, fmt::format("not a file path: {}", path));
        return false;
    }
    // A prepared temporary serves only while its folder is there: one removed since would leave
    // the commit nowhere to link it, where creating a temporary now fails and says so.
    if (staged.prepared && FolderOf(staged.target) == FolderOf(path)) {
        // Only the folders have to match, so a temporary prepared for "saves/a" can serve
        // "saves/b".
        staged.temporary.assign(FolderOf(path).empty() ? std::string_view(".") : FolderOf(path));
        if (::access(staged.temporary.c_str(), F_OK) != 0) AbandonReplace(staged);
    } else {
        // Text staged earlier but not committed also ends up here, since staging clears
        // `prepared`, and is discarded.
        AbandonReplace(staged);
    }
    int raw = staged.fd;
    if (raw < 0) {
        // A new file has no zeros behind its text, so an older count must not reach the commit.
        staged.reserved = 0;
        // O_EXCL makes the name ours alone; a clash with a leftover or a concurrent writer just retries.
        for (unsigned attempt = 0; attempt < 16 && raw < 0; ++attempt) {
            TemporaryBeside(path, attempt, staged.temporary);
            raw = ::open(staged.temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (raw < 0 && errno != EEXIST) break;
        }
        if (raw < 0) {
            SetErrno(error, "cannot create a temporary file for", std::filesystem::path(path), errno);
            return false;
        }
    }
    // `raw` owns the descriptor while the text is written. After a failure the struct holds none,
    // so a later abandon cannot close it again.
    staged.fd = -1;
    staged.prepared = false;
    int code = 0;
    if (!WriteFully(raw, text, code)) {
        SetErrno(error, "cannot write", staged.unnamed ? std::string(path) : staged.temporary, code);
        ::close(raw);
        // An unnamed temporary disappeared with the close above; only a named one has to be
        // removed.
        if (!staged.unnamed) ::unlink(staged.temporary.c_str());
        staged.unnamed = false;
        return false;
    }
    staged.fd = raw;
    staged.length = text.size();
    staged.target.assign(path);
    return true;
}

void Files::AbandonReplace(StagedReplace& staged) {
    // A negative descriptor means nothing is held, so a repeated call does nothing and a stale
    // name in `temporary` is not unlinked.
    if (staged.fd < 0) return;
    ::close(staged.fd);
    staged.fd = -1;
    // An unnamed temporary is gone with its descriptor; `temporary` may name someone else's file.
    if (!staged.unnamed) ::unlink(staged.temporary.c_str());
    staged.unnamed = false;
    staged.prepared = false;
    staged.reserved = 0;
    staged.length = 0;
}

bool Files::CommitReplace(StagedReplace& staged, std::string* error) {
    if (!staged.staged()) {
        SetError(error, "nothing staged to replace");
        return false;
    }
    Fd fd(staged.fd);
    // The struct gives up the descriptor before anything can fail, so each staging is used up by
    // one commit, whether it succeeds or not.
    staged.fd = -1;
    bool named = !staged.unnamed;
    staged.unnamed = false;
    // With 4096 bytes reserved and a text of 100, the file must be cut to 100. A text of 5000 has
    // overwritten all the zeros and needs no cut.
    const bool reservedPastText = staged.reserved > staged.length;
    staged.reserved = 0;
    // `named` is captured by reference: once the temporary is linked, a failure reports that name
    // and removes it. After a failed Close the descriptor is already -1 and is not closed again.
    auto fail = [&](std::string_view what, int code) {
        SetErrno(error, what, named ? staged.temporary : staged.target, code);
        if (fd.get() >= 0) fd.Close();
        if (named) ::unlink(staged.temporary.c_str());
        return false;
    };
    // Before the temporary can be seen under any name: the file is the text and nothing else.
    if (reservedPastText && ::ftruncate(fd.get(), static_cast<off_t>(staged.length)) != 0)
        return fail("cannot write", errno);
    // Has to come before the rename; otherwise a crash could leave the target's name on a file
    // whose data never reached the disk.
    if (Fsync(fd.get()) != 0) return fail("cannot sync", errno);
    if (!named) {
        int code = 0;
        // linkat cannot replace an existing file, so the temporary first gets a name of its own,
        // which rename can then move over the target.
        if (!LinkUnnamed(fd.get(), staged.target, staged.temporary, code))
            return fail("cannot name the temporary file for", code);
        named = true;
    }
    // Closing before the rename lets a late write error stop the replacement while the old file is
    // still in place.
    if (fd.Close() != 0) return fail("cannot write", errno);
    // The switch is atomic: another process opening the target gets either the whole old file or
    // the whole new one.
    if (::rename(staged.temporary.c_str(), staged.target.c_str()) != 0) {
        const int code = errno;
        ::unlink(staged.temporary.c_str());
        SetErrno(error, "cannot replace", staged.target, code);
        return false;
    }

    // Without this the rename itself may be lost in a crash, bringing the old file back.
    const auto slash = staged.target.rfind('/');
    // "a" gives ".", "d/a" gives "d", and "/a" gives "/", where cutting at the slash would leave
    // an empty path.
    const std::string folder = slash == std::string::npos ? std::string(".")
                               : slash == 0               ? std::string("/")
                                                          : staged.target.substr(0, slash);
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // From here on, false means that the new content is in place but may not survive a crash, not
    // that the old file is still there.
    if (dir.get() < 0) {
        SetErrno(error, "cannot open folder", folder, errno);
        return false;
    }
    // Some file systems cannot sync a folder at all; there is nothing more to be done there.
    if (Fsync(dir.get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        SetErrno(error, "cannot sync folder", folder, errno);
        return false;
    }
    return true;
}

bool Files::Copy(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite,
                 std::string* error) {
    std::error_code ec;
    auto options = overwrite ? std::filesystem::copy_options::overwrite_existing : std::filesystem::copy_options::none;
    // Without overwrite, an existing destination is reported as an error and left as it is.
    if (!std::filesystem::copy_file(from, to, options, ec) || ec) {
        SetError(error, fmt::format("cannot copy {} to {}: {}", from.string(), to.string(),
                                    ec ? ec.message() : std::string("not copied")));
        return false;
    }
    return true;
}

bool Files::Delete(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    // A path that does not exist sets no error, so deleting it counts as success. An empty folder
    // is removed as well.
    std::filesystem::remove(path, ec);
    if (ec) {
        SetError(error, fmt::format("cannot delete {}: {}", path.string(), ec.message()));
        return false;
    }
    return true;
}

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    // An error during the check, such as a parent folder that may not be searched, counts as not
    // existing.
    return std::filesystem::exists(path, ec);
}

bool Files::CreateDirectories(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // create_directories also returns false for a folder that already exists, so the outcome is
    // judged by what is there afterwards.
    if (ec || !std::filesystem::is_directory(path, ec)) {
        SetError(error, fmt::format("cannot create folder {}: {}", path.string(),
                                    ec ? ec.message() : std::string("a file is in the way")));
        return false;
    }
    return true;
}

std::vector<std::string> Files::ListFiles(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec);
    // A folder that cannot be opened gives an empty list, and an error midway ends the list with
    // the names found so far.
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code entryError;
        // Follows symbolic links, so a link to a regular file is listed too.
        if (it->is_regular_file(entryError)) names.push_back(it->path().filename().string());
    }
    // The file system returns entries in no particular order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

Files::ReadStatus Files::ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& text,
                                         std::string* error) {
    // Each result other than Read leaves the text empty.
    text.clear();
    // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        const int code = errno;
        SetErrno(error, "cannot open", path, code);
        return code == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        SetErrno(error, "cannot stat", path, errno);
        return ReadStatus::Failed;
    }
    // The kind is checked on the open descriptor, so it holds for the very file that is read even
    // if the path is replaced meanwhile.
    if (!S_ISREG(info.st_mode)) {
        SetError(error, fmt::format("{} is not a regular file", path.string()));
        return ReadStatus::NotRegular;
    }
    auto tooLarge = [&] {
        SetError(error, fmt::format("{} is larger than {} bytes", path.string(), maxBytes));
        text.clear();
        text.shrink_to_fit();
        return ReadStatus::TooLarge;
    };
    // A file of exactly maxBytes is accepted. The limit counts the bytes on disk, including a byte
    // order mark that is dropped later.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            SetErrno(error, "cannot read", path, errno);
            text.clear();
            return ReadStatus::Failed;
        }
        if (got == 0) break;
        // The file may grow while it is read.
        if (text.size() + static_cast<std::size_t>(got) > maxBytes) return tooLarge();
        text.append(buffer, static_cast<std::size_t>(got));
    }
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return ReadStatus::Read;
}

bool Files::SameContent(const std::filesystem::path& a, const std::filesystem::path& b) {
    Fd fa(::open(a.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    Fd fb(::open(b.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    // Files that cannot be opened count as different, so two missing paths are not the same.
    if (fa.get() < 0 || fb.get() < 0) return false;
    struct stat ia {}, ib {};
    if (::fstat(fa.get(), &ia) != 0 || ::fstat(fb.get(), &ib) != 0) return false;
    if (!S_ISREG(ia.st_mode) || !S_ISREG(ib.st_mode) || ia.st_size != ib.st_size) return false;
    // Reads the same amount from both each round, so short reads line up.
    auto readFully = [](int fd, char* buffer, std::size_t size) -> ssize_t {
        std::size_t done = 0;
        while (done < size) {
            ssize_t got = ::read(fd, buffer + done, size - done);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return -1;
            if (got == 0) break;
            done += static_cast<std::size_t>(got);
        }
        return static_cast<ssize_t>(done);
    };
    char bufferA[32 * 1024];
    char bufferB[32 * 1024];
    for (;;) {
        ssize_t gotA = readFully(fa.get(), bufferA, sizeof bufferA);
        ssize_t gotB = readFully(fb.get(), bufferB, sizeof bufferB);
        // The sizes matched at the start, but a file may change while it is read; unequal amounts
        // then mean a difference.
        if (gotA < 0 || gotB < 0 || gotA != gotB) return false;
        // Both files ended together with every block equal. Two empty files get here in the first
        // round.
        if (gotA == 0) return true;
        if (std::memcmp(bufferA, bufferB, static_cast<std::size_t>(gotA)) != 0) return false;
    }
}

int Files::RemoveLeftoverTemporaries(const std::filesystem::path& path) {
    // Names of TemporaryBeside: ".{file}.tmp-{pid}-{counter}-{ticks}-{attempt}".
    const std::string prefix = "." + path.filename().string() + ".tmp-";
    auto folder = path.parent_path();
    if (folder.empty()) folder = ".";
    int removed = 0;
    for (const std::string& name : ListFiles(folder)) {
        if (!name.starts_with(prefix)) continue;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        long pid = 0;
        auto parsed = std::from_chars(first, last, pid);
        // Skips names that merely share the prefix: the number must be followed by a dash. It must
        // also be positive, because kill takes 0 and negative ids as process groups.
        if (parsed.ec != std::errc() || parsed.ptr == last || *parsed.ptr != '-' || pid <= 0) continue;
        // Another thread of this process may be using its temporary right now.
        if (pid == static_cast<long>(::getpid())) continue;
        // Signal 0 delivers nothing and only tests whether the process exists; EPERM means that it
        // does but may not be signalled. A leftover whose id now belongs to a running process is
        // kept.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) continue;
        if (::unlink((folder / name).c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace engine
