#pragma once
// The checksums of a save (K.qck): a BLAKE2b-256 digest of its game file, of its record book
// and of each of its season archives, so that a file changed on the disk after it was written
// is refused as damaged instead of being played as another league. The files keep their own
// layouts; the digests stand beside them, one line each, "\r\n" at the ends:
//
//   qga <64 hex digits>        the game file
//   qrc <64 hex digits>        the record book
//   <year> <64 hex digits>     the season archive K.<year>, one line per archive
//   sum <64 hex digits>        the seal: the digest of every byte before it (Sealed)
//
// The seal proves the file whole: a file cut short loses it and is damaged, as is one whose
// lines changed. Every season archive of a save with this file must be listed in it. A file
// written before the seal (the same lines without it) is read as it always was and is sealed at
// the next save; it is damaged when an archive of the save is missing from it, for that is what
// a sealed file cut between its lines looks like.
//
// The game file and record book digests change only inside a save's transaction (the journal,
// storage/SaveJournal): writing this file is the moment a save is made. A file without both of
// those lines, or empty, is damaged. A save written before saves had checksums has no such file
// and loads as it always did, unless the universe's record (storage/ChecksumRecord) says it was
// written with them.
#include <cstddef>
#include <map>
#include <memory>
#include <string>

namespace SaveChecksums {

constexpr int kDigestBytes = 32;

struct Sums {
    std::string game, book;  // 64 hex digits, "" when not recorded
    std::map<int, std::string> archives;  // year -> digest
    bool sealed = false;  // read from a sealed file (Format always seals)
};

enum class ReadResult { kOk, kMissing, kDamaged };

// Whether text is a digest as this file writes it (64 lower-case hex digits).
bool IsDigest(const std::string& text);
// The digest of bytes, as 64 lower-case hex digits.
std::string Of(const void* data, size_t size);
// The digest of a whole file; false when it cannot be read.
bool OfFile(const std::string& path, std::string& digest);

// A whole file as bytes, read once: the copy a load checks and then parses.
struct FileBytes {
    std::unique_ptr<unsigned char[]> data;
    size_t size = 0;
};
// Reads the file at path into bytes; with digest given, takes its digest on the way, each
// block hashed as it arrives. False when it cannot be opened or read.
bool ReadFile(const std::string& path, FileBytes& bytes, std::string* digest);

// The checksum file of the save at savePath (the universe folder and the 8-digit key).
std::string PathOf(const std::string& savePath);
ReadResult Read(const std::string& savePath, Sums& out);
// Writes the file beside the old one and renames it over it; false when that failed.
bool Write(const std::string& savePath, const Sums& sums);

// The text of the file and back (Parse is false on anything but well-formed lines that give
// the game file's and the record book's digests, sealed or of the form before the seal, and on
// a seal that does not hold).
std::string Format(const Sums& sums);
bool Parse(const std::string& text, Sums& out);

// A text file of the program's own that proves itself: its lines, then "sum <digest of every
// byte before>" and "\r\n". Unseal gives the lines back only when that last line is there and
// holds their digest.
std::string Sealed(const std::string& lines);
bool Unseal(const std::string& text, std::string& lines);
// Such a file whole (the checksum file, the record of saves with checksums, the journal):
// kMissing when it cannot be opened, kDamaged when it cannot be read or holds more than
// maxBytes.
ReadResult ReadSmallFile(const std::string& path, size_t maxBytes, std::string& text);

}  // namespace SaveChecksums
