/*
 * Builds paths, finds the user's folders, and checks, copies and deletes files. The folder lookups
 * form a chain: UniverseFolder builds on UserDataFolder, which falls back to HomeFolder, and an
 * empty result is passed up to mean that no folder was found. EnsureFolder and
 * MakeGameFoldersPrivate use the same data folder to decide which permissions apply. CopyFileA
 * relies on IsPrivateFolder for the mode of its copy, and reports failures through errno.
 */
#include "platform/Paths.h"

#include "platform/FileOps.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

// A leading slash in b does not make it absolute: "/a//" and "/b" give "/a/b".
std::string PathJoin(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    std::string left = a;
    while (left.size() > 1 && left.back() == '/') left.pop_back();
    size_t start = 0;
    while (start < b.size() && b[start] == '/') ++start;
    // The root keeps its slash in the loop above, so the general case would give "//b".
    if (left == "/") return "/" + b.substr(start);
    return left + "/" + b.substr(start);
}

std::string PathJoin(std::initializer_list<std::string> parts) {
    std::string out;
    for (const auto& p : parts) out = PathJoin(out, p);
    return out;
}

namespace {
// Whether the path is the folder or lies below it.
bool Within(const std::string& path, const std::string& folder) {
    // The slash is part of the comparison, so "/data/quorv40" does not count as lying below
    // "/data/quorv4".
    return !folder.empty() && (path == folder || path.compare(0, folder.size() + 1, folder + "/") == 0);
}
}  // namespace

namespace Paths {

// True for folders too. Links are followed, so a link whose target is gone counts as absent.
bool FileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

std::string RunningProgramFolder() {
    std::vector<char> buffer(4096);
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) return "";
    // readlink adds no terminator, so the returned length marks the end of the path.
    const std::string self(buffer.data(), static_cast<size_t>(n));
    const size_t slash = self.find_last_of('/');
    return slash == std::string::npos ? "" : self.substr(0, slash == 0 ? 1 : slash);
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    // Device and inode together identify a file; inode numbers repeat across file systems.
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
        sa.st_ino == sb.st_ino;
}

bool OwnedByUser(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && st.st_uid == ::geteuid();
}

bool IsPrivateFolder(const std::string& folder) {
    struct stat st;
    // Any permission bit for group or others fails the test: 0700 passes and 0750 does not.
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
        (st.st_mode & 077) == 0;
}

bool EnsureFolder(const std::string& folder) {
    if (folder.empty()) {
        errno = ENOENT;
        return false;
    }
    const std::string data = UserDataFolder();
    // Decided once from the final folder, so each missing parent made on the way gets the same
    // mode.
    const bool inData = Within(folder, data);
    // Starting at 1 skips the empty part before a leading slash; "/a/b" is handled as "/a", then
    // "/a/b".
    for (size_t i = 1; i <= folder.size(); ++i) {
        if (i == folder.size() || folder[i] == '/') {
            std::string part = folder.substr(0, i);
            struct stat st;
            if (::stat(part.c_str(), &st) == 0) {
                if (!S_ISDIR(st.st_mode)) {
                    errno = ENOTDIR;
                    return false;
                }
                continue;
            }
            // EEXIST is accepted because another process may create the folder between the stat
            // and this call.
            if (FileOps::MakeFolder(part.c_str(), inData ? 0700 : 0755) != 0 && errno != EEXIST) return false;
        }
    }
    return true;
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    if (const passwd* user = ::getpwuid(::geteuid()))
        if (user->pw_dir && user->pw_dir[0] == '/') return user->pw_dir;
    // Never a folder relative to wherever the program was started.
    return "";
}

std::string UserDataFolder() {
    // XDG: a data home that is not an absolute path is ignored.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return data;
    const std::string home = HomeFolder();
    return home.empty() ? "" : PathJoin({home, ".local", "share"});
}

