// The draft class file: reading and checking it, the rating conversion, and the import.
#include "personnel/DraftClassFile.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "league/ByteReader.h"
#include "personnel/DraftClass.h"
#include "personnel/StaffNames.h"
#include "storage/NewLeagueFill.h"

namespace {

// Reads a file of prospects into memory, tests each one against the name libraries, the home towns
// and the room in a save, and then turns them into players of the draft pool. ImportDraftClass
// runs the steps in that order, and the league's players stay as they are until Check has passed
// the whole file. Import then replaces the old pool with empty records, and ImportEntry fills them
// one by one, sharing a running index into the quarterback block. Ratings in the file are
// converted to the league's scale; the missing ones are drawn near the average of related
// converted ratings.
constexpr int kLinebackerCode = 13;
constexpr int kLastPositionCode = 15;
constexpr int kBandHalfWidth = 66;  // a derived rating is drawn within this of its family's average
constexpr int kPassingRatings = 11;  // file values 7-17 into quarterback words 0-10
constexpr int kMostPlayers = 32767;  // a saved game counts its players in one 16-bit word

// Attribute words of file values 18-47, in file order. Courage and big-play receiving lie in the
// file in the opposite order to the record's words.
constexpr int kAttributeWords[30] = {
    kAttrBreakawaySpeed,     kAttrPowerInside,     kAttrThirdDownRunning, kAttrHoleRecognition,
    kAttrElusiveness,        kAttrAvoidDrops,      kAttrGettingDownfield, kAttrRouteRunning,
    kAttrThirdDownCatching,  kAttrCourage,         kAttrBigPlayReceiving, kAttrPuntReturns,
    kAttrKickReturns,        kAttrAvoidFumbles,    kAttrPuntingPower,     kAttrPuntHangTime,
    kAttrDirectionalPunting, kAttrKickoffDistance, kAttrKickoffHangTime,  kAttrKickingAccuracy,
    kAttrPlaceKickingPower,  kAttrRunBlocking,     kAttrPassBlocking,     kAttrRunDefense,
    kAttrPassRushTechnique,  kAttrManToManDefense, kAttrZoneDefense,      kAttrInterceptions,
    kAttrSpecialTeams,       kAttrEndurance,
};

// The rating families whose averages bound the ratings the file does not carry.
enum Family { kRunning, kFullback, kTightEnd, kReceiving, kLine, kPassRush, kCoverage, kFamilies };
// The ranges follow the numeric order of the attribute words, so renumbering those constants would
// change the families. Families overlap: run blocking counts for fullbacks, tight ends and the
// line alike.
bool InFamily(Family f, int word) {
    const bool running = (word >= kAttrBreakawaySpeed && word <= kAttrElusiveness) || word == kAttrAvoidFumbles;
    const bool receiving = word >= kAttrAvoidDrops && word <= kAttrCourage;
    const bool blocking = word == kAttrRunBlocking || word == kAttrPassBlocking;
    switch (f) {
    case kRunning: return running;
    case kFullback: return running || blocking;
    case kTightEnd: return receiving || blocking;
    case kReceiving: return receiving;
    case kLine: return blocking;
    case kPassRush: return word == kAttrRunDefense || word == kAttrPassRushTechnique;
    case kCoverage: return (word >= kAttrRunDefense && word <= kAttrZoneDefense) || word == kAttrInterceptions;
    default: return false;
    }
}

struct Band {
    int lo = 375, hi = 375;
};

// The change the birth year brings to the potential percentage, by age in the league year.
int AgePotential(int birthYear, int year) {
    // The age is a plain difference of years; the birthday plays no part. The steps differ from
    // those of a generated prospect: age 22 costs 1 here and 8 in CDraftClass::AgeOfDraw.
    const int age = year - birthYear;
    if (age <= 21) return -3;
    switch (age) {
    case 22: return -1;
    case 23: return 1;
    case 24: return 4;
    case 25: return 6;
    case 26: return 8;
    default: return 10;
    }
}

// LoadStringA returns the number of characters copied, so an id without text counts as missing.
// The test for a positive id comes first, because a negative file value would become a huge
// unsigned id.
bool HasLibraryString(HMODULE library, int id) {
    char buffer[80];
    return id > 0 && LoadStringA(library, static_cast<UINT>(id), buffer, static_cast<int>(sizeof buffer)) > 0;
}

// Lets the unique_ptr close the file on each way out of the reader. A unique_ptr does not call its
// deleter for null, so a failed open never reaches fclose.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

}  // namespace

