#include "updater/UpdateInstaller.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/Paths.h"
#include "platform/Registry.h"
#include "updater/Sha256.h"

namespace {
std::string Why(const std::string& what) { return what + ": " + std::strerror(errno); }

bool ReadAll(const std::string& path, std::vector<unsigned char>& bytes, size_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || static_cast<size_t>(size) > limit) return false;
    in.seekg(0);
    bytes.resize(static_cast<size_t>(size));
    return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes.data()), size)) || size == 0;
}

bool IsFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Writes every byte to a descriptor, across short writes.
bool WriteAll(int fd, const std::vector<unsigned char>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

std::string CUpdateInstaller::ManifestLine(const std::string& name, const std::vector<unsigned char>& bytes) {
    return Sha256::Hex(bytes) + "  " + std::to_string(bytes.size()) + "  " + name;
}

bool CUpdateInstaller::ParseManifest(const std::string& text, std::vector<ManifestEntry>& entries,
                                     std::string* problem) {
    std::string local;
    std::string& why = problem ? *problem : local;
    entries.clear();
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::istringstream fields(line);
        ManifestEntry e;
        std::string size, extra;
        if (!(fields >> e.sha256 >> size >> e.name) || (fields >> extra) || e.sha256.size() != 64 ||
            e.sha256.find_first_not_of("0123456789abcdef") != std::string::npos || size.empty() || size.size() > 12 ||
            size.find_first_not_of("0123456789") != std::string::npos) {
            why = "a manifest line is not \"<sha256> <size> <name>\": " + line;
            return false;
        }
        e.size = static_cast<size_t>(std::stoull(size));
        entries.push_back(e);
    }
    for (const char* name : kProgramNames) {
        int listed = 0;
        for (const ManifestEntry& e : entries) listed += e.name == name;
        if (listed != 1) {
            why = std::string("the manifest must list ") + name + " once";
            return false;
        }
    }
    if (entries.size() != kPrograms) {
        why = "the manifest lists other files";
        return false;
    }
    return true;
}

bool CUpdateInstaller::ReadInstallFolder() {
    std::string folder;
    if (!Registry::ReadString(HKEY_LOCAL_MACHINE, kInstallKey, kInstallValue, folder, 256) || folder.empty())
        return false;
    m_strInstallFolder = folder;
    return true;
}

bool CUpdateInstaller::Verify(std::vector<std::vector<unsigned char>>& programs, std::string& problem) const {
    std::vector<unsigned char> manifestBytes;
    if (!ReadAll(PathJoin(m_strSourceFolder, kManifestName), manifestBytes, 1u << 16)) {
        problem = std::string("no manifest ") + kManifestName + " beside the updater";
        return false;
    }
    std::vector<ManifestEntry> entries;
    if (!ParseManifest(std::string(manifestBytes.begin(), manifestBytes.end()), entries, &problem)) return false;
    programs.assign(kPrograms, {});
    for (int p = 0; p < kPrograms; ++p) {
        const std::string name = kProgramNames[p];
        if (!ReadAll(PathJoin(m_strSourceFolder, name), programs[static_cast<size_t>(p)], kLargestProgram)) {
            problem = name + " is missing beside the updater";
            return false;
        }
        for (const ManifestEntry& e : entries)
            if (e.name == name &&
                (e.size != programs[static_cast<size_t>(p)].size() ||
                 e.sha256 != Sha256::Hex(programs[static_cast<size_t>(p)]))) {
                problem = name + " is not the program the manifest lists";
                return false;
            }
    }
    return true;
}

bool CUpdateInstaller::Stage(const std::vector<unsigned char>& bytes, const std::string& name, std::string& staged,
                             std::string& problem) const {
    std::string pattern = PathJoin(m_strInstallFolder, "." + name + ".update-XXXXXX");
    std::vector<char> path(pattern.begin(), pattern.end());
    path.push_back('\0');
    const int fd = ::mkstemp(path.data());
    if (fd < 0) {
        problem = Why("cannot create a file in " + m_strInstallFolder);
        return false;
    }
    staged = path.data();
    const bool ok = WriteAll(fd, bytes) && ::fchmod(fd, 0755) == 0 && ::fsync(fd) == 0;
    if (!ok) problem = Why("cannot write " + staged);
    if (::close(fd) != 0 && ok) {
        problem = Why("cannot write " + staged);
        return false;
    }
    return ok;
}

// The installed program stays where it is; a second name for it is the backup (a copy where
// the file system has no second names).
bool CUpdateInstaller::KeepBackup(const std::string& target, std::string& problem) const {
    const std::string backup = target + kBackupSuffix;
    if (!Exists(target)) return true;
    if (::unlink(backup.c_str()) != 0 && errno != ENOENT) {
        problem = Why("cannot replace " + backup);
        return false;
    }
    if (::link(target.c_str(), backup.c_str()) == 0) return true;
    std::vector<unsigned char> bytes;
    if (!IsFolder(target) && ReadAll(target, bytes, kLargestProgram)) {
        std::string staged;
        if (Stage(bytes, "backup", staged, problem) && ::rename(staged.c_str(), backup.c_str()) == 0) return true;
        if (!staged.empty()) ::unlink(staged.c_str());
    }
    problem = "cannot keep a backup of " + target;
    return false;
}

bool CUpdateInstaller::Replace(const std::string& staged, const std::string& target) {
    return ::rename(staged.c_str(), target.c_str()) == 0;
}

CUpdateInstaller::Report CUpdateInstaller::Install() {
    Report report;
    std::vector<std::vector<unsigned char>> programs;
    if (!Verify(programs, report.detail)) {
        report.outcome = Outcome::kIncomplete;
        return report;
    }
    if (!IsFolder(m_strInstallFolder)) {
        report.outcome = Outcome::kNotInstalled;
        report.detail = "no folder " + m_strInstallFolder;
        return report;
    }

    std::string staged[kPrograms], target[kPrograms];
    auto fail = [&](const std::string& why) {
        for (const std::string& s : staged)
            if (!s.empty() && Exists(s)) ::unlink(s.c_str());
        report.outcome = Outcome::kCannotWrite;
        report.detail = why;
        return report;
    };
    for (int p = 0; p < kPrograms; ++p) {
        target[p] = PathJoin(m_strInstallFolder, kProgramNames[p]);
        std::string why;
        if (!Stage(programs[static_cast<size_t>(p)], kProgramNames[p], staged[p], why)) return fail(why);
    }
    const bool hadFirst = Exists(target[0]);
    for (int p = 0; p < kPrograms; ++p) {
        std::string why;
        if (!KeepBackup(target[p], why)) return fail(why);
    }
    if (!Replace(staged[0], target[0])) return fail(Why("cannot replace " + target[0]));
    staged[0].clear();
    if (!Replace(staged[1], target[1])) {
        // The pair stays one release: the first program goes back to the installed one.
        std::string why = Why("cannot replace " + target[1]);
        const std::string backup = target[0] + kBackupSuffix;
        const bool restored =
            hadFirst ? ::rename(backup.c_str(), target[0].c_str()) == 0 : ::unlink(target[0].c_str()) == 0;
        if (!restored) why += "; " + Why("and " + target[0] + " could not be put back");
        SyncFolder(m_strInstallFolder);
        return fail(why);
    }
    SyncFolder(m_strInstallFolder);
    return report;
}

std::string RunningProgramFolder() {
    std::vector<char> buffer(4096);
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) return "";
    const std::string self(buffer.data(), static_cast<size_t>(n));
    const size_t slash = self.find_last_of('/');
    return slash == std::string::npos ? "" : self.substr(0, slash == 0 ? 1 : slash);
}
