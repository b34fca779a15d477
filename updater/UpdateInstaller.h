#pragma once
// CUpdateInstaller: what the updater does, without its window. It puts the two programs of an
// update, the game and the editor, from the updater's own folder into the install folder the
// registry names.
//
// Nothing outside is trusted: the manifest beside the updater must carry a signature of the
// release key built into the updater, and both programs must match that manifest (size and
// SHA-256), before anything is written. Each program is written to a temporary file in the
// install folder, made executable (0755) and flushed, and only then renamed over the installed
// one, so a program is never half written. The installed pair is kept aside under a second,
// hidden name while the new one goes in; when the second program cannot be put in place the
// first one is put back, so the game and the editor always come from the same release, and the
// folder is as it was, its "<name>.bak" files too. Only once both are in place does the old pair
// become "<name>.bak". The updater never asks for more rights than the user has: a folder it
// cannot write is a failure. It keeps off an install the package manager owns (its programs
// would no longer be the package's), and off a folder a game or an editor still runs from
// (InstallLock): both leave everything as it was.
#include <string>
#include <vector>

#include "updater/UpdateCrypto.h"

class CUpdateInstaller {
public:
    static constexpr int kPrograms = 2;
    static constexpr const char* kProgramNames[kPrograms] = {"Quorv4", "QRVPEdit"};
    static constexpr const char* kManifestName = "Zupatch.manifest";
    // The manifest's detached signature: its 64 bytes, nothing else.
    static constexpr const char* kSignatureName = "Zupatch.manifest.sig";
    static constexpr const char* kBackupSuffix = ".bak";
    static constexpr const char* kInstallKey = "Software\\Marrowick Software\\The Vennick Edition";
    static constexpr const char* kInstallValue = "Full Path";
    static constexpr size_t kLargestProgram = 512u << 20;  // bytes

    enum class Outcome {
        kUpdated,
        kNotInstalled,  // no install folder in the registry, or it is gone
        kIncomplete,  // the manifest or a program beside the updater is missing, or the manifest is unsound
        kUnsigned,  // no signature beside the manifest
        // The signature is not the release key's (another key, or a manifest changed after it
        // was signed), or a program is not the one the signed manifest lists.
        kNotGenuine,
        kCannotWrite,  // the install folder could not take the programs; it is as it was
        // The second program could not be put in place, and the first could not be put back.
        kNotRestored,
        kPackaged,  // the package manager owns the install folder; Report::program names the package
        kInUse,  // a game or an editor runs from the install folder
    };
    struct Report {
        Outcome outcome = Outcome::kUpdated;
        std::string detail;  // what exactly happened, for logs and tests
        // kNotGenuine: the program that is not the signed one (empty: the signature failed).
        // kPackaged: the package that owns the install folder.
        // kNotRestored: the program that could not be put back.
        std::string program;
        // kNotRestored: where the installed program that could not be put back is kept (empty:
        // there was none, and the new one could not be taken out).
        std::string copy;
    };

    // One program the manifest lists: "<sha256 hex>  <size in bytes>  <name>".
    struct ManifestEntry {
        std::string sha256;
        size_t size = 0;
        std::string name;
    };
    static std::string ManifestLine(const std::string& name, const std::vector<unsigned char>& bytes);
    // Every line a sound entry, and exactly the two programs; false with the problem otherwise.
    static bool ParseManifest(const std::string& text, std::vector<ManifestEntry>& entries, std::string* problem);

    // Trusts the release key built into the updater.
    CUpdateInstaller();
    // Trusts the key given (tests sign their updates with keys of their own).
    explicit CUpdateInstaller(const UpdateCrypto::PublicKey& trustedKey);
    virtual ~CUpdateInstaller() = default;

    // The folder the updater runs from (its programs and manifest), never the working folder.
    std::string m_strSourceFolder;
    // The install folder; ReadInstallFolder fills it from the registry.
    std::string m_strInstallFolder;
    // The package manager's file lists ("<package>.list", one installed path a line).
    std::string m_strPackageLists = "/var/lib/dpkg/info";

    // The package whose file list names the install folder or a program in it (empty: none).
    std::string OwningPackage() const;

    bool ReadInstallFolder();
    // The whole update; the install folder must have been read.
    Report Install();

protected:
    // Puts the staged file in place of the target (a rename), and takes a file out of the
    // folder. Tests make them fail.
    virtual bool Replace(const std::string& staged, const std::string& target);
    virtual bool Remove(const std::string& path);

private:
    bool Verify(std::vector<std::vector<unsigned char>>& programs, Report& report) const;
    // A new file of the bytes in the install folder, under a hidden name made of the tag.
    bool Stage(const std::vector<unsigned char>& bytes, const std::string& tag, std::string& staged,
               std::string& problem) const;
    // A second name for the installed program (a copy where the file system has none); empty
    // when nothing is installed there.
    bool KeepOld(const std::string& target, const std::string& name, std::string& kept, std::string& problem) const;

    UpdateCrypto::PublicKey m_trustedKey;
};
