#pragma once
// The universe's record of the saves written with checksums ("quorv.qdg" in the universe
// folder). A save whose checksum file has gone (a backup that kept only the game file and the
// record book, a file deleted by hand) is known by it for what it is and refused, while a save
// from before checksums, never listed, still loads unchecked and gets its checksums at its next
// save. The file: one save key a line, in order, then the seal line that proves the file
// (SaveChecksums::Sealed); "\r\n" at the ends.
//
// A key is entered once its save's checksum file is in place: by the save, and at every start
// for each checksum file the folder holds (so a damaged record is made again from them). It
// leaves the record when its save is deleted.
#include <set>
#include <string>
#include <vector>

namespace ChecksumRecord {

constexpr const char* kFileName = "quorv.qdg";

enum class ReadResult { kOk, kMissing, kDamaged };

std::string PathOf(const std::string& universe);
ReadResult Read(const std::string& universe, std::set<std::string>& keys);

// Whether a save of the key without its checksum file must be refused: the record lists it, or
// the record is damaged (no such save can then be told from one made before checksums).
bool NeedsChecksums(const std::string& universe, const std::string& key);

// Enters the keys; a record that is missing or damaged is written anew with them alone. The
// file is written only when it changes. False when it could not be written.
bool Enter(const std::string& universe, const std::vector<std::string>& keys);
// Takes the key out of the record, when it is there.
bool Remove(const std::string& universe, const std::string& key);

// The text of a record of the keys and back (Parse is false unless every line is a save key
// and the seal holds).
std::string Format(const std::set<std::string>& keys);
bool Parse(const std::string& text, std::set<std::string>& keys);

}  // namespace ChecksumRecord
