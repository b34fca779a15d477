/*
 * Moves the player table between memory and its binary file and judges whether either is fit to
 * pass. Read opens the file and ReadFrom parses it word by word into a second CPlayerFile,
 * checking the header first and then each record as it arrives. Write runs the same CheckHeader,
 * CheckRecord and CheckBirth before Encode turns the table into bytes, so both directions share
 * one set of rules. The three vectors run in parallel: slot i holds one player's words, his last
 * name and his first name.
 */
#include "league/PlayerFile.h"

#include <cstring>
#include <memory>

#include "league/PlayerFileCodes.h"
#include "league/AtomicFile.h"
#include "league/ByteReader.h"
#include "league/LeagueLogic.h"

namespace {
// ReadFrom and Write put "the " before a record's fault and a full stop after it: "In record 3,
// the height 90 is outside 64-84." A new check should therefore pass a bare noun and no
// punctuation.
std::string Describe(const char* what, int value, const char* allowed) {
    return std::string(what) + " " + std::to_string(value) + " is outside " + allowed;
}

// Passes 0 as well as 1-32, whereas a draft-order entry must be at least kFileTeamFirst.
bool IsTeam(int v) { return v >= 0 && v <= kFileTeamLast; }

// Closes the file on each return path of Read. unique_ptr does not call its deleter for a null
// pointer, so a failed fopen does not reach fclose.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

// Appends one 16-bit value, low byte first, as the file primitives encode it.
void PutWord(std::vector<unsigned char>& out, int value) {
    // Example: 2002 is 0x07D2 and goes out as D2, then 07.
    int low = 0, high = 0;
    CLeagueLogic::ShortToBytes(value, low, high);
    out.push_back(static_cast<unsigned char>(low & 0xFF));
    out.push_back(static_cast<unsigned char>(high & 0xFF));
}

void PutChars(std::vector<unsigned char>& out, const char* text, int n) {
    for (int i = 0; i < n; ++i) out.push_back(static_cast<unsigned char>(text[i]));
}

PlayerFileMessage Damaged(const std::string& detail) {
    return {CPlayerFile::kLoadErrorTitle, std::string(CPlayerFile::kDamagedText) + "\n\n" + detail};
}

// A player is born in the hundred years before the league's first season.
constexpr int kOldestBirth = 100;

// A real day of the year: month 1-12, a day the month has in that year.
bool RealDay(int date, int year) {
    // The date packs month * 100 + day: 1231 splits into month 12 and day 31.
    const int month = date / 100, day = date % 100;
    if (date < 0 || month < 1 || month > 12 || day < 1) return false;
    static const CLeagueLogic calendar;
    // The date is real when the calendar steps from the day before onto it: 229 needs 29 to follow
    // 28 February in that year. Day 1 is settled first, as it has no day before it within the
    // month.
    return day == 1 || calendar.NextDayOfMonth(month, day - 1, year) == day;
}
}  // namespace

// Reset also sizes the three vectors, so slots 0 to 2499 can be indexed as soon as the object
// exists.
CPlayerFile::CPlayerFile() { Reset(); }

// Birth dates are real dates before the first season: the new league's rules count the days
// from a birthday one by one, so a far-off year would hold New Game for minutes.
std::string CPlayerFile::CheckBirth(const PlayerFileRecord& r, int startYear) {
    // Both ends are allowed: a first season of 2002 takes birth years 1902 to 2002. The range text
    // is a temporary that lives until Describe has returned its own string, so the c_str() pointer
    // stays valid for the call.
    if (r.BirthYear() < startYear - kOldestBirth || r.BirthYear() > startYear)
        return Describe("birth year", r.BirthYear(),
                        (std::to_string(startYear - kOldestBirth) + "-" + std::to_string(startYear)).c_str());
    if (!RealDay(r.Birthday(), r.BirthYear()))
        return Describe("birthday", r.Birthday(), ("the days of " + std::to_string(r.BirthYear())).c_str());
    return "";
}

CPlayerFile::YearSpan CPlayerFile::BirthYears() const {
    YearSpan span;
    bool any = false;
    for (const PlayerFileRecord& r : m_players) {
        if (!r.InUse()) continue;
        // The flag makes the first player set both ends. Without it the empty span's starting 1
        // would stay as the oldest year, since no ordinary birth year is below it.
        if (!any || r.BirthYear() < span.first) span.first = r.BirthYear();
        if (!any || r.BirthYear() > span.last) span.last = r.BirthYear();
        any = true;
    }
    return span;
}