// Spreads 15 file codes over 16 groups: 1-12 stay as they are, 13 becomes group 13 or 14 by the
// coin, 14 becomes 15 and 15 becomes 16. The result 0 marks a code outside 1-15, and Check refuses
// the file on it.
int GroupOfPositionCode(int code, int coin) {
    if (code < 1 || code > kLastPositionCode) return 0;
    if (code < kLinebackerCode) return code;
    if (code == kLinebackerCode) return coin ? 14 : 13;
    return code + 1;
}

int AttributeWordOfValue(int value) {
    return value >= DraftClassEntry::kFirstAttribute && value <= DraftClassEntry::kLastAttribute
        ? kAttributeWords[value - DraftClassEntry::kFirstAttribute]
        : 0;
}

// Scales the points above 375 by two percentages, f by position and league age and h by the size
// of the rating. Example: 475 for a quarterback in a young league gives x = 100, f = 136 and h =
// 72, so f becomes 97 and the result is 472; in an old league f starts at 124, becomes 89 and
// gives 464.
int ConvertImportedRating(int rating, int group, bool oldLeague) {
    if (rating <= 375) return 375;
    const long long x = rating - 375;
    // Quarterbacks, running backs and wide receivers start from a lower percentage, but above 100
    // points they lose it more slowly: one percent for every 9 points in a young league, against
    // every 6 for the other groups.
    const bool skill = group == 1 || group == 2 || group == 5;
    long long f = oldLeague ? (skill ? 124 : 132) : (skill ? 136 : 144);
    if (x > 100) {
        if (oldLeague) f = 150 - static_cast<long long>((x - 100) / (skill ? 10.71 : 6.52));
        else f = 147 - (x - 100) / (skill ? 9 : 6);
    }
    // Up to 100 points h falls from 122 to 72, so low ratings gain and higher ones shrink. From
    // 101 to 199 points it lies between 55 and 66, and from 200 on it climbs again from 64. The
    // divisions drop their fractions, which makes it move in steps.
    long long h;
    if (x <= 30) h = 115 + (30 - x) / 4;
    else if (x <= 50) h = 105 + (50 - x) / 6;
    else if (x <= 65) h = 94 + (66 - x) / 5;
    else if (x <= 80) h = 84 + (81 - x) / 4;
    else if (x <= 100) h = 72 + (100 - x) / 3;
    else if (x <= 150) h = 66 - (150 - x) / 5;
    else if (x < 200) h = 64 - (200 - x) / 5;
    else h = 74 - (250 - x) / 5;
    // The product is cut to a whole percentage before it meets the rating: 200 points for a
    // quarterback in a young league give 136 * 64 / 100 = 87, then 174 points and a rating of 549.
    f = f * h / 100;
    // Far above the scale the factors turn negative; the rating still stays on the scale.
    return 375 + static_cast<int>(std::clamp(x * f / 100, 0LL, 250LL));
}

