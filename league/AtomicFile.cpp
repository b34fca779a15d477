#include "league/AtomicFile.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <vector>

CAtomicFile::~CAtomicFile() { Abandon(); }

FILE* CAtomicFile::Open(const std::string& path) {
    Abandon();
    m_path = path;
    std::string pattern = path + ".tmpXXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    const int fd = mkstemp(buf.data());
    if (fd < 0) return nullptr;
    m_temp = buf.data();
    m_fp = fdopen(fd, "wb");
    if (!m_fp) {
        close(fd);
        unlink(m_temp.c_str());
        m_temp.clear();
    }
    return m_fp;
}

bool CAtomicFile::Commit() {
    if (!m_fp) return false;
    bool ok = std::fflush(m_fp) == 0 && !std::ferror(m_fp);
    ok = ok && fsync(fileno(m_fp)) == 0;
    ok = (std::fclose(m_fp) == 0) && ok;
    m_fp = nullptr;
    // mkstemp creates the file readable by its owner only; give it the usual permissions.
    const mode_t mask = umask(0);
    umask(mask);
    chmod(m_temp.c_str(), 0666 & ~mask);
    if (ok && std::rename(m_temp.c_str(), m_path.c_str()) == 0) {
        m_temp.clear();
        const size_t slash = m_path.find_last_of('/');
        const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : m_path.substr(0, slash));
        const int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
        if (dfd >= 0) {
            fsync(dfd);
            close(dfd);
        }
        return true;
    }
    unlink(m_temp.c_str());
    m_temp.clear();
    return false;
}

void CAtomicFile::Abandon() {
    if (m_fp) {
        std::fclose(m_fp);
        m_fp = nullptr;
    }
    if (!m_temp.empty()) {
        unlink(m_temp.c_str());
        m_temp.clear();
    }
}
