/*
 * Turns a league's blocks into the game data file and back, section by section. Write and Read
 * follow the same order of sections, each opened by a signature, so a change to one must be
 * matched in the other. Records are arrays of words, and a WideWords table, shared by both
 * directions, says which of them take four bytes instead of two. Write checks nothing itself:
 * BlocksConsistent tells whether the blocks have the sizes and lengths it counts on. Read stops at
 * the first section that fails and returns a SaveFailure, which SaveFailureText puts into words.
 */
#include "storage/SavedGameFile.h"

#include <algorithm>
#include <cstring>

#include "league/ByteReader.h"
#include "league/LeagueLogic.h"

// The switch has no default, so a compiler can point out a new failure that has no text. A value
// outside the enum gets the empty text at the end.
const char* SaveFailureText(SaveFailure failure) {
    switch (failure) {
    case SaveFailure::kNone: return "";
    case SaveFailure::kGameFileMissing: return "Unable to load game data file. Saved game is missing.";
    case SaveFailure::kGameState: return "Unable to load game data file. Saved game is corrupted.";
    case SaveFailure::kOffers: return "Unable to load free agent information file. Saved game is corrupted.";
    case SaveFailure::kPlayers: return "Unable to load player information file. Saved game is corrupted.";
    case SaveFailure::kStaff: return "Unable to load staff information file. Saved game is corrupted.";
    case SaveFailure::kHistories: return "Unable to load yearly data file. Saved game is corrupted.";
    case SaveFailure::kTeams: return "Unable to load team profile data file. Saved game is corrupted.";
    case SaveFailure::kSchedule: return "Unable to load schedule data file. Saved game is corrupted.";
    case SaveFailure::kHallOfFame: return "Unable to load Hall of Fame data file. Saved game is corrupted.";
    case SaveFailure::kCities: return "Unable to load city information file. Saved game is corrupted.";
    case SaveFailure::kSeasonLines: return "Unable to load Player season data file. Saved game is corrupted.";
    case SaveFailure::kRecordBook: return "Unable to load record book file. Saved game is corrupted.";
    case SaveFailure::kGameLogIndex: return "Unable to load game log manager data file. Saved game is corrupted.";
    case SaveFailure::kBoxScoreIndex: return "Unable to load box score manager data file. Saved game is corrupted.";
    case SaveFailure::kChecksumsMissing:
        return "Unable to load saved game check file. Saved game check file is missing.";
    case SaveFailure::kFolderNotWritable:
        return "Unable to load saved game. The last save of this game was stopped, and it cannot be finished "
               "because this folder cannot be written:";
    case SaveFailure::kUniverseBusy:
        return "Unable to load saved game. Another program is using the saved games.";
    }
    return "";
}