// A season suits a player from his birth year to 100 years later, so the youngest sets the lower
// end and the oldest the upper. Births 1970-1980 give 1980-2070; births 1870-1980 give 1980-1970,
// which counts as empty because no season suits both.
CPlayerFile::YearSpan CPlayerFile::StartYearsFor(YearSpan births) {
    if (births.Empty()) return {};
    return {births.last, births.first + kOldestBirth};
}

void CPlayerFile::Reset() {
    m_nPlayers = 0;
    m_nStartYear = kDefaultStartYear;
    m_nSalaryCap = kDefaultSalaryCap;
    for (int s = 0; s < kDraftSlots; ++s) m_nDraftOrder[s] = s + 1;
    // assign overwrites filled slots as well as setting the size; resize would leave the old
    // players in place.
    m_players.assign(kMaxPlayers, PlayerFileRecord{});
    m_lastNames.assign(kMaxPlayers, PlayerFileLastName{});
    m_firstNames.assign(kMaxPlayers, PlayerFileFirstName{});
}

// The slot must lie in 0 to kMaxPlayers - 1. The lengths come from what CopyToSlot kept, not from
// the names passed in, because Encode takes that many characters from the slot.
void CPlayerFile::SetNames(int slot, const char* lastName, const char* firstName) {
    PlayerFileRecord& r = m_players[slot];
    r.SetLastNameLength(CopyToSlot(m_lastNames[slot].c, PlayerFileRecord::kLastNameMax + 1, lastName));
    r.SetFirstNameLength(CopyToSlot(m_firstNames[slot].c, PlayerFileRecord::kFirstNameMax + 1, firstName));
}

std::string CPlayerFile::LastName(int slot) const { return m_lastNames[slot].c_str(); }
std::string CPlayerFile::FirstName(int slot) const { return m_firstNames[slot].c_str(); }

int CPlayerFile::CountInUse() const {
    int n = 0;
    for (const PlayerFileRecord& r : m_players) n += r.InUse() ? 1 : 0;
    return n;
}

// kNoFreeSlot lies outside the table, so compare the result with it before using it as an index.
int CPlayerFile::FirstFreeSlot() const {
    for (int i = 0; i < kMaxPlayers; ++i)
        if (m_players[i].Id() == 0) return i;
    return kNoFreeSlot;
}

// Slots not in use cannot raise the result, and a table without players answers 0.
int CPlayerFile::HighestId() const {
    int best = 0;
    for (const PlayerFileRecord& r : m_players)
        if (r.Id() > best) best = r.Id();
    return best;
}

// Stops at the first fault, so a message names one value. The birth date is left to CheckBirth,
// because its range depends on the first season, which a record does not hold.
std::string CPlayerFile::CheckRecord(const PlayerFileRecord& r) {
    using namespace PlayerFileCodes;
    if (r.Id() <= 0) return Describe("player number", r.Id(), "1-32767");
    if (r.LastNameLength() < 1 || r.LastNameLength() > PlayerFileRecord::kLastNameMax)
        return Describe("last-name length", r.LastNameLength(), "1-18");
    if (r.FirstNameLength() < 1 || r.FirstNameLength() > PlayerFileRecord::kFirstNameMax)
        return Describe("first-name length", r.FirstNameLength(), "1-15");
    // GroupOf answers 0 for an unknown code, so it serves as the range test too. The stored group
    // must then agree with it: position 9 needs group 6.
    if (GroupOf(r.Position()) == 0) return Describe("position code", r.Position(), "1-27");
    if (r.PositionGroup() != GroupOf(r.Position()))
        return Describe("position group", r.PositionGroup(), "the group of the position");
    if (r.Height() < 64 || r.Height() > 84) return Describe("height", r.Height(), "64-84");
    if (r.State() < 0 || r.State() > 51) return Describe("state", r.State(), "0-51");
    const int draftTeam = r.TeamBeforeDraft();
    if (!IsTeam(draftTeam) && draftTeam != kFileTeamDraftPool && draftTeam != kFileTeamFreeAgent)
        return Describe("team before the draft", draftTeam, "0-32, 49 and 99");
    // Unlike the two draft fields, this one does not accept the draft pool's number 49.
    const int seasonTeam = r.TeamBeforeSeason();
    if (!IsTeam(seasonTeam) && seasonTeam != kFileTeamFreeAgent)
        return Describe("team before the season", seasonTeam, "0-32 and 99");
    const int drafting = r.DraftingTeam();
    if (!IsTeam(drafting) && drafting != kFileTeamDraftPool && drafting != kFileTeamFreeAgent)
        return Describe("drafting team", drafting, "0-32, 49 and 99");
    if (r.Tier() < 0 || r.Tier() > 9) return Describe("overall rating tier", r.Tier(), "0-9");
    if (r.Potential() < 0 || r.Potential() > 100) return Describe("potential percentage", r.Potential(), "0-100");
    for (int w = PlayerFileRecord::kAttributeFirst; w <= PlayerFileRecord::kAttributeLast; ++w)
        if (r[w] < 0 || r[w] > 9) return Describe(AttributeCaption(w), r[w], "0-9");
    if (r.ContractYears() < 0 || r.ContractYears() > PlayerFileRecord::kContractYearsMax)
        return Describe("years under contract", r.ContractYears(), "0-7");
    return "";
}