// The entries are left empty on each failure. The problem text is set for kDamaged alone, worded
// to continue the sentence that ImportDraftClass shows.
DraftFileRead ReadDraftClassFile(const std::string& path, std::vector<DraftClassEntry>& entries, std::string& problem) {
    entries.clear();
    problem.clear();
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return DraftFileRead::kCannotOpen;
    CByteReader in(file.get());
    if (!in.Signature(kDraftClassSignature)) return DraftFileRead::kSignature;
    const int count = in.Word();
    // The count is tested before it sizes the vector, since a negative one would turn into an
    // enormous size. Zero is accepted and reads as a class without prospects.
    if (!in.Ok() || count < 0) {
        problem = "it holds no valid prospect count";
        return DraftFileRead::kDamaged;
    }
    entries.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The words go into v in file order, so the order and length of that array are the layout
        // of a prospect in the file.
        for (int16_t& v : entries[static_cast<size_t>(i)].v) v = static_cast<int16_t>(in.Word());
        // Tested once a prospect, after all its words. The entries read so far are thrown away
        // too, so a file cut short never yields a partial class.
        if (!in.Ok()) {
            problem = "it ends in prospect " + std::to_string(i + 1) + " of " + std::to_string(count);
            entries.clear();
            return DraftFileRead::kDamaged;
        }
    }
    return DraftFileRead::kOk;
}

// Home-town ids ascend with the states, each state holding up to three ranges of them; a state
// without towns in a range has none there (its first id 0), so the state is found by the range
// that holds the id rather than by counting first ids.
int CDraftClassImport::StateOfHomeTown(int homeTown) const {
    // Town ids count from 1, and 0 is the answer for an id that belongs to no state.
    if (homeTown < 1 || homeTown > static_cast<int>(m_blocks.homeTowns.size())) return 0;
    const int states = std::min(static_cast<int>(m_blocks.states.size()), StateRecord::kStates);
    for (int s = 0; s < states; ++s)
        for (int k = 0; k < 3; ++k) {
            const StateRecord& r = m_blocks.states[static_cast<size_t>(s)];
            // A range is its first id and its number of towns, with the end left out: first id 40
            // with 10 towns holds 40 to 49.
            if (r.TownRange(k, 1) > 0 && homeTown >= r.TownRange(k, 0) &&
                homeTown < r.TownRange(k, 0) + r.TownRange(k, 1))
                return s + 1;
        }
    return 0;
}

// Returns the first problem found, or empty text when the class can be imported. It changes
// nothing, and Import relies on it, because codes, names and towns are not tested again there.
std::string CDraftClassImport::Check(const std::vector<DraftClassEntry>& entries, HMODULE firstNames,
                                     HMODULE lastNames) const {
    // The prospects join the players outside the draft pool: together they must fit a save.
    int kept = 0;
    // Players of the present pool are left out because Import drops them first. With 2000 others,
    // 30767 prospects still fit.
    for (const PlayerRecord& p : m_blocks.players) kept += !p.InDraftPool();
    // Compared as signed numbers, so that a league already above the limit gives a negative room
    // and not a huge unsigned one.
    if (static_cast<long long>(entries.size()) > kMostPlayers - kept)
        return "it holds " + std::to_string(entries.size()) + " prospects, more than the " +
            std::to_string(kMostPlayers - kept) + " a saved game has room for beside the league's players";
    for (size_t i = 0; i < entries.size(); ++i) {
        const DraftClassEntry& e = entries[i];
        const std::string which = "prospect " + std::to_string(i + 1);
        const int code = e.v[DraftClassEntry::kPositionCode];
        // Coin 0 is enough here: code 13 gives a valid group with either coin.
        if (GroupOfPositionCode(code, 0) == 0)
            return which + " has the position code " + std::to_string(code) + ", not 1-15";
        if (!HasLibraryString(lastNames, e.v[DraftClassEntry::kLastName]))
            return which + " has the last name " + std::to_string(e.v[DraftClassEntry::kLastName]) +
                ", which the name library does not hold";
        if (!HasLibraryString(firstNames, e.v[DraftClassEntry::kFirstName]))
            return which + " has the first name " + std::to_string(e.v[DraftClassEntry::kFirstName]) +
                ", which the name library does not hold";
        if (StateOfHomeTown(e.v[DraftClassEntry::kHomeTown]) == 0)
            return which + " has the home town " + std::to_string(e.v[DraftClassEntry::kHomeTown]) +
                ", which lies in no state";
    }
    return "";
}