void MakeGameFoldersPrivate(const std::string& universe) {
    const std::string data = UserDataFolder();
    if (data.empty()) return;
    const std::string game = PathJoin(data, "quorv4");
    for (const std::string& folder : {game, universe}) {
        if (!Within(folder, game)) continue;
        struct stat st;
        // lstat looks at the entry itself, so a symbolic link is skipped and the chmod does not
        // reach its target.
        if (::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
            (st.st_mode & 077) != 0)
            ::chmod(folder.c_str(), st.st_mode & 0700);
    }
}

std::string UniverseFolder() {
    const std::string data = UserDataFolder();
    return data.empty() ? "" : PathJoin({data, "quorv4", "universe"});
}

}  // namespace Paths

DWORD GetFileAttributesA(const char* path) {
    if (!path) return INVALID_FILE_ATTRIBUTES;
    struct stat st;
    if (::stat(path, &st) != 0) return INVALID_FILE_ATTRIBUTES;
    // Folders are answered first, so a folder without write access still reports as a directory,
    // not as read-only.
    if (S_ISDIR(st.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
    return ::access(path, W_OK) == 0 ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
}

BOOL DeleteFileA(const char* path) {
    if (!path) return FALSE;
    struct stat st;
    // A link to a folder is not itself a folder under lstat, so the link can be deleted.
    if (::lstat(path, &st) != 0 || S_ISDIR(st.st_mode)) return FALSE;
    return FileOps::Unlink(path) == 0 ? TRUE : FALSE;
}

BOOL CopyFileA(const char* from, const char* to, BOOL failIfExists) {
    if (!from || !to) {
        errno = EINVAL;
        return FALSE;
    }
    struct stat src;
    if (::stat(from, &src) != 0) return FALSE;
    if (!S_ISREG(src.st_mode)) {
        errno = EISDIR;
        return FALSE;
    }
    struct stat dst;
    if (::stat(to, &dst) == 0) {
        // Set before the checks so that both refusals below report EEXIST; copying a file onto
        // itself is refused even when overwriting is allowed.
        errno = EEXIST;
        if (failIfExists || S_ISDIR(dst.st_mode)) return FALSE;
        if (dst.st_dev == src.st_dev && dst.st_ino == src.st_ino) return FALSE;  // same file
    }
    const std::string target = to;
    // In a private folder the bits for group and others are dropped: a 0644 source gives a 0600
    // copy.
    const mode_t mode = (src.st_mode & 0777) & (Paths::IsPrivateFolder(Paths::FolderOf(target)) ? 0700 : 0777);
    int in = ::open(from, O_RDONLY | O_CLOEXEC);
    if (in < 0) return FALSE;
    // The temporary file sits in the target's folder because rename cannot cross file systems; the
    // process id keeps two running programs from sharing one name.
    std::string temp = target + ".copy" + std::to_string(::getpid());
    int out = FileOps::Open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (out < 0) {
        // Saved because close may overwrite errno.
        const int error = errno;
        ::close(in);
        errno = error;
        return FALSE;
    }
    int error = 0;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(in, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            // A read interrupted by a signal has not failed and is tried again.
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
        if (FileOps::Write(out, buf, static_cast<size_t>(n)) < 0) {
            error = errno;
            break;
        }
    }
    ::close(in);
    // Comes before the rename, so a failed sync leaves the old target in place.
    if (!error && FileOps::Sync(out) != 0) error = errno;
    // Close runs even after an error, to release the descriptor, but its own error counts only if
    // it is the first.
    if (FileOps::Close(out) != 0 && !error) error = errno;
    // The umask can remove bits from the mode given at opening, so the mode is set again here.
    if (!error) ::chmod(temp.c_str(), mode);
    if (!error && FileOps::Rename(temp.c_str(), to) != 0) error = errno;
    if (error) {
        FileOps::Unlink(temp.c_str());
        errno = error;
    }
    return error ? FALSE : TRUE;
}
