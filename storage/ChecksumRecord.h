#pragma once
// The universe's record of the saves written with checksums ("quorv.qdg" in the universe
// folder). A save whose checksum file has gone (a backup that kept only the game file and the
// record book, a file deleted by hand) is known by it for what it is and refused, while a save
// from before checksums, never listed, still loads unchecked and gets its checksums at its next
// save. The file: one save key a line, in order, then the seal line that proves the file
// (SaveChecksums::Sealed); "\r\n" at the ends.
//
// The record is kept twice, in quorv.qdg and in its copy quorv.qdc, each written whole and
// sealed, the copy after the record: whatever damages one file leaves the other to tell the
// saves it listed. A damaged or missing one is written again from the other. When both are
// damaged no save can be told from one made before checksums: every save without its checksum
// file is refused, and the two files are left as they are (never made again from the checksum
// files alone, which would forget a save whose checksum file has gone).
//
// A key is entered once its save's checksum file is in place: by the save, and at every start
// for each checksum file the folder holds (a universe from before the record gets one so). It
// leaves the record when its save is deleted.
#include <set>
#include <string>
#include <vector>

namespace ChecksumRecord {

constexpr const char* kFileName = "quorv.qdg";
constexpr const char* kCopyFileName = "quorv.qdc";

enum class ReadResult { kOk, kMissing, kDamaged };

std::string PathOf(const std::string& universe);
std::string CopyPathOf(const std::string& universe);
// The keys of the record, from the record or, when it is damaged or missing, from its copy.
// kOk: one of them is sound. kMissing: neither file is there (no record: a universe from before
// it). kDamaged: neither is sound and at least one is there, damaged beyond both copies.
ReadResult Read(const std::string& universe, std::set<std::string>& keys);

// Whether a save of the key without its checksum file must be refused: the record lists it, or
// the record is damaged (no such save can then be told from one made before checksums).
bool NeedsChecksums(const std::string& universe, const std::string& key);

// Enters the keys; a record that is missing with its copy is written anew with them alone, one
// of the two damaged or missing is written again from the other. The files are written only
// when that changes them. With both damaged nothing is written (see above) and the answer is
// true: every save is then taken as checked. False when a file could not be written.
bool Enter(const std::string& universe, const std::vector<std::string>& keys);
// Takes the key out of the record, when it is there.
bool Remove(const std::string& universe, const std::string& key);

// The text of a record of the keys and back (Parse is false unless every line is a save key
// and the seal holds).
std::string Format(const std::set<std::string>& keys);
bool Parse(const std::string& text, std::set<std::string>& keys);

}  // namespace ChecksumRecord
