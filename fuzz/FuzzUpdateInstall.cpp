// The updater's whole update, verify and install (updater/UpdateInstaller), from an update
// folder with a fuzzed manifest and signature into an install folder with a release in place.
// Only a manifest signed with the trusted key that lists both programs as they are gets in:
// then both new programs are in place and the old pair is the backup, nothing else of the
// folder changed. Anything else is refused with the folder exactly as it was.
//
// Input: three parts (fuzz::SplitInput): a byte of choices (bit 0: the manifest is signed here
// with the trusted key, bit 1: with another key, else the third part is its signature; bit 2:
// no signature at all; bit 3: the editor is missing from the update; bit 4: nothing is
// installed yet), the manifest, the signature.
#include <filesystem>

#include "fuzz/FuzzSaveStates.h"
#include "fuzz/FuzzSupport.h"
#include "updater/UpdateCrypto.h"
#include "updater/UpdateInstaller.h"

namespace fs = std::filesystem;

namespace {

struct Keys {
    Keys() {
        UpdateCrypto::NewKeyPair(trusted, trustedSecret);
        UpdateCrypto::NewKeyPair(other, otherSecret);
    }
    UpdateCrypto::PublicKey trusted, other;
    UpdateCrypto::Bytes trustedSecret, otherSecret;
};

fuzz::FileContent Text(const std::string& text) { return fuzz::Content(std::vector<uint8_t>(text.begin(), text.end())); }

// The installed release, and a file of the folder that is no program.
fuzz::FolderFiles Installed(bool any) {
    if (!any) return {{"notes", Text("mine")}};
    return {{"Quorv4", Text("old game")},
            {"QRVPEdit", Text("old editor")},
            {"Quorv4.bak", Text("older game")},
            {"notes", Text("mine")}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Keys keys;
    const std::vector<std::vector<uint8_t>> parts = fuzz::SplitInput(data, size, 3);
    const uint8_t choices = parts[0].empty() ? 0 : parts[0][0];
    const bool signTrusted = choices & 1, signOther = (choices & 2) && !signTrusted, noSignature = choices & 4;
    const bool editorMissing = choices & 8, nothingInstalled = choices & 16;
    const std::string manifest(parts[1].begin(), parts[1].end());

    const std::string update = fuzz::ScratchPath("update"), install = fuzz::ScratchPath("install");
    fuzz::FolderFiles source;
    for (const char* name : CUpdateInstaller::kProgramNames)
        if (!(editorMissing && std::string(name) == "QRVPEdit")) source[name] = fuzz::Content(fuzz::UpdateProgramBytes(name));
    source[CUpdateInstaller::kManifestName] = fuzz::Content(parts[1]);
    if (!noSignature) {
        UpdateCrypto::Bytes signature(parts[2].begin(), parts[2].end());
        if (signTrusted || signOther)
            signature = UpdateCrypto::Sign(manifest, signTrusted ? keys.trustedSecret : keys.otherSecret);
        source[CUpdateInstaller::kSignatureName] = fuzz::Content(signature);
    }
    const fuzz::FolderFiles before = Installed(!nothingInstalled);
    fuzz::WriteFolder(update, source);
    fuzz::WriteFolder(install, before);

    CUpdateInstaller installer(keys.trusted);
    installer.m_strSourceFolder = update;
    installer.m_strInstallFolder = install;
    const CUpdateInstaller::Report report = installer.Install();
    const fuzz::FolderFiles after = fuzz::ReadFolder(install);
    FUZZ_EXPECT(report.outcome != CUpdateInstaller::Outcome::kNotRestored);
    if (report.outcome != CUpdateInstaller::Outcome::kUpdated) {
        FUZZ_EXPECT(fuzz::SameFolder(after, before));
        return 0;
    }
    // Taken: signed with the trusted key, listing exactly the two programs as they are.
    FUZZ_EXPECT(signTrusted && !noSignature && !editorMissing);
    std::vector<CUpdateInstaller::ManifestEntry> entries;
    FUZZ_EXPECT(CUpdateInstaller::ParseManifest(manifest, entries, nullptr));
    for (const CUpdateInstaller::ManifestEntry& e : entries) {
        const std::vector<uint8_t> bytes = fuzz::UpdateProgramBytes(e.name);
        FUZZ_EXPECT(e.size == bytes.size() && e.sha256 == UpdateCrypto::Sha256Hex(bytes.data(), bytes.size()));
    }
    fuzz::FolderFiles expected = {{"notes", Text("mine")}};
    for (const char* name : CUpdateInstaller::kProgramNames) {
        expected[name] = fuzz::Content(fuzz::UpdateProgramBytes(name));
        if (!nothingInstalled) expected[std::string(name) + CUpdateInstaller::kBackupSuffix] = before.at(name);
    }
    FUZZ_EXPECT(fuzz::SameFolder(after, expected));
    return 0;
}