// Judges only the range of each entry. An order naming a team twice passes here; DraftOrderFault
// is the test for that.
std::string CPlayerFile::CheckHeader() const {
    for (int s = 0; s < kDraftSlots; ++s)
        if (m_nDraftOrder[s] < kFileTeamFirst || m_nDraftOrder[s] > kFileTeamLast)
            return "draft pick " + std::to_string(s + 1) + ": " + Describe("team", m_nDraftOrder[s], "1-32");
    return "";
}

int CPlayerFile::DraftOrderFault(const int order[kDraftSlots]) {
    bool seen[kFileTeamLast + 1] = {};
    for (int s = 0; s < kDraftSlots; ++s) {
        const int team = order[s];
        // The range test must come first, since team is used as an index into seen. Reaching the
        // end means 32 different numbers within 1-32, hence one pick per team. An order starting
        // 5, 5, 40 answers 5, because the walk stops at the first fault.
        if (team < kFileTeamFirst || team > kFileTeamLast) return -1;
        if (seen[team]) return team;
        seen[team] = true;
    }
    return 0;
}

bool CPlayerFile::Read(const std::string& path, PlayerFileMessage* failure) {
    // Binary mode matters on Windows, where text mode would translate line ends and could take a
    // 0x1A byte inside a word for the end of the file.
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        if (failure) *failure = {kOpenFailedTitle, path};
        return false;
    }
    return ReadFrom(file.get(), failure);
}

bool CPlayerFile::ReadFrom(FILE* fp, PlayerFileMessage* failure) {
    PlayerFileMessage local;
    PlayerFileMessage& fail = failure ? *failure : local;
    // The file is taken into memory in large reads and parsed there, a word at a time without a
    // call per byte. No good file is longer than every slot in use with the longest names, so
    // reading stops one byte past that: a longer file is refused as going on after its records.
    constexpr size_t kLongestFile = kHeaderBytes + static_cast<size_t>(kMaxPlayers) *
        (2 * PlayerFileRecord::kFileWords + PlayerFileRecord::kLastNameMax + PlayerFileRecord::kFirstNameMax);
    // With 91 words and full names a record takes 2 * 91 + 18 + 15 = 215 bytes, so the limit is 86
    // + 2500 * 215 = 537,586 bytes.
    std::vector<unsigned char> bytes(kLongestFile + 1);
    size_t held = 0;
    while (held < bytes.size()) {
        const size_t got = std::fread(bytes.data() + held, 1, bytes.size() - held, fp);
        if (got == 0) break;
        held += got;
    }
    CByteReader in(bytes.data(), held);
    if (!in.Signature(kSignature)) {
        fail = {kLoadErrorTitle, kWrongSignatureText};
        return false;
    }
    // Everything is read into a table aside and taken over only when the whole file is good.
    CPlayerFile read;
    const int count = in.Word();
    read.m_nStartYear = in.Word();
    read.m_nSalaryCap = in.Word();
    for (int s = 0; s < kDraftSlots; ++s) read.m_nDraftOrder[s] = in.Word();
    // One test covers the 35 words just read, before any of them is judged.
    if (!in.Ok()) {
        fail = Damaged("The file ends inside its header.");
        return false;
    }
    // count bounds the loop that indexes the slots, so it is settled before the first record.
    // Words are signed, hence the test for a negative count.
    if (count < 0 || count > kMaxPlayers) {
        fail = Damaged(Describe("The player count", count, "0-2500") + ".");
        return false;
    }
    const std::string header = read.CheckHeader();
    if (!header.empty()) {
        fail = Damaged("In the header, " + header + ".");
        return false;
    }
    read.m_nPlayers = count;
    for (int i = 0; i < count; ++i) {
        PlayerFileRecord& r = read.m_players[i];
        const std::string where = "In record " + std::to_string(i + 1) + ", ";
        // Word 2 is the last name's length, so reading pauses here to learn how many characters
        // follow. Word 3 does the same for the first name.
        for (int w = 0; w <= 2; ++w) r[w] = in.Word();
        // Lengths are checked before the characters are read, so no slot can be overrun.
        if (in.Ok() && (r.LastNameLength() < 1 || r.LastNameLength() > PlayerFileRecord::kLastNameMax)) {
            fail = Damaged(where + Describe("the last-name length", r.LastNameLength(), "1-18") + ".");
            return false;
        }
        // Once the file has ended the length was not checked, so no characters are requested and
        // the test after the last word reports the cut.
        in.Chars(read.m_lastNames[i].c, in.Ok() ? r.LastNameLength() : 0);
        r[3] = in.Word();
        if (in.Ok() && (r.FirstNameLength() < 1 || r.FirstNameLength() > PlayerFileRecord::kFirstNameMax)) {
            fail = Damaged(where + Describe("the first-name length", r.FirstNameLength(), "1-15") + ".");
            return false;
        }
        in.Chars(read.m_firstNames[i].c, in.Ok() ? r.FirstNameLength() : 0);
        for (int w = 4; w < PlayerFileRecord::kFileWords; ++w) r[w] = in.Word();
        // Comes before CheckRecord, so a cut-off record is reported as cut off and not as a bad
        // code.
        if (!in.Ok()) {
            fail =
                Damaged("The file ends inside record " + std::to_string(i + 1) + " of " + std::to_string(count) + ".");
            return false;
        }
        std::string problem = CheckRecord(r);
        // Uses the first season from this file's header, not the one in the live table.
        if (problem.empty()) problem = CheckBirth(r, read.m_nStartYear);
        if (!problem.empty()) {
            fail = Damaged(where + "the " + problem + ".");
            return false;
        }
    }
    // A header count of 2 in front of three records is refused here.
    if (!in.AtEnd()) {
        fail = Damaged("The file goes on after its " + std::to_string(count) + " records.");
        return false;
    }
    *this = std::move(read);
    return true;
}

