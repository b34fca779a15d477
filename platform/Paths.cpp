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

std::string PathJoin(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    std::string left = a;
    while (left.size() > 1 && left.back() == '/') left.pop_back();
    size_t start = 0;
    while (start < b.size() && b[start] == '/') ++start;
    if (left == "/") return "/" + b.substr(start);
    return left + "/" + b.substr(start);
}

std::string PathJoin(std::initializer_list<std::string> parts) {
    std::string out;
    for (const auto& p : parts) out = PathJoin(out, p);
    return out;
}

namespace Paths {

bool FileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

std::string RunningProgramFolder() {
    std::vector<char> buffer(4096);
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) return "";
    const std::string self(buffer.data(), static_cast<size_t>(n));
    const size_t slash = self.find_last_of('/');
    return slash == std::string::npos ? "" : self.substr(0, slash == 0 ? 1 : slash);
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
        sa.st_ino == sb.st_ino;
}

bool EnsureFolder(const std::string& folder) {
    if (folder.empty()) return false;
    for (size_t i = 1; i <= folder.size(); ++i) {
        if (i == folder.size() || folder[i] == '/') {
            std::string part = folder.substr(0, i);
            struct stat st;
            if (::stat(part.c_str(), &st) == 0) {
                if (!S_ISDIR(st.st_mode)) return false;
                continue;
            }
            if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    return true;
}

std::string UniverseFolder() {
    // XDG: a data home that is not an absolute path is ignored.
    const char* data = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (data && data[0] == '/') {
        base = data;
    } else {
        const char* home = std::getenv("HOME");
        std::string folder = home && home[0] ? home : "";
        if (folder.empty())
            if (const passwd* user = ::getpwuid(::getuid())) folder = user->pw_dir ? user->pw_dir : "";
        base = PathJoin({folder.empty() ? "." : folder, ".local", "share"});
    }
    return PathJoin({base, "quorv4", "universe"});
}

}  // namespace Paths

DWORD GetFileAttributesA(const char* path) {
    if (!path) return INVALID_FILE_ATTRIBUTES;
    struct stat st;
    if (::stat(path, &st) != 0) return INVALID_FILE_ATTRIBUTES;
    if (S_ISDIR(st.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
    return ::access(path, W_OK) == 0 ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
}

BOOL DeleteFileA(const char* path) {
    if (!path) return FALSE;
    struct stat st;
    if (::lstat(path, &st) != 0 || S_ISDIR(st.st_mode)) return FALSE;
    return FileOps::Unlink(path) == 0 ? TRUE : FALSE;
}

BOOL CopyFileA(const char* from, const char* to, BOOL failIfExists) {
    if (!from || !to) return FALSE;
    struct stat src;
    if (::stat(from, &src) != 0 || !S_ISREG(src.st_mode)) return FALSE;
    struct stat dst;
    if (::stat(to, &dst) == 0) {
        if (failIfExists || S_ISDIR(dst.st_mode)) return FALSE;
        if (dst.st_dev == src.st_dev && dst.st_ino == src.st_ino) return FALSE;  // same file
    }
    int in = ::open(from, O_RDONLY);
    if (in < 0) return FALSE;
    std::string temp = std::string(to) + ".copy" + std::to_string(::getpid());
    int out = FileOps::Open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, src.st_mode & 0777);
    if (out < 0) {
        ::close(in);
        return FALSE;
    }
    bool ok = true;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(in, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        if (FileOps::Write(out, buf, static_cast<size_t>(n)) < 0) {
            ok = false;
            break;
        }
    }
    ::close(in);
    if (ok && FileOps::Sync(out) != 0) ok = false;
    if (FileOps::Close(out) != 0) ok = false;
    if (ok) ::chmod(temp.c_str(), src.st_mode & 0777);
    if (ok && FileOps::Rename(temp.c_str(), to) != 0) ok = false;
    if (!ok) FileOps::Unlink(temp.c_str());
    return ok ? TRUE : FALSE;
}