// True from the sixth year after the first season: a league begun in 2000 is old from 2006 on. It
// selects the lower set of conversion percentages.
bool CDraftClassImport::OldLeague() const { return m_blocks.state->Year() > m_blocks.settings->FirstSeason(0) + 5; }

// Expects entries that Check has passed. The quarterbacks are counted first because the blocks
// must be grown to their final size before any entry is filled.
void CDraftClassImport::Import(const std::vector<DraftClassEntry>& entries, HMODULE firstNames, HMODULE lastNames) {
    // The counting pass draws its own linebacker coins; only the quarterbacks are counted.
    int quarterbacks = 0;
    for (const DraftClassEntry& e : entries) {
        const int code = e.v[DraftClassEntry::kPositionCode];
        const int coin = code == kLinebackerCode ? CLeagueLogic::RandomRange(0, 1) : 0;
        // The coin can only choose between groups 13 and 14, so this count holds even when
        // ImportEntry later draws a different one.
        quarterbacks += GroupOfPositionCode(code, coin) == 1;
    }

    // The old pool goes (a second import replaces the first); the kept players keep their order.
    m_blocks.KeepPlayers([this](int i) { return !m_blocks.players[static_cast<size_t>(i)].InDraftPool(); });
    // Both starting indexes are taken after the old pool has gone and before the blocks grow; at
    // any other moment they would not point at the first new records.
    const int first = m_blocks.counts->Players();
    int nextQb = m_blocks.counts->Quarterbacks();
    const size_t count = entries.size();
    // Growing can move the records in memory, so ImportEntry takes its references afterwards.
    AppendEmptyPlayers(m_blocks, m_logic, static_cast<int>(count), quarterbacks);
    for (size_t i = 0; i < count; ++i)
        ImportEntry(first + static_cast<int>(i), entries[i], nextQb, firstNames, lastNames);
    // CDraftClass::Due tests this mark, which keeps a generated class from being added to the
    // imported one.
    m_blocks.state->SetDraftClassImported(1);
}

