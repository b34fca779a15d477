#pragma once
// CUpdateInstaller: what the updater does, without its window. It puts the two programs of an
// update, the game and the editor, from the updater's own folder into the install folder the
// registry names.
//
// Nothing outside is trusted: both programs must match the manifest beside the updater (size
// and SHA-256) before anything is written. Each program is written to a temporary file in the
// install folder, made executable (0755) and flushed, and only then renamed over the installed
// one, so a program is never half written. The installed pair is kept as "<name>.bak" before it
// is replaced; when the second program cannot be put in place the first one is restored, so the
// game and the editor always come from the same release. The updater never asks for more
// rights than the user has: a folder it cannot write is a failure.
#include <string>
#include <vector>

class CUpdateInstaller {
public:
    static constexpr int kPrograms = 2;
    static constexpr const char* kProgramNames[kPrograms] = {"Quorv4", "QRVPEdit"};
    static constexpr const char* kManifestName = "Zupatch.manifest";
    static constexpr const char* kBackupSuffix = ".bak";
    static constexpr const char* kInstallKey = "Software\\Marrowick Software\\The Vennick Edition";
    static constexpr const char* kInstallValue = "Full Path";
    static constexpr size_t kLargestProgram = 512u << 20;  // bytes

    enum class Outcome {
        kUpdated,
        kNotInstalled,  // no install folder in the registry, or it is gone
        kIncomplete,  // the manifest or a program beside the updater is missing or does not match
        kCannotWrite,  // the install folder could not take the programs; it is as it was
    };
    struct Report {
        Outcome outcome = Outcome::kUpdated;
        std::string detail;  // what exactly happened, for logs and tests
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

    virtual ~CUpdateInstaller() = default;

    // The folder the updater runs from (its programs and manifest), never the working folder.
    std::string m_strSourceFolder;
    // The install folder; ReadInstallFolder fills it from the registry.
    std::string m_strInstallFolder;

    bool ReadInstallFolder();
    // The whole update; the install folder must have been read.
    Report Install();

protected:
    // Puts the staged file in place of the target (a rename). Tests make it fail.
    virtual bool Replace(const std::string& staged, const std::string& target);

private:
    bool Verify(std::vector<std::vector<unsigned char>>& programs, std::string& problem) const;
    bool Stage(const std::vector<unsigned char>& bytes, const std::string& name, std::string& staged,
               std::string& problem) const;
    bool KeepBackup(const std::string& target, std::string& problem) const;
};

// The folder of the running program (from the system, not the working folder).
std::string RunningProgramFolder();