namespace SavedGameFile {
namespace {

// Each signature is exactly 16 characters, and Read compares 16 bytes for the histories, so a new
// one must keep that length. Only the histories have two: the one ending in $ marks the current
// record layout, the other the older one.
constexpr const char* kSigGameIn = "GameInDataFile04";
constexpr const char* kSigOffers = "OffersDataFile04";
constexpr const char* kSigPlayers = "PlayerDataFile04";
constexpr const char* kSigScouts = "ScoutsDataFile04";
constexpr const char* kSigGenMgr = "GenMgrDataFile0$";
constexpr const char* kSigGenMgrOld = "GenMgrDataFile04";
constexpr const char* kSigTPrefs = "TPrefsDataFile04";
constexpr const char* kSigSchedule = "ScheduDataFile04";
constexpr const char* kSigHallOfFame = "HallFameDaFile04";
constexpr const char* kSigCities = "CitiesDataFile04";
constexpr const char* kSigSeasonLines = "PSeasoDataFile04";

// Which words of a record are written as wide values, and the bytes the record takes.
template <int N>
struct WideWords {
    bool wide[N] = {};
    size_t bytes = 2 * N;
    // Widens words first to last, both included; the bounds must lie within 0 to N - 1. A word
    // already wide is not counted again, so overlapping ranges keep bytes right. For N = 6,
    // Range(0, 0) takes bytes from 12 to 14.
    WideWords& Range(int first, int last) {
        for (int w = first; w <= last; ++w) {
            if (!wide[w]) bytes += 2;
            wide[w] = true;
        }
        return *this;
    }
};

template <int N>
size_t RecordBytes(const WideWords<N>* wide) {
    return wide ? wide->bytes : 2 * static_cast<size_t>(N);
}

// These tables are the file's layout: moving a range makes existing saves unreadable. Here 1 + 14
// + 20 + 1 = 36 words are wide, so a player record takes 552 + 72 = 624 bytes before its names.
const WideWords<276>& PlayerWide() {
    static const WideWords<276> t = WideWords<276>().Range(0, 0).Range(43, 56).Range(195, 214).Range(235, 235);
    return t;
}
const WideWords<119>& ScoutWide() {
    static const WideWords<119> t = WideWords<119>().Range(55, 86);
    return t;
}
const WideWords<124>& CoachWide() {
    static const WideWords<124> t = WideWords<124>().Range(60, 91);
    return t;
}
// The current form widens one word in each award entry, 37 words apart: 1398, 1435 and so on. The
// older form widens only the first, so reading an older record with the current table would go
// wrong from word 1435 on.
const WideWords<5910>& HistoryWide(bool oldForm) {
    static const WideWords<5910> current = [] {
        WideWords<5910> t;
        t.Range(685, 1292);
        for (int j = 0; j < SeasonHistoryRecord::kAwardEntries; ++j) t.Range(1398 + 37 * j, 1398 + 37 * j);
        return t;
    }();
    static const WideWords<5910> older = WideWords<5910>().Range(685, 1292).Range(1398, 1398);
    return oldForm ? older : current;
}
const WideWords<1297>& TeamWide() {
    static const WideWords<1297> t = WideWords<1297>().Range(877, 939);
    return t;
}
const WideWords<357>& OfferWide() {
    static const WideWords<357> t = WideWords<357>().Range(0, 356);
    return t;
}
const WideWords<6>& HallOfFameWide() {
    static const WideWords<6> t = WideWords<6>().Range(0, 0);
    return t;
}

// A record is encoded whole and written in one call: the same bytes as word after word.
template <int N>
void PutRecord(CLeagueLogic& out, const WordRecord<N>& r, const WideWords<N>* wide, FILE* fp) {
    // Four bytes a word is the worst case, so the buffer fits any table.
    unsigned char bytes[4 * N];
    unsigned char* at = bytes;
    for (int w = 0; w < N; ++w) {
        if (wide && wide->wide[w]) {
            CLeagueLogic::WideBytes(r.w[w], at);
            at += 4;
        } else {
            CLeagueLogic::WordBytes(r.w[w], at);
            at += 2;
        }
    }
    out.PutBytes(bytes, static_cast<size_t>(at - bytes), fp);
}

// A record whose bytes are all there is decoded in one run; one cut short is read word by word,
// so that it fails where it ends, as a stream would.
template <int N>
void GetRecord(CByteReader& in, WordRecord<N>& r, const WideWords<N>* wide) {
    // The size asked for must be what the loops below walk over; it is, because RecordBytes counts
    // the same wide flags they test.
    if (const unsigned char* at = in.Take(RecordBytes(wide))) {
        if (!wide) {
            for (int w = 0; w < N; ++w) r.w[w] = CByteReader::WordAt(at + 2 * w);
            return;
        }
        for (int w = 0; w < N; ++w) {
            if (wide->wide[w]) {
                r.w[w] = CByteReader::WideAt(at);
                at += 4;
            } else {
                r.w[w] = CByteReader::WordAt(at);
                at += 2;
            }
        }
        return;
    }
    for (int w = 0; w < N; ++w) r.w[w] = (wide && wide->wide[w]) ? in.Wide() : in.Word();
}

// Room for `count` records, as far as the bytes left in memory can hold them: a count the file
// does not back never becomes a huge allocation.
template <class Rec>
void ReserveBacked(std::vector<Rec>& v, int count, size_t recordBytes, const CByteReader& in) {
    if (count <= 0) return;
    // With 6240 bytes left and player records of 624 bytes, a count of 32767 reserves room for 10.
    // This only saves reallocations: the reading loops still decide how many records there are.
    const size_t backed = in.Left() / recordBytes;
    v.reserve(v.size() + std::min(static_cast<size_t>(count), backed));
}

template <class Rec>
void PutBlock(CLeagueLogic& out, const std::vector<Rec>& v, const WideWords<Rec::kWords>* wide, FILE* fp) {
    for (const Rec& r : v) PutRecord(out, r, wide, fp);
}

// Reads `count` records; the block grows only as records arrive, so a count that the file
// does not back ends at the end of the file instead of in one huge allocation.
template <class Rec>
bool GetBlock(CByteReader& in, int count, std::vector<Rec>& v, const WideWords<Rec::kWords>* wide) {
    v.clear();
    ReserveBacked(v, count, RecordBytes(wide), in);
    for (int i = 0; i < count && in.Ok(); ++i) {
        // The record is decoded in place, so one cut short stays at the end of v: the contents
        // count only when true is returned. A count of zero or less leaves v empty and is no error
        // in itself.
        v.emplace_back();
        GetRecord(in, v.back(), wide);
    }
    return in.Ok();
}

// ---- Section 1: the league state ----

struct MailText {
    // A text keeps its lengths in one run of words and its characters in another: mail i has its
    // length at lengthWord + i and its characters slot * i bytes after the start of textWord.
    int lengthWord;
    int textWord;
    int slot;
};
const MailText kMailTexts[4] = {
    {LeagueState::kMailSenderLength, LeagueState::kMailSenders, LeagueState::kSenderSlot},
    {LeagueState::kMailSubjectLength, LeagueState::kMailSubjects, LeagueState::kSubjectSlot},
    {LeagueState::kMailBodyLength, LeagueState::kMailBodies, LeagueState::kBodySlot},
    {LeagueState::kMailCaptionLength, LeagueState::kMailCaptions, LeagueState::kCaptionSlot},
};

void PutWords(CLeagueLogic& out, const LeagueState& s, int first, int last, FILE* fp) {
    out.PutWords(s.w + first, last - first + 1, fp);
}
void GetWords(CByteReader& in, LeagueState& s, int first, int last) {
    for (int w = first; w <= last; ++w) s[w] = in.Word();
}

// The state goes out as runs of plain words with the wide values between them. No run covers words
// 46 to 51, here or in GetGameState, so they are not saved.
void PutGameState(CLeagueLogic& out, const LeagueState& s, const UniverseSettings& settings, FILE* fp) {
    out.PutSignature(kSigGameIn, fp);
    PutWords(out, s, 0, 41, fp);
    out.PutConditionalWide(s.HighestPlayerId(), fp);
    PutWords(out, s, 43, 45, fp);
    PutWords(out, s, 52, 115, fp);
    out.PutConditionalWide(s.SalaryCap(), fp);
    out.PutConditionalWide(s.MinimumSalaryUnit(), fp);
    PutWords(out, s, 118, 119, fp);
    for (int w = 120; w <= 183; ++w) out.PutWide(s[w], fp);
    PutWords(out, s, 184, 1111, fp);
    for (int t = 0; t < LeagueState::kTransactions; ++t) {
        const TransactionEntry& e = s.Transaction(t);
        out.PutWords(e.w, TransactionEntry::kSalary, fp);
        out.PutWide(e.Salary(), fp);
    }
    PutWords(out, s, 85112, 85120, fp);
    for (int i = 0; i < LeagueState::kMailSlots; ++i) {
        out.PutWord(s.MailUsed(i), fp);
        for (const MailText& m : kMailTexts) {
            // PutChars is given n bytes straight from the slot, so n must fit in it;
            // BlocksConsistent wants it below m.slot.
            const int n = s[m.lengthWord + i];
            out.PutWord(n, fp);
            out.PutChars(s.Chars(m.textWord) + m.slot * i, n, fp);
        }
        for (int v = 1; v <= 7; ++v) out.PutWord(s.MailValue(i, v), fp);
    }
    PutWords(out, s, 85121, 85122, fp);
    // These options come from the settings, not the league state; GetGameState hands them back in
    // Extras.
    for (int k = 0; k < kNewGameOptions; ++k) out.PutWord(settings[kFirstNewGameOption + k], fp);
}

// Mirrors PutGameState step by step. Values are stored without testing the input each time, so s
// is of use only when this returns true.
bool GetGameState(CByteReader& in, LeagueState& s, Extras& extras) {
    if (!in.Signature(kSigGameIn)) return false;
    GetWords(in, s, 0, 41);
    s.SetHighestPlayerId(in.Wide());
    GetWords(in, s, 43, 45);
    GetWords(in, s, 52, 115);
    s.SetSalaryCap(in.Wide());
    s.SetMinimumSalaryUnit(in.Wide());
    GetWords(in, s, 118, 119);
    for (int w = 120; w <= 183; ++w) s[w] = in.Wide();
    GetWords(in, s, 184, 1111);
    for (int t = 0; t < LeagueState::kTransactions; ++t) {
        TransactionEntry& e = s.Transaction(t);
        for (int w = 0; w < TransactionEntry::kSalary; ++w) e[w] = in.Word();
        e.SetSalary(in.Wide());
    }
    GetWords(in, s, 85112, 85120);
    for (int i = 0; i < LeagueState::kMailSlots && in.Ok(); ++i) {
        s.SetMailUsed(i, in.Word());
        for (const MailText& m : kMailTexts)
            s[m.lengthWord + i] = in.CountedText(s.Chars(m.textWord) + m.slot * i, m.slot);
        for (int v = 1; v <= 7; ++v) s.SetMailValue(i, v, in.Word());
    }
    GetWords(in, s, 85121, 85122);
    for (int k = 0; k < kNewGameOptions; ++k) extras.newGameOptions[k] = in.Word();
    return in.Ok();
}

// ---- Sections 3 and 9: records with texts ----

void PutPlayers(CLeagueLogic& out, const LeagueBlocks& b, FILE* fp) {
    // Players are not a plain block: each record is followed at once by its last and first name.
    // The name lengths are in the record itself, so the three vectors must run in step.
    out.PutSignature(kSigPlayers, fp);
    out.PutWord(static_cast<int>(b.players.size()), fp);
    for (size_t i = 0; i < b.players.size(); ++i) {
        const PlayerRecord& p = b.players[i];
        PutRecord(out, p, &PlayerWide(), fp);
        out.PutChars(b.lastNames[i].c, p.LastNameLength(), fp);
        out.PutChars(b.firstNames[i].c, p.FirstNameLength(), fp);
    }
}

bool GetPlayers(CByteReader& in, LeagueBlocks& b) {
    if (!in.Signature(kSigPlayers)) return false;
    const int n = in.Length(32767);
    const size_t playerBytes = RecordBytes(&PlayerWide());  // and the names, of no length at least
    ReserveBacked(b.players, n, playerBytes, in);
    ReserveBacked(b.lastNames, n, playerBytes, in);
    ReserveBacked(b.firstNames, n, playerBytes, in);
    for (int i = 0; i < n && in.Ok(); ++i) {
        b.players.emplace_back();
        PlayerRecord& p = b.players.back();
        GetRecord(in, p, &PlayerWide());
        b.lastNames.emplace_back();
        b.firstNames.emplace_back();
        b.lastNames.back().Clear();
        b.firstNames.back().Clear();
        // The lengths come from the file and the names go into fixed slots, so both are checked
        // before any character is read. A length equal to the slot's kSize is already refused.
        if (!in.Check(p.LastNameLength() >= 0 && p.LastNameLength() < LastNameSlot::kSize && p.FirstNameLength() >= 0 &&
                      p.FirstNameLength() < FirstNameSlot::kSize))
            break;
        in.Chars(b.lastNames.back().c, p.LastNameLength());
        in.Chars(b.firstNames.back().c, p.FirstNameLength());
    }
    b.counts->SetPlayers(static_cast<int>(b.players.size()));
    return in.Ok();
}

// Only the first cityCount cities are written, with no count in front, so GetCities must be given
// the same number. All kManagerNameBytes bytes of the name follow its length, however short the
// name is.
void PutCities(CLeagueLogic& out, const LeagueBlocks& b, int cityCount, FILE* fp) {
    out.PutSignature(kSigCities, fp);
    for (int c = 0; c < cityCount; ++c) PutRecord<23>(out, b.cities[c], nullptr, fp);
    PutBlock(out, b.weekPerformances, nullptr, fp);
    out.PutWord(b.managerName->length, fp);
    out.PutChars(b.managerName->text, kManagerNameBytes, fp);
}

bool GetCities(CByteReader& in, LeagueBlocks& b, int cityCount) {
    if (!in.Signature(kSigCities)) return false;
    if (!GetBlock(in, cityCount, b.cities, nullptr)) return false;
    if (!GetBlock(in, WeekPerformanceEntry::kEntries, b.weekPerformances, nullptr)) return false;
    b.managerName = std::make_unique<ManagerName>();
    const int n = in.Length(kManagerNameBytes);
    in.Chars(b.managerName->text, kManagerNameBytes);
    // n becomes an index only once the input is known to be good. At its largest,
    // kManagerNameBytes, the terminator goes right behind the bytes read, so text must have room
    // for one more.
    if (!in.Ok()) return false;
    b.managerName->length = n;
    b.managerName->text[n] = '\0';
    return true;
}

}  // namespace

// Counts must be set by the caller, for it is read without a test. The 32767 limit is the one Read
// puts on the same counts; season lines are left out of it because their count is written wide.
bool BlocksConsistent(const LeagueBlocks& b, int cityCount) {
    const LeagueCounts& c = *b.counts;
    if (!b.state || !b.managerName || !b.recordBook) return false;
    // A negative count is refused before the cast, which would turn it into a huge size.
    const auto sized = [](size_t size, int count) { return count >= 0 && size == static_cast<size_t>(count); };
    if (!sized(b.offers.size(), c.Offers()) || !sized(b.players.size(), c.Players()) ||
        !sized(b.lastNames.size(), c.Players()) || !sized(b.firstNames.size(), c.Players()) ||
        !sized(b.seasonLines.size(), c.SeasonLines()) || !sized(b.scouts.size(), c.Scouts()) ||
        !sized(b.coaches.size(), c.Coaches()) || !sized(b.agents.size(), c.Agents()) ||
        !sized(b.quarterbacks.size(), c.Quarterbacks()) || !sized(b.histories.size(), c.SeasonHistories()) ||
        !sized(b.hallOfFame.size(), c.HallOfFame()))
        return false;
    // Counts written as one value.
    for (int n : {c.Offers(), c.Players(), c.Scouts(), c.Coaches(), c.Agents(), c.Quarterbacks(), c.SeasonHistories(),
                  c.HallOfFame()})
        if (n > 32767) return false;
    // These blocks have no count in the file and Read expects exactly these sizes, so any other
    // size would shift every section after them.
    if (b.teams.size() != TeamRecord::kTeams ||
        b.schedule.size() != static_cast<size_t>(TeamRecord::kTeams * ScheduleEntry::kWeeks) ||
        b.weekPerformances.size() != static_cast<size_t>(WeekPerformanceEntry::kEntries))
        return false;
    // Extra cities are allowed, since PutCities writes only cityCount of them; with fewer it would
    // read past the vector.
    if (cityCount < 0 || b.cities.size() < static_cast<size_t>(cityCount)) return false;
    for (const PlayerRecord& p : b.players)
        if (p.LastNameLength() < 0 || p.LastNameLength() >= LastNameSlot::kSize || p.FirstNameLength() < 0 ||
            p.FirstNameLength() >= FirstNameSlot::kSize)
            return false;
    for (int i = 0; i < LeagueState::kMailSlots; ++i)
        for (const MailText& m : kMailTexts) {
            const int n = (*b.state)[m.lengthWord + i];
            if (n < 0 || n >= m.slot) return false;
        }
    if (b.managerName->length < 0 || b.managerName->length > kManagerNameBytes) return false;
    // The record book must be whole too, although Write does not put it in this file.
    for (int p = 0; p < RecordBook::kPlanes; ++p)
        if (b.recordBook->plane[p].size() != static_cast<size_t>(RecordBook::PlaneSize(p))) return false;
    return true;
}

// The signature and the table must change together, for Read picks its table by the signature
// alone.
void WriteHistories(CLeagueLogic& out, const std::vector<SeasonHistoryRecord>& histories, FILE* fp, bool oldForm) {
    out.PutSignature(oldForm ? kSigGenMgrOld : kSigGenMgr, fp);
    out.PutWord(static_cast<int>(histories.size()), fp);
    PutBlock(out, histories, &HistoryWide(oldForm), fp);
}

// Blocks of varying size have their count in front. Teams, schedule, cities and week performances
// have none, as Read knows their sizes beforehand.
void Write(CLeagueLogic& out, const LeagueBlocks& b, const UniverseSettings& settings, FILE* fp) {
    const int cityCount = settings.CityCount();
    PutGameState(out, *b.state, settings, fp);

    out.PutSignature(kSigOffers, fp);
    out.PutWord(static_cast<int>(b.offers.size()), fp);
    PutBlock(out, b.offers, &OfferWide(), fp);

    PutPlayers(out, b, fp);

    out.PutSignature(kSigScouts, fp);
    out.PutWord(static_cast<int>(b.scouts.size()), fp);
    PutBlock(out, b.scouts, &ScoutWide(), fp);
    out.PutWord(static_cast<int>(b.coaches.size()), fp);
    PutBlock(out, b.coaches, &CoachWide(), fp);
    out.PutWord(static_cast<int>(b.agents.size()), fp);
    PutBlock(out, b.agents, nullptr, fp);
    out.PutWord(static_cast<int>(b.quarterbacks.size()), fp);
    PutBlock(out, b.quarterbacks, nullptr, fp);

    WriteHistories(out, b.histories, fp, false);

    out.PutSignature(kSigTPrefs, fp);
    PutBlock(out, b.teams, &TeamWide(), fp);

    out.PutSignature(kSigSchedule, fp);
    PutBlock(out, b.schedule, nullptr, fp);

    out.PutSignature(kSigHallOfFame, fp);
    out.PutWord(static_cast<int>(b.hallOfFame.size()), fp);
    PutBlock(out, b.hallOfFame, &HallOfFameWide(), fp);

    PutCities(out, b, cityCount, fp);

    out.PutSignature(kSigSeasonLines, fp);
    out.PutWide(static_cast<int32_t>(b.seasonLines.size()), fp);
    PutBlock(out, b.seasonLines, nullptr, fp);
}

// The caller must have set into.counts. A failure leaves the blocks partly filled, so they are not
// to be used then. The record book is not filled here.
SaveFailure Read(CByteReader& in, int cityCount, LeagueBlocks& into, Extras& extras) {
    LeagueCounts& c = *into.counts;

    into.state = LeagueState::Create();
    if (!GetGameState(in, *into.state, extras)) return SaveFailure::kGameState;

    if (!in.Signature(kSigOffers)) return SaveFailure::kOffers;
    if (!GetBlock(in, in.Length(32767), into.offers, &OfferWide())) return SaveFailure::kOffers;
    c.SetOffers(static_cast<int>(into.offers.size()));

    if (!GetPlayers(in, into)) return SaveFailure::kPlayers;

    if (!in.Signature(kSigScouts)) return SaveFailure::kStaff;
    // The four lists follow one another in the file and || reads them from left to right, so their
    // order here is part of the format.
    if (!GetBlock(in, in.Length(32767), into.scouts, &ScoutWide()) ||
        !GetBlock(in, in.Length(32767), into.coaches, &CoachWide()) ||
        !GetBlock(in, in.Length(32767), into.agents, nullptr) ||
        !GetBlock(in, in.Length(32767), into.quarterbacks, nullptr))
        return SaveFailure::kStaff;
    c.SetScouts(static_cast<int>(into.scouts.size()));
    c.SetCoaches(static_cast<int>(into.coaches.size()));
    c.SetAgents(static_cast<int>(into.agents.size()));
    c.SetQuarterbacks(static_cast<int>(into.quarterbacks.size()));

    {
        // Read by hand because two signatures are accepted, and the one found picks the record
        // layout. The 16 characters have no terminator, hence memcmp.
        char sig[16];
        in.Chars(sig, 16);
        const bool current = std::memcmp(sig, kSigGenMgr, 16) == 0;
        const bool older = std::memcmp(sig, kSigGenMgrOld, 16) == 0;
        // Every rule reads the current season's record: a league has at least one.
        if (!in.Ok() || !(current || older)) return SaveFailure::kHistories;
        const int n = in.Length(32767);
        if (!in.Check(n >= 1) || !GetBlock(in, n, into.histories, &HistoryWide(older))) return SaveFailure::kHistories;
        c.SetSeasonHistories(n);
    }

    if (!in.Signature(kSigTPrefs) || !GetBlock(in, TeamRecord::kTeams, into.teams, &TeamWide()))
        return SaveFailure::kTeams;
    if (!in.Signature(kSigSchedule) ||
        !GetBlock(in, TeamRecord::kTeams * ScheduleEntry::kWeeks, into.schedule, nullptr))
        return SaveFailure::kSchedule;

    if (!in.Signature(kSigHallOfFame) || !GetBlock(in, in.Length(32767), into.hallOfFame, &HallOfFameWide()))
        return SaveFailure::kHallOfFame;
    c.SetHallOfFame(static_cast<int>(into.hallOfFame.size()));

    if (!GetCities(in, into, cityCount)) return SaveFailure::kCities;

    if (!in.Signature(kSigSeasonLines)) return SaveFailure::kSeasonLines;
    const int32_t lines = in.Wide();
    // A negative count is refused here because GetBlock would take it for an empty block. This is
    // the last section, so bytes left over fail the load too.
    if (!in.Check(lines >= 0) || !GetBlock(in, lines, into.seasonLines, nullptr) || !in.AtEnd())
        return SaveFailure::kSeasonLines;
    c.SetSeasonLines(lines);

    // The indexes a player record holds into other blocks must lie inside them.
    const int qbs = c.Quarterbacks();
    // Checked last because the quarterbacks and season lines come later in the file than the
    // players. An index of -1 passes, and with no quarterbacks it is the only one that does.
    for (const PlayerRecord& p : into.players) {
        if (p.QuarterbackIndex() < -1 || p.QuarterbackIndex() >= qbs || p.ArchivedSeasons() < 0 ||
            p.ArchivedSeasons() > PlayerRecord::kMaxArchivedSeasons)
            return SaveFailure::kPlayers;
        // A player's kLinesPerPlayer lines must all exist: a start at lines - kLinesPerPlayer is
        // the last allowed, ending on line lines - 1. With fewer lines than one run the limit is
        // negative, and any player fails the load.
        if (p.FirstSeasonLine() < 0 || p.FirstSeasonLine() > lines - PlayerSeasonLine::kLinesPerPlayer)
            return SaveFailure::kSeasonLines;
    }
    return SaveFailure::kNone;
}

}  // namespace SavedGameFile