// The order matters: the group comes before the ratings, since the conversion depends on it, the
// body before the potential, and all attributes before the overall ratings at the end.
void CDraftClassImport::ImportEntry(int k, const DraftClassEntry& e, int& nextQb, HMODULE firstNames,
                                    HMODULE lastNames) {
    PlayerRecord& p = m_blocks.players[static_cast<size_t>(k)];
    LeagueState& state = *m_blocks.state;
    const int year = state.Year();
    const bool old = OldLeague();
    p.Clear();
    // The highest id is raised before it is used, so each prospect gets a number above those given
    // out before.
    state.SetHighestPlayerId(state.HighestPlayerId() + 1);
    p.SetId(state.HighestPlayerId());
    p.SetUniformNumber(0);
    p.SetLastNameLength(LoadNameIntoSlot(lastNames, e.v[DraftClassEntry::kLastName], m_blocks.lastNames[k]));
    p.SetFirstNameLength(LoadNameIntoSlot(firstNames, e.v[DraftClassEntry::kFirstName], m_blocks.firstNames[k]));

    const int code = e.v[DraftClassEntry::kPositionCode];
    // This draw settles the linebacker's group for good; the one from the counting pass was not
    // kept.
    const int group = GroupOfPositionCode(code, code == kLinebackerCode ? CLeagueLogic::RandomRange(0, 1) : 0);
    p.SetPositionGroup(group);
    p.SetPosition(NewLeagueFill::PositionForGroupRow(group, CLeagueLogic::RandomRange(0, 9)));

    const int height = e.v[DraftClassEntry::kHeight];
    // The file writes height as feet times 100 plus inches: 602 becomes 6 * 12 + 2 = 74 inches.
    p.SetHeight(height / 100 * 12 + height % 100);
    p.SetWeight(e.v[DraftClassEntry::kWeight]);
    p.SetBirthYear(e.v[DraftClassEntry::kBirthYear]);
    p.SetBirthday(m_logic.RandomBirthday(p.BirthYear()));
    // A quarterback aged 22, 74 inches tall and 220 pounds gets 22 - 1 + 9 = 30. At 21 with a body
    // worth -19 he would come to 0, which the next step raises to 1.
    const int potential = CDraftClass::BasePotential(group) + AgePotential(p.BirthYear(), year) +
        CDraftClass::BodyPotential(p.Height(), p.Weight());
    p.SetCurrentPositionExperience(std::max(potential, 1));
    p.SetCollege(e.v[DraftClassEntry::kCollege]);
    p.SetTeam(kTeamDraftPool);
    p.SetExperience(1);

    p.SetQuarterbackIndex(-1);
    // Import has appended one record for each quarterback it counted. Should none be left, the
    // player keeps the index -1 instead of reaching past the block.
    if (group == 1 && nextQb < static_cast<int>(m_blocks.quarterbacks.size())) {
        QuarterbackRecord& q = m_blocks.quarterbacks[static_cast<size_t>(nextQb)];
        q.Clear();
        // Must run before the draws below, which overwrite one of the words it fills.
        for (int k2 = 0; k2 < kPassingRatings; ++k2)
            q.SetAttribute(k2, ConvertImportedRating(e.v[DraftClassEntry::kFirstPassing + k2], group, old));
        // The file's sense of the rush does not survive: it is drawn with the two ratings the
        // file does not carry.
        for (int a :
             {QuarterbackRecord::kSenseRush, QuarterbackRecord::kReadDefense, QuarterbackRecord::kTwoMinuteOffense})
            q.SetAttribute(a, CLeagueLogic::RandomRange(400, 600));
        q.SetStyle(CLeagueLogic::RandomRange(1, 3));
        p.SetQuarterbackIndex(nextQb++);
    }

    // The file's ratings, and the running sums of the families the missing ratings come from.
    int sum[kFamilies] = {}, n[kFamilies] = {};
    for (int value = DraftClassEntry::kFirstAttribute; value <= DraftClassEntry::kLastAttribute; ++value) {
        const int word = AttributeWordOfValue(value);
        // The converted value is what enters the sums, so the averages already lie on the league's
        // scale.
        p[word] = ConvertImportedRating(e.v[value], group, old);
        for (int f = 0; f < kFamilies; ++f)
            if (InFamily(static_cast<Family>(f), word)) sum[f] += p[word], ++n[f];
    }
    Band band[kFamilies];
    for (int f = 0; f < kFamilies; ++f) {
        // An average of 400 gives a band of 375 to 466, because the lower end, 334, is raised to
        // the bottom of the scale. An average of 500 gives 434 to 566.
        const int average = n[f] > 0 ? sum[f] / n[f] : 375;
        band[f].lo = std::clamp(average - kBandHalfWidth, 375, 625);
        band[f].hi = std::clamp(average + kBandHalfWidth, 375, 625);
    }
    // A rating that does not belong to the prospect's group gets the scale's lowest value, 375,
    // without a draw.
    auto draw = [&](Family f, bool applies) {
        return applies ? CLeagueLogic::RandomRange(band[f].lo, band[f].hi) : 375;
    };
    p.SetAttribute(kAttrPassRushStrength, draw(kPassRush, group >= 11 && group <= 14));
    p.SetAttribute(kAttrBumpAndRunDefense, draw(kCoverage, group >= 13 && group <= 16));
    p.SetAttribute(kAttrPunishingHitter, draw(kCoverage, group >= 11 && group <= 16));
    p.SetAttribute(kAttrPlayDiagnosis, draw(kCoverage, group >= 11 && group <= 16));
    p.SetAttribute(kAttrSpeedToOutside, draw(kRunning, group == 2));
    p.SetAttribute(kAttrAdjustToBall, draw(kReceiving, group >= 2 && group <= 5));
    // A fullback's blocking strength follows his running and blocking ratings together, a tight
    // end's his receiving and blocking; centers, guards and tackles go by blocking alone. Wide
    // receivers, group 5, are left out below.
    const Family blocking = group == 3 ? kFullback : group == 4 ? kTightEnd : kLine;
    p.SetAttribute(kAttrBlockingStrength, draw(blocking, group >= 3 && group <= 8 && group != 5));

    p.SetHomeTown(e.v[DraftClassEntry::kHomeTown]);
    // The state is worked out from the town; Check has made sure that one is found.
    p.SetHomeState(StateOfHomeTown(p.HomeTown()));
    p.SetNegotiatingLevel(100);
    p.SetPositionChanges(100);
    p.SetPositionExperience(0, 100);
    p.SetOfferIndex(-1);
    for (int s = 0; s < PlayerRecord::kMaxArchivedSeasons; ++s) p.SetArchiveFirstLine(s, -1);
    // The season lines are found by the player's place in the block, so this index holds only
    // while he stays at k.
    p.SetFirstSeasonLine(k * PlayerSeasonLine::kLinesPerPlayer);
    // The third of these values is provisional: the last step of the method replaces it.
    for (int h = 0; h < 3; ++h) p.SetHidden(h, CLeagueLogic::RandomRange(0, 200));
    p.SetAgent(m_logic.RandomAgent());
    p.SetSign(m_logic.ZodiacSign(p.Birthday()));
    p.SetSecondSign(m_logic.MoonSign(p.Birthday(), p.BirthYear(), p.Sign()));

    m_logic.GeneratePersonality(k);
    m_logic.RatePlayerAttributes(k, 1);
    // Set after the two rule calls, so that the file's intelligence and injuries stand whatever
    // those calls store.
    p.SetIntelligence(e.v[DraftClassEntry::kIntelligence]);
    p.SetCareerInjuries(e.v[DraftClassEntry::kInjuries]);

    p.SetRecoveryRate(CLeagueLogic::RandomRange(6, 26));
    // The overall ratings come after the converted, drawn and file values are all in place. The
    // future rating then decides whether popularity is halved.
    p.SetOverall(m_logic.OverallRating(k, 0));
    p.SetFutureOverall(m_logic.OverallRating(k, 1));
    if (p.FutureOverall() < 500) p.SetPopularity(p.Popularity() / 2);
    p.SetHidden(2, m_logic.ExperienceScaledValue(k));
}