// Must keep the order in which ReadFrom takes the words. The name lengths are used as they stand,
// so Write runs CheckRecord first, and another caller has to make sure of them too.
std::vector<unsigned char> CPlayerFile::Encode() const {
    std::vector<unsigned char> out;
    // 220 is above the 215 bytes of the longest record, so the buffer does not have to grow while
    // it is filled.
    out.reserve(kHeaderBytes + static_cast<size_t>(kMaxPlayers) * 220);
    PutChars(out, kSignature, 16);
    // Counted from the slots rather than taken from m_nPlayers, so it matches the loop below,
    // which skips the same unused slots.
    PutWord(out, CountInUse());
    PutWord(out, m_nStartYear);
    PutWord(out, m_nSalaryCap);
    for (int s = 0; s < kDraftSlots; ++s) PutWord(out, m_nDraftOrder[s]);
    for (int i = 0; i < kMaxPlayers; ++i) {
        const PlayerFileRecord& r = m_players[i];
        if (!r.InUse()) continue;
        for (int w = 0; w <= 2; ++w) PutWord(out, r[w]);
        PutChars(out, m_lastNames[i].c, r.LastNameLength());
        PutWord(out, r[3]);
        PutChars(out, m_firstNames[i].c, r.FirstNameLength());
        for (int w = 4; w < PlayerFileRecord::kFileWords; ++w) PutWord(out, r[w]);
    }
    return out;
}

bool CPlayerFile::Write(const std::string& path, PlayerFileMessage* failure) const {
    // A table the reader would refuse is not written: the name lengths bound the characters
    // taken from the name slots, and a file that cannot be read back would lose the work.
    std::string problem = CheckHeader();
    // A header fault or the first bad record ends the loop through its condition.
    for (int i = 0; problem.empty() && i < kMaxPlayers; ++i) {
        if (!m_players[i].InUse()) continue;
        problem = CheckRecord(m_players[i]);
        if (problem.empty()) problem = CheckBirth(m_players[i], m_nStartYear);
        // The screens know a player by his number and name, never by his slot.
        if (!problem.empty())
            problem = "For player " + std::to_string(m_players[i].Id()) + " (" + FirstName(i) + " " + LastName(i) +
                "), the " + problem;
    }
    if (!problem.empty()) {
        if (failure) *failure = {kSaveErrorTitle, "The player file was not saved. " + problem + "."};
        return false;
    }
    const std::vector<unsigned char> bytes = Encode();
    // Faults in the table have returned by now without touching the path, so a failure here
    // concerns the file itself.
    const bool ok = CAtomicFile::WriteWhole(path, bytes.data(), bytes.size());
    if (!ok && failure) *failure = {kCreateFailedTitle, path};
    return ok;
}
