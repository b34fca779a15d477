// Reading the player data file into a new league.
#include "storage/PlayerPoolImport.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {
// Brings a player data file into a new league in stages: the file is validated, its players
// tallied, then its header and records are copied into the league state and the player blocks.
// ReadPlayerPoolFile must have succeeded first, since the later steps index by file values without
// checking them all again. ImportPoolHeader has to run before ImportPoolPlayer, which takes the
// league year from the state. Across the player calls, nextQb and the highest player id carry over
// from one record to the next.
constexpr int kFixedIdFrom = 2353, kFixedIdTo = 2501, kFixedIdTeam = 32;

// Reports opening apart from matching, so the caller can tell a missing file from a damaged one. A
// file shorter than 16 bytes counts as a mismatch.
bool SignatureMatches(const std::string& path, bool* opened) {
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    *opened = f != nullptr;
    if (!f) return false;
    char sig[16];
    return std::fread(sig, 1, 16, f.get()) == 16 && std::memcmp(sig, CPlayerFile::kSignature, 16) == 0;
}
}  // namespace

bool ReadPlayerPoolFile(const std::string& path, CPlayerFile& file, NewGameMessage* failure) {
    bool opened = false;
    const bool signature = SignatureMatches(path, &opened);
    NewGameMessage local;
    // With a null failure the messages go to a local, so the branches below can assign without
    // testing the pointer.
    NewGameMessage& fail = failure ? *failure : local;
    if (!opened) {
        fail = {kPlayerFileMissingTitle, kPlayerFileMissingText, path};
        return false;
    }
    PlayerFileMessage why;
    // A wrong signature skips the full read and leaves why unfilled, which is why the detail below
    // then uses fixed text.
    if (!signature || !file.Read(path, &why)) {
        fail = {kPlayerFileInvalidTitle, kPlayerFileInvalidText, signature ? why.text : "wrong signature"};
        return false;
    }
    // Every team picks once in every round: a team listed twice would own two slots and
    // another none.
    if (!DraftOrderIsPermutation(file)) {
        fail = {kPlayerFileInvalidTitle, kPlayerFileInvalidText, "the draft order does not list each team 1-32 once"};
        return false;
    }
    return true;
}

bool DraftOrderIsPermutation(const CPlayerFile& file) {
    bool seen[33] = {};
    for (int s = 0; s < 32; ++s) {
        const int team = file.m_nDraftOrder[s];
        // The range test comes first because it guards the index into seen. Thirty-two entries in
        // range without a repeat must cover all 32 teams, so no second pass is needed.
        if (team < 1 || team > 32 || seen[team]) return false;
        seen[team] = true;
    }
    return true;
}

PlayerPoolCounts CountPlayerPool(const CPlayerFile& file) {
    PlayerPoolCounts c;
    c.players = file.m_nPlayers;
    for (int i = 0; i < file.m_nPlayers; ++i) {
        const PlayerFileRecord& r = file.m_players[i];
        // Codes out of range are counted in the nearest end bucket, which keeps the write inside
        // the array; a position of 30 counts as 27.
        if (r.InDraftPool()) ++c.poolByGroup[std::clamp(r.PositionGroup(), 0, 16)];
        else ++c.byPosition[std::clamp(r.Position(), 0, 27)];
    }
    return c;
}

int MapFileTeam(int fileTeam) {
    // Pool and free-agent codes must leave before the subtraction, or 49 would turn into 48. Below
    // them, 1 gives 0 and 32 gives 31, while 0 gives -1 and so the free-agent code.
    if (fileTeam >= kFileTeamDraftPool) return fileTeam;
    return fileTeam - 1 < 0 ? kTeamFreeAgent : fileTeam - 1;
}

std::vector<int> ImportedPlayerIds(const CPlayerFile& file) {
    std::vector<int> ids(file.m_nPlayers);
    bool taken = false;
    // The whole file is searched before any id changes, because the holder of 2501 may come after
    // the record to be repaired. Setting taken after the repair keeps a second match from getting
    // the same id.
    for (int i = 0; i < file.m_nPlayers; ++i) taken = taken || file.m_players[i].Id() == kFixedIdTo;
    for (int i = 0; i < file.m_nPlayers; ++i) {
        const PlayerFileRecord& r = file.m_players[i];
        ids[i] = r.Id();
        if (!taken && r.Id() == kFixedIdFrom && r.DraftingTeam() == kFixedIdTeam) {
            ids[i] = kFixedIdTo;
            taken = true;
        }
    }
    return ids;
}

