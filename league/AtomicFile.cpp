#include "league/AtomicFile.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/FileOps.h"
#include "platform/Paths.h"

namespace {
void SyncFolderOf(const std::string& path) {
    const std::string dir = Paths::FolderOf(path);
    const int dfd = FileOps::Open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        FileOps::Sync(dfd);
        FileOps::Close(dfd);
    }
}

// The stream writes through the file operations in blocks of kBufferBytes: a save is a few
// hundred of them rather than thousands.
constexpr size_t kBufferBytes = 1 << 16;

ssize_t StreamWrite(void* cookie, const char* data, size_t size) {
    // stdio takes 0 for a failed write and keeps the stream's error flag set.
    const int fd = *static_cast<int*>(cookie);
    return FileOps::Write(fd, data, size) < 0 ? 0 : static_cast<ssize_t>(size);
}

int StreamClose(void* cookie) {
    int* fd = static_cast<int*>(cookie);
    const int result = FileOps::Close(*fd);
    delete fd;
    return result;
}

// The buffer is the caller's: glibc gives a stream it allocates for itself only BUFSIZ bytes.
FILE* StreamOn(int fd, char* buffer) {
    int* cookie = new int(fd);
    cookie_io_functions_t io = {};
    io.write = StreamWrite;
    io.close = StreamClose;
    FILE* fp = fopencookie(cookie, "wb", io);
    if (!fp) {
        delete cookie;
        return nullptr;
    }
    setvbuf(fp, buffer, _IOFBF, kBufferBytes);
    return fp;
}
}  // namespace

CAtomicFile::~CAtomicFile() { Abandon(); }

FILE* CAtomicFile::Open(const std::string& path) {
    Abandon();
    m_path = path;
    std::string pattern = path + kTemporaryMark + "XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    const int fd = FileOps::MakeTemporary(buf.data());
    if (fd < 0) return nullptr;
    m_temp = buf.data();
    m_fd = fd;
    if (!m_buffer) m_buffer.reset(new char[kBufferBytes]);
    m_fp = StreamOn(fd, m_buffer.get());
    if (!m_fp) {
        FileOps::Close(fd);
        FileOps::Unlink(m_temp.c_str());
        m_temp.clear();
    }
    return m_fp;
}

bool CAtomicFile::WriteWhole(const std::string& path, const void* data, size_t size) {
    CAtomicFile file;
    FILE* fp = file.Open(path);
    return fp && std::fwrite(data, 1, size, fp) == size && file.Commit();
}

bool CAtomicFile::Commit() {
    if (!Prepare()) return false;
    if (Publish()) return true;
    Abandon();
    return false;
}

bool CAtomicFile::Prepare() {
    if (!m_fp) return false;
    bool ok = std::fflush(m_fp) == 0 && !std::ferror(m_fp);
    ok = ok && FileOps::Sync(m_fd) == 0;
    ok = (std::fclose(m_fp) == 0) && ok;
    m_fp = nullptr;
    if (!ok) {
        Abandon();
        return false;
    }
    // mkstemp creates the file readable by its owner only, which a file of a private folder (the
    // universe's) stays; elsewhere (install data, a file the user exports) it gets the usual
    // permissions.
    if (!Paths::IsPrivateFolder(Paths::FolderOf(m_path))) {
        const mode_t mask = umask(0);
        umask(mask);
        chmod(m_temp.c_str(), 0666 & ~mask);
    }
    m_prepared = true;
    return true;
}

bool CAtomicFile::Publish() {
    if (!m_prepared || FileOps::Rename(m_temp.c_str(), m_path.c_str()) != 0) return false;
    m_temp.clear();
    m_prepared = false;
    SyncFolderOf(m_path);
    return true;
}

void CAtomicFile::Release() {
    if (m_fp) std::fclose(m_fp);
    m_fp = nullptr;
    m_temp.clear();
    m_prepared = false;
}

void CAtomicFile::Abandon() {
    if (m_fp) {
        std::fclose(m_fp);
        m_fp = nullptr;
    }
    if (!m_temp.empty()) {
        FileOps::Unlink(m_temp.c_str());
        m_temp.clear();
    }
    m_prepared = false;
}

bool CAtomicFile::IsTemporaryOf(const std::string& name, const std::string& of) {
    const size_t mark = std::strlen(kTemporaryMark);
    if (of.empty() || name.size() != of.size() + mark + kTemporarySuffix || name.compare(0, of.size(), of) != 0 ||
        name.compare(of.size(), mark, kTemporaryMark) != 0)
        return false;
    for (size_t i = of.size() + mark; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}