// Returns true only when the class has been imported. A file that cannot be opened gives false
// without a message from here; the other failures are reported before the return.
bool ImportDraftClass(LeagueBlocks& blocks, CLeagueLogic& logic, const std::string& path) {
    std::vector<DraftClassEntry> entries;
    std::string problem;
    switch (ReadDraftClassFile(path, entries, problem)) {
    case DraftFileRead::kCannotOpen: return false;
    case DraftFileRead::kSignature:
        logic.ShowMessage(kImportDraftIncompatible, kImportDraftErrorTitle, 0);
        return false;
    case DraftFileRead::kDamaged:
        logic.ShowMessage(("The draft file you've chosen is damaged and was not imported: " + problem + ".").c_str(),
                          kImportDraftErrorTitle, 0);
        return false;
    case DraftFileRead::kOk: break;
    }
    const UniverseSettings& settings = *blocks.settings;
    // Both libraries stay loaded until this function returns, as Check and Import read names
    // through their handles.
    CNameLibrary firstNames(settings.Path(UniverseSettings::kFirstNameLibraryPath));
    CNameLibrary lastNames(settings.Path(UniverseSettings::kLastNameLibraryPath));
    if (!firstNames || !lastNames) {
        ReportNameLibraryFailure(logic);
        return false;
    }
    logic.Attach(blocks);
    CDraftClassImport import(blocks, logic);
    // All entries are checked before the first is imported, so one bad prospect refuses the whole
    // file while the old pool is still there.
    problem = import.Check(entries, firstNames.Get(), lastNames.Get());
    if (!problem.empty()) {
        logic.ShowMessage(("The draft file you've chosen is damaged and was not imported: " + problem + ".").c_str(),
                          kImportDraftErrorTitle, 0);
        return false;
    }
    import.Import(entries, firstNames.Get(), lastNames.Get());
    return true;
}