void ImportPoolHeader(const CPlayerFile& file, LeagueState& state, UniverseSettings& settings) {
    state.SetYear(file.m_nStartYear);
    state.SetSalaryCap(file.m_nSalaryCap);
    for (int s = 0; s < CPlayerFile::kDraftSlots; ++s) {
        // Reads the year back from the state, so SetYear has to come first.
        settings.SetFirstSeason(s, state.Year());
        for (int r = 0; r < LeagueState::kRounds; ++r) {
            // The file counts teams from 1 and the state from 0. In the pick-owner call below, s
            // stands for a team, not for a draft slot.
            state.SetDraftOrder(r, s, file.m_nDraftOrder[s] - 1);
            for (int ahead = 0; ahead < 3; ++ahead) state.SetPickOwner(ahead, r, s, s);
        }
    }
}

void ImportPoolPlayer(CLeagueLogic& logic, const CPlayerFile& file, int i, int id, int draftMode, int& nextQb) {
    const PlayerFileRecord& f = file.m_players[i];
    PlayerRecord& p = logic.m_pPlayers[i];
    LeagueState& state = *logic.m_pLeagueState;
    const int year = state.Year();

    p.Clear();
    p.SetId(id);
    p.SetUniformNumber(f.UniformNumber());
    p.SetLastNameLength(logic.m_pLastNames[i].Set(file.m_lastNames[i].c_str(), f.LastNameLength()));
    p.SetFirstNameLength(logic.m_pFirstNames[i].Set(file.m_firstNames[i].c_str(), f.FirstNameLength()));
    // Keeps a running maximum, so the records may arrive in any id order.
    state.SetHighestPlayerId(std::max(state.HighestPlayerId(), id));
    p.SetPosition(f.Position());
    p.SetPositionGroup(f.PositionGroup());
    p.SetHeight(f.Height());
    p.SetWeight(f.Weight());
    p.SetBirthday(f.Birthday());
    p.SetBirthYear(f.BirthYear());
    p.SetHomeTown(f.HomeTown());
    p.SetHomeState(f.State());
    p.SetExperience(f.Experience() + 1);
    p.SetCollege(f.College());
    p.SetDraftRound(f.DraftRound());
    // MapFileTeam is not used here: a drafting team of 0 becomes -1, not the free-agent code.
    p.SetDraftingTeam(f.DraftingTeam() < kFileTeamDraftPool ? f.DraftingTeam() - 1 : f.DraftingTeam());
    p.SetYearDrafted(f.YearDrafted());
    p.SetGamesPlayedLastSeason(f.GamesPlayed());
    p.SetGamesStartedLastSeason(f.GamesStarted());
    p.SetHallOfFamePoints(f.HallOfFamePoints() / 2);
    p.SetJunior(0);

    // Fixed starting values.
    p.SetRecoveryRate(CLeagueLogic::RandomRange(6, 26));
    for (int w : {65, 66, 67}) p[w] = 100;
    p.SetOfferIndex(-1);
    p.SetQuarterbackIndex(-1);
    // The index is bounded by the quarterback count. A quarterback beyond it keeps -1 and does not
    // advance nextQb.
    if (f.Position() == 1 && nextQb < logic.m_pCounts->Quarterbacks()) p.SetQuarterbackIndex(nextQb++);
    for (int k = 0; k < PlayerRecord::kMaxArchivedSeasons; ++k) p.SetArchiveFirstLine(k, -1);
    // Each player owns a fixed run of season lines found from his index, so the runs of two
    // players never overlap.
    p.SetFirstSeasonLine(PlayerSeasonLine::kLinesPerPlayer * i);

    // Team, contract and number by the draft mode.
    const bool teamsDiffer = f.TeamBeforeDraft() != f.TeamBeforeSeason();
    bool contractFromFile = false;
    switch (draftMode) {
    case 0:
        p.SetTeam(MapFileTeam(f.TeamBeforeDraft()));
        p.SetYearJoined(f.YearSigned());
        // In this mode the contract is copied only if both team codes agree; otherwise the
        // contract words stay as Clear left them.
        contractFromFile = !teamsDiffer;
        if (p.InDraftPool()) p.SetUniformNumber(0);
        break;
    case 3:
        p.SetTeam(MapFileTeam(f.TeamBeforeSeason()));
        if (teamsDiffer) {
            const int seasonTeam = f.TeamBeforeSeason();
            // A player whose team changed joined it in the league year, unless the change left him
            // without a team.
            p.SetYearJoined(seasonTeam == kFileTeamFreeAgent || seasonTeam == 0 ? 0 : year);
        } else {
            p.SetYearJoined(f.YearSigned());
        }
        contractFromFile = true;
        break;
    default:
        // Under the other modes everyone starts as a free agent, draft-pool players included, with
        // no contract or number from the file.
        p.SetTeam(kTeamFreeAgent);
        p.SetUniformNumber(0);
        break;
    }
    if (contractFromFile) {
        p.SetContractYears(f.ContractYears());
        for (int k = 0; k < PlayerRecord::kContractYearCount; ++k) {
            p.SetSalary(k, f.Salary(k));
            p.SetBonus(k, f.Bonus(k));
        }
    }

    // Word 2 holds its random value only until DeriveNewPlayerWords replaces it.
    for (int k = 0; k < 3; ++k) p.SetHidden(k, CLeagueLogic::RandomRange(0, 200));
    p.SetAgent(logic.RandomAgent());
    p.SetCurrentPositionExperience(f.Potential());

    if (p.HasQuarterbackRecord()) {
        QuarterbackRecord& q = logic.m_pQuarterbacks[p.QuarterbackIndex()];
        q.Clear();
        q.SetAttribute(QuarterbackRecord::kScrambleFrequency, f[26]);
        q.SetStyle(f[27]);
        // Screen passes .. third-down passing, then avoiding interceptions .. the two-minute offense.
        for (int k = QuarterbackRecord::kScreenPasses; k <= QuarterbackRecord::kThirdDownPassing; ++k)
            q.SetAttribute(k, f[31 + k]);
        // The file offset is one lower than in the loop above, so the two loops cannot be merged.
        for (int k = QuarterbackRecord::kAvoidInterceptions; k <= QuarterbackRecord::kTwoMinuteOffense; ++k)
            q.SetAttribute(k, f[30 + k]);
    }

    p.SetAttribute(kAttrBreakawaySpeed, f[28]);
    p.SetAttribute(kAttrBigPlayReceiving, f[29]);
    p.SetAttribute(kAttrPassRushStrength, f[30]);
    // The file keeps the other attributes in three runs: power inside .. third-down catching,
    // courage .. bump-and-run defense, play diagnosis .. endurance.
    for (int k = 0; k <= 8; ++k) p[kAttrPowerInside + k] = f[43 + k];
    // The three file runs adjoin: words 43-51 above, 52-71 here and 72-75 below. Their
    // destinations start at separate attributes, so a changed bound affects both sides.
    for (int k = 0; k <= 19; ++k) p[kAttrCourage + k] = f[52 + k];
    for (int k = 0; k <= 3; ++k) p[kAttrPlayDiagnosis + k] = f[72 + k];
    // The tier stays in the overall word until the computed rating overwrites it, so the
    // derivation steps before that run with the tier in place.
    p.SetOverall(f.Tier());

    DeriveNewPlayerWords(logic, i);
}

void DeriveNewPlayerWords(CLeagueLogic& logic, int i) {
    PlayerRecord& p = logic.m_pPlayers[i];
    p.SetSign(logic.ZodiacSign(p.Birthday()));
    // Takes the first sign as an input, so that sign must already be stored.
    p.SetSecondSign(logic.MoonSign(p.Birthday(), p.BirthYear(), p.Sign()));
    logic.GeneratePersonality(i);
    logic.RatePlayerAttributes(i, 0);
    p.SetOverall(logic.OverallRating(i, 0));
    p.SetFutureOverall(logic.OverallRating(i, 1));
    // A future overall of 499 turns a popularity of 41 into 20; 500 leaves it alone.
    if (p.FutureOverall() < 500) p.SetPopularity(p.Popularity() / 2);
    p.SetHidden(2, logic.ExperienceScaledValue(i));
}
