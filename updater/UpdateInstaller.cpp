/*
 * Installs a signed pair of programs as one step: check in memory, write beside the targets, then
 * swap names by rename. The caller sets the source folder and fills the install folder before
 * Install runs. Verify leaves both programs in a vector that Install later writes out, so the
 * bytes checked are the bytes installed. Install then rules out a missing, packaged or busy folder
 * before Stage and KeepOld create hidden files in it. From there the staged and kept arrays record
 * which hidden names still have to be removed, and an empty string means none.
 */
#include "updater/UpdateInstaller.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/InstallLock.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "updater/UpdatePublicKey.h"

namespace {
// Reads errno when called, so it has to run right after the failed system call; a later call such
// as unlink may overwrite the value.
std::string Why(const std::string& what) { return what + ": " + std::strerror(errno); }

// Takes the size by seeking to the end and checks it against the limit before allocating, so an
// oversized file costs no memory. A file of exactly the limit is accepted, and an empty one
// succeeds with no bytes.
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

// Looks at the name itself and does not follow a link, so a dangling link counts as there.
// IsFolder does follow links.
bool Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Writes every byte to a descriptor, across short writes.
bool WriteAll(int fd, const std::vector<unsigned char>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal came before anything was written; done is unchanged, so the same bytes are
        // offered again.
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too, because retrying without progress could loop forever.
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The path without a trailing slash, and as the file system resolves it (the package lists name
// real paths: /usr/lib/..., never a link to it).
std::vector<std::string> NamesOf(const std::string& path) {
    // "/opt/game//" becomes "/opt/game", while "/" keeps its single slash. The result holds one
    // name, or two when the resolved path differs; a path that cannot be resolved gives just the
    // plain one.
    std::string plain = path;
    while (plain.size() > 1 && plain.back() == '/') plain.pop_back();
    std::vector<std::string> names{plain};
    char real[PATH_MAX];
    if (::realpath(path.c_str(), real) && plain != real) names.emplace_back(real);
    return names;
}

// Flushing the folder makes renames and removals in it last through a power loss, which flushing
// the files alone does not ensure. It is best effort: a failure is not reported.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

CUpdateInstaller::CUpdateInstaller() : m_trustedKey(kUpdatePublicKey) {}

CUpdateInstaller::CUpdateInstaller(const UpdateCrypto::PublicKey& trustedKey) : m_trustedKey(trustedKey) {}

std::string CUpdateInstaller::ManifestLine(const std::string& name, const std::vector<unsigned char>& bytes) {
    return UpdateCrypto::Sha256Hex(bytes) + "  " + std::to_string(bytes.size()) + "  " + name;
}

bool CUpdateInstaller::ParseManifest(const std::string& text, std::vector<ManifestEntry>& entries,
                                     std::string* problem) {
    std::string local;
    // Lets the checks below write a reason without testing for a null problem each time.
    std::string& why = problem ? *problem : local;
    entries.clear();
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Accepts manifests with CRLF line ends; getline removes only the newline.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::istringstream fields(line);
        ManifestEntry e;
        std::string size, extra;
        // Exactly three fields: reading a fourth must fail. The hash must be lower-case because it
        // is later compared as text with Sha256Hex. The digits-only test keeps out signs, which
        // stoull would accept, and twelve digits at most (999999999999) cannot overflow it, so the
        // conversion below does not throw.
        if (!(fields >> e.sha256 >> size >> e.name) || (fields >> extra) || e.sha256.size() != 64 ||
            e.sha256.find_first_not_of("0123456789abcdef") != std::string::npos || size.empty() || size.size() > 12 ||
            size.find_first_not_of("0123456789") != std::string::npos) {
            why = "a manifest line is not \"<sha256> <size> <name>\": " + line;
            return false;
        }
        e.size = static_cast<size_t>(std::stoull(size));
        entries.push_back(e);
    }
    // Counts matches per name, so a missing program gives 0 and a duplicate 2, and both are
    // refused. Verify relies on this to find one entry for each program.
    for (const char* name : kProgramNames) {
        int listed = 0;
        for (const ManifestEntry& e : entries) listed += e.name == name;
        if (listed != 1) {
            why = std::string("the manifest must list ") + name + " once";
            return false;
        }
    }
    // Both names are known to occur once by now, so any surplus entry must have another name.
    if (entries.size() != kPrograms) {
        why = "the manifest lists other files";
        return false;
    }
    return true;
}

std::string CUpdateInstaller::OwningPackage() const {
    const std::vector<std::string> folders = NamesOf(m_strInstallFolder);
    // With two folder names this makes six paths: the two folders and two programs under each. A
    // list line must equal one of them in full; a longer path below the folder does not match.
    std::vector<std::string> owned = folders;
    for (const char* name : kProgramNames)
        for (const std::string& folder : folders) owned.push_back(PathJoin(folder, name));
    DIR* lists = ::opendir(m_strPackageLists.c_str());
    // Without a readable list folder the install counts as not packaged.
    if (!lists) return "";
    std::string package;
    while (const dirent* e = ::readdir(lists)) {
        const std::string file = e->d_name;
        const std::string suffix = ".list";
        // A file named just ".list" is skipped as well, since no package name would be left.
        if (file.size() <= suffix.size() || file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::ifstream in(PathJoin(m_strPackageLists, file));
        std::string line;
        // For "game:amd64.list" the colon is at 4 and the suffix starts at 10, so the smaller
        // gives "game". Without a colon find returns npos and the suffix position wins.
        while (package.empty() && std::getline(in, line))
            for (const std::string& path : owned)
                if (line == path) {
                    // "<name>.list" or "<name>:<architecture>.list"
                    package = file.substr(0, std::min(file.size() - suffix.size(), file.find(':')));
                    // Leaves only the loop over the paths; the package.empty() test then stops the
                    // reading, and the check after it stops the folder scan.
                    break;
                }
        if (!package.empty()) break;
    }
    ::closedir(lists);
    return package;
}

bool CUpdateInstaller::ReadInstallFolder() {
    std::string folder;
    // An empty value counts as not installed, and on failure m_strInstallFolder keeps what it had.
    if (!Registry::ReadString(HKEY_LOCAL_MACHINE, kInstallKey, kInstallValue, folder, 256) || folder.empty())
        return false;
    m_strInstallFolder = folder;
    return true;
}

// The signature first: nothing of a manifest is read before it is known to be the release's.
bool CUpdateInstaller::Verify(std::vector<std::vector<unsigned char>>& programs, Report& report) const {
    auto refuse = [&](Outcome outcome, const std::string& why) {
        report.outcome = outcome;
        report.detail = why;
        return false;
    };
    std::vector<unsigned char> manifestBytes, signature;
    // At most 65536 bytes; a larger manifest is reported the same way as a missing one.
    if (!ReadAll(PathJoin(m_strSourceFolder, kManifestName), manifestBytes, 1u << 16))
        return refuse(Outcome::kIncomplete, std::string("no manifest ") + kManifestName + " beside the updater");
    const std::string signaturePath = PathJoin(m_strSourceFolder, kSignatureName);
    if (!Exists(signaturePath))
        return refuse(Outcome::kUnsigned, std::string("no signature ") + kSignatureName + " beside the manifest");
    const std::string manifest(manifestBytes.begin(), manifestBytes.end());
    // The limit stops a signature file longer than 64 bytes here, and the signature check turns
    // down a shorter one. The text checked is the same string that is parsed below, not a second
    // read of the file.
    if (!ReadAll(signaturePath, signature, UpdateCrypto::kSignatureBytes) ||
        !UpdateCrypto::Verify(manifest, signature, m_trustedKey))
        return refuse(Outcome::kNotGenuine, "the manifest's signature is not the release key's");

    std::vector<ManifestEntry> entries;
    std::string problem;
    if (!ParseManifest(manifest, entries, &problem)) return refuse(Outcome::kIncomplete, problem);
    programs.assign(kPrograms, {});
    for (int p = 0; p < kPrograms; ++p) {
        const std::string name = kProgramNames[p];
        std::vector<unsigned char>& bytes = programs[static_cast<size_t>(p)];
        if (!ReadAll(PathJoin(m_strSourceFolder, name), bytes, kLargestProgram))
            return refuse(Outcome::kIncomplete, name + " is missing beside the updater");
        // The size is compared first, so a program of the wrong length is refused without hashing
        // it.
        for (const ManifestEntry& e : entries)
            if (e.name == name && (e.size != bytes.size() || e.sha256 != UpdateCrypto::Sha256Hex(bytes))) {
                report.program = name;
                return refuse(Outcome::kNotGenuine, name + " is not the program the signed manifest lists");
            }
    }
    return true;
}

bool CUpdateInstaller::Stage(const std::vector<unsigned char>& bytes, const std::string& tag, std::string& staged,
                             std::string& problem) const {
    // For the tag "Quorv4.update" the pattern is ".Quorv4.update-XXXXXX", and mkstemp overwrites
    // the six X's in the buffer. The file must be in the install folder itself, because rename
    // does not work across file systems.
    std::string pattern = PathJoin(m_strInstallFolder, "." + tag + "-XXXXXX");
    std::vector<char> path(pattern.begin(), pattern.end());
    path.push_back('\0');
    const int fd = ::mkstemp(path.data());
    if (fd < 0) {
        problem = Why("cannot create a file in " + m_strInstallFolder);
        return false;
    }
    // Set before the writing starts, so the caller can remove the file even when the rest fails.
    staged = path.data();
    // mkstemp makes the file private to its owner, hence the mode change. The flush comes before
    // any rename, so the final name never points at data not yet written out.
    const bool ok = WriteAll(fd, bytes) && ::fchmod(fd, 0755) == 0 && ::fsync(fd) == 0;
    if (!ok) problem = Why("cannot write " + staged);
    // Closing can report a late write error, which counts as failure; an earlier problem text is
    // not overwritten.
    if (::close(fd) != 0 && ok) {
        problem = Why("cannot write " + staged);
        return false;
    }
    return ok;
}

// The installed program stays where it is: a second name for it keeps it while the new one is
// put in its place. The name is one a new empty file was just made under, so no other file of
// the folder has it.
bool CUpdateInstaller::KeepOld(const std::string& target, const std::string& name, std::string& kept,
                               std::string& problem) const {
    kept.clear();
    if (!Exists(target)) return true;
    const std::string tag = name + ".old";
    // A folder in the program's place can be neither linked nor copied, so it goes straight to the
    // failure below.
    if (!IsFolder(target)) {
        // link refuses a name that exists, so the reserved file is removed first. Should another
        // process take the name in between, link fails with EEXIST and a fresh name is tried, up
        // to eight times.
        for (int attempt = 0; attempt < 8; ++attempt) {
            std::string reserved;
            if (!Stage({}, tag, reserved, problem)) return false;
            if (::unlink(reserved.c_str()) != 0) break;
            if (::link(target.c_str(), reserved.c_str()) == 0) {
                kept = reserved;
                return true;
            }
            // Other errors, such as a file system without hard links, would not go away on a
            // retry, so the copy below is tried.
            if (errno != EEXIST) break;
        }
        std::vector<unsigned char> bytes;
        if (ReadAll(target, bytes, kLargestProgram) && Stage(bytes, tag, kept, problem)) return true;
        // Stage may have named the file before failing, so a partial copy is removed here.
        if (!kept.empty()) ::unlink(kept.c_str());
        kept.clear();
    }
    problem = "cannot keep a copy of " + target;
    return false;
}

bool CUpdateInstaller::Replace(const std::string& staged, const std::string& target) {
    return ::rename(staged.c_str(), target.c_str()) == 0;
}

bool CUpdateInstaller::Remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

CUpdateInstaller::Report CUpdateInstaller::Install() {
    Report report;
    std::vector<std::vector<unsigned char>> programs;
    if (!Verify(programs, report)) return report;
    if (!IsFolder(m_strInstallFolder)) {
        report.outcome = Outcome::kNotInstalled;
        report.detail = "no folder " + m_strInstallFolder;
        return report;
    }
    const std::string package = OwningPackage();
    if (!package.empty()) {
        report.outcome = Outcome::kPackaged;
        report.program = package;
        report.detail = m_strInstallFolder + " is the package " + package + "'s";
        return report;
    }
    // Held until the programs are in place: a game started meanwhile waits for nothing and runs
    // on, but the folder is not changed under one that was already running.
    const InstallLock::Exclusive lock(m_strInstallFolder);
    if (lock.InUse()) {
        report.outcome = Outcome::kInUse;
        report.detail = "a program runs from " + m_strInstallFolder;
        return report;
    }

    // The files of this update that are not (or no longer) in the programs' places; a failure
    // takes them out again.
    std::string staged[kPrograms], kept[kPrograms], target[kPrograms];
    // Both arrays start empty, so this can run after a failure at any step. An entry has to be
    // cleared once its file has moved or must survive.
    auto tidy = [&] {
        for (std::string* files : {staged, kept})
            for (int p = 0; p < kPrograms; ++p)
                if (!files[p].empty()) ::unlink(files[p].c_str());
        SyncFolder(m_strInstallFolder);
    };
    auto fail = [&](Outcome outcome, const std::string& why) {
        tidy();
        report.outcome = outcome;
        report.detail = why;
        return report;
    };
    // Both programs are written in full before either target changes, so a full disk shows up
    // while the installed pair is untouched.
    for (int p = 0; p < kPrograms; ++p) {
        target[p] = PathJoin(m_strInstallFolder, kProgramNames[p]);
        std::string why;
        if (!Stage(programs[static_cast<size_t>(p)], std::string(kProgramNames[p]) + ".update", staged[p], why))
            return fail(Outcome::kCannotWrite, why);
    }
    for (int p = 0; p < kPrograms; ++p) {
        std::string why;
        if (!KeepOld(target[p], kProgramNames[p], kept[p], why)) return fail(Outcome::kCannotWrite, why);
    }
    // The reason is built as an argument, before fail runs its cleanup and can change errno. The
    // staged name is still set, so the cleanup removes that file.
    if (!Replace(staged[0], target[0])) return fail(Outcome::kCannotWrite, Why("cannot replace " + target[0]));
    staged[0].clear();
    if (!Replace(staged[1], target[1])) {
        // The pair stays one release: the first program goes back to the installed one.
        const std::string why = Why("cannot replace " + target[1]);
        // An empty kept name means nothing was installed there before, so going back means
        // removing the new program; otherwise the old one is renamed over it.
        if (kept[0].empty() ? Remove(target[0]) : Replace(kept[0], target[0])) {
            kept[0].clear();
            return fail(Outcome::kCannotWrite, why);
        }
        report.program = kProgramNames[0];
        report.copy = kept[0];
        kept[0].clear();  // the one copy of the installed game stays
        return fail(Outcome::kNotRestored,
                    why + "; and " + target[0] + " could not be put back" +
                        (report.copy.empty() ? "" : " (the installed one is kept as " + report.copy + ")"));
    }
    staged[1].clear();
    // Both are in place: the old pair becomes the backup, in place of the one before it.
    for (int p = 0; p < kPrograms; ++p) {
        if (kept[p].empty()) continue;
        // A failed backup does not undo the update: the outcome stays kUpdated and the detail
        // carries the reason. When both names are already links to one file, rename succeeds but
        // leaves both, so the kept name is cleared only once it is really gone; otherwise tidy
        // removes it.
        if (::rename(kept[p].c_str(), (target[p] + kBackupSuffix).c_str()) != 0)
            report.detail += (report.detail.empty() ? "" : "; ") + Why("no backup " + target[p] + kBackupSuffix);
        else if (!Exists(kept[p]))
            kept[p].clear();
    }
    // Needed on success too: it removes leftover kept names and flushes the folder after the
    // renames.
    tidy();
    return report;
}
