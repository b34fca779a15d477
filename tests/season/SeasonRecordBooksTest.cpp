// The career and single-season record books filled at the season's end, against the books
// filled the plain way: one offered value at a time, straight into the book's cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include "SeasonFixture.h"
#include "league/SeasonRecords.h"
#include "ScratchDir.h"
#include "season/SeasonRecords.h"
#include "storage/CareerTotals.h"
#include "storage/SeasonArchiveFile.h"

namespace {

// Scopes 0 to 31 are the teams' own books and scope 32 is the league's.
constexpr int kCareer = 0, kSeason = 1, kLeague = 32, kLast = RecordBook::kRanks - 1;
constexpr int kCareerStat[17] = {3, 5, 6, 8, 12, 13, 15, 16, 17, 19, 39, 36, 38, 48, 33, 20, 42};
// The position is the category and the number the statistic it ranks; -1 and -2 are no statistics
// but mark the two values Seasons() computes, the passer rating and yards per carry.
constexpr int kSeasonStat[18] = {-1, 5, 6, 8, 12, 13, 15, -2, 16, 17, 19, 39, 36, 38, 48, 33, 20, 42};

// A value offered for a player goes to every rank holding his cut names (on the season plane
// only this year's), which takes it and rises past the smaller values above; with none, he
// replaces the last rank and rises. A rank rises one swap at a time.
struct PlainBooks {
    RecordBook& book;
    const CLeagueLogic& logic;

    // Rows 0 to 18 hold the last name and 19 to 34 the first name, one letter a cell with a
    // closing 0; row 35 is the value. Row 36 is the year on the career plane but the team on the
    // season plane, where row 37 is the year.
    int32_t& Cell(int plane, int scope, int c, int row, int rank) { return book.Cell(plane, scope, c, row, rank); }

    // Climbs only past strictly smaller values, so a tie stays below the older entry, and stops at
    // the first value that is not smaller: under 90, 30, 50 a 40 does not move, though 30 stands
    // higher.
    void Rise(int plane, int scope, int c, int rank) {
        int at = rank;
        while (at > 0 && Cell(plane, scope, c, 35, at - 1) < Cell(plane, scope, c, 35, rank)) --at;
        for (int r = rank; r > at; --r)
            for (int row = 0; row < RecordBook::kRows[plane]; ++row)
                std::swap(Cell(plane, scope, c, row, r), Cell(plane, scope, c, row, r - 1));
    }

    static std::string Cut(const char* name, size_t max) { return std::string(name, std::min(std::strlen(name), max)); }
    // The loop runs one cell past the name to compare the closing 0 too; without it "Lee" would
    // match any longer name that starts with it.
    bool Holds(int plane, int scope, int c, int rank, const std::string& name, int row0) {
        for (size_t k = 0; k <= name.size(); ++k)
            if (Cell(plane, scope, c, row0 + static_cast<int>(k), rank) != (k < name.size() ? static_cast<unsigned char>(name[k]) : 0))
                return false;
        return true;
    }

    void Offer(int plane, int scope, int c, int player, int value, int team) {
        // The value must beat the last rank even when the player already stands higher in the
        // book; a tie with the last rank changes nothing.
        if (value <= Cell(plane, scope, c, 35, kLast)) return;
        const int year = logic.m_pLeagueState->Year();
        const bool season = plane == kSeason;
        const std::string last = Cut(logic.m_pLastNames[player].c_str(), 18);
        const std::string first = Cut(logic.m_pFirstNames[player].c_str(), 15);
        bool matched = false;
        for (int rank = 0; rank <= kLast; ++rank) {
            if (season && Cell(plane, scope, c, 37, rank) != year) continue;
            if (!Holds(plane, scope, c, rank, last, 0) || !Holds(plane, scope, c, rank, first, 19)) continue;
            matched = true;
            // The new value replaces the old one even if it is lower, and Rise() never moves an
            // entry down, so a book can stay out of order.
            Cell(plane, scope, c, 35, rank) = value;
            if (!season) Cell(plane, scope, c, 36, rank) = year;
            // Rising shifts only this rank and those above it, so the ranks still to be visited
            // keep their places and none is skipped or met twice.
            Rise(plane, scope, c, rank);
        }
        if (matched) return;
        // Clears both names first, or the tail of a longer old name would remain behind a shorter
        // new one.
        for (int row = 0; row < 35; ++row) Cell(plane, scope, c, row, kLast) = 0;
        for (size_t k = 0; k < last.size(); ++k) Cell(plane, scope, c, static_cast<int>(k), kLast) = static_cast<unsigned char>(last[k]);
        for (size_t k = 0; k < first.size(); ++k) Cell(plane, scope, c, 19 + static_cast<int>(k), kLast) = static_cast<unsigned char>(first[k]);
        Cell(plane, scope, c, 35, kLast) = value;
        Cell(plane, scope, c, 36, kLast) = season ? team : year;
        if (season) Cell(plane, scope, c, 37, kLast) = year;
        Rise(plane, scope, c, kLast);
    }

    void Careers() {
        EveryCareerTotals careers;
        LoadEveryCareerTotals(const_cast<CLeagueLogic&>(logic), careers);
        for (int i = 0; i < logic.m_pCounts->Players(); ++i) {
            const int team = logic.m_pPlayers[i].Team();
            if (team >= 999) continue;
            for (int pass = 0; pass < 2; ++pass) {
                // A player whose team code is 32 to 998 has no team book, so his second pass
                // offers the league totals to the league book again.
                const int scope = pass == 1 && team < 32 ? team : kLeague;
                const PlayerSeasonLine& career = scope == kLeague ? careers.allTeams[i] : careers.ownTeam[i];
                for (int c = 0; c < 17; ++c) Offer(kCareer, scope, c, i, career[kCareerStat[c]], team);
            }
        }
    }

    void Seasons(CSeasonRecordBooks& books) {
        int totals[59];
        for (int i = 0; i < logic.m_pCounts->Players(); ++i) {
            const PlayerRecord& p = logic.m_pPlayers[i];
            const int team = p.Team();
            for (int pass = 0; pass < 2; ++pass) {
                // Unlike Careers(), this does not skip codes from 999 up: such players still reach
                // the league book in pass 0, and only the team pass is left out.
                if (pass == 1 && (team < 0 || team >= 32)) break;
                // Cleared on each pass so that the team totals do not start from the league totals
                // of the pass before.
                std::fill(totals, totals + 59, 0);
                if (pass == 0)
                    for (int s = kStatGamesPlayed; s <= kStatPoints; ++s) totals[s] = p.SeasonTotal(s);
                else
                    books.SeasonLineTotals(i, team, totals);
                for (int c = 0; c < 18; ++c) {
                    const int stat = kSeasonStat[c];
                    const int value = stat == -1 ? CSeasonRecordBooks::QuarterbackRating(totals)
                        : stat == -2             ? CSeasonRecordBooks::YardsPerCarry(totals)
                                                 : totals[stat];
                    Offer(kSeason, pass == 0 ? kLeague : team, c, i, value, team);
                }
            }
        }
    }
};

// Players with few names among them (some alike only in their first 18 or 15 letters), on
// teams, free, in the draft pool and retired, with small statistics so that values tie, some
// with archived seasons (one archive missing); a book already holding some of those names, of
// this year and of others, its values not always in falling order.
struct RecordsLeague : SeasonFixture {
    explicit RecordsLeague(unsigned seed)
        : SeasonFixture(600), folder(scratch.path) {
        std::mt19937 rng(seed);
        auto draw = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        // Cut to 18 letters, both long last names become "Abercrombie-Whitfo"; cut to 15, both
        // long first names become "Christopher-Joh". Different players thus share one entry in the
        // books.
        const char* lastNames[] = {"Smith", "Jones", "Abercrombie-Whitfordx", "Abercrombie-Whitfordy", "Lee", ""};
        const char* firstNames[] = {"Al", "Bo", "Christopher-Johnx", "Christopher-Johny", ""};
        const int teamCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 31, 99, 49, 100, 120, 999, 1000};
        state->SetYear(2010);
        const int players = static_cast<int>(this->players.size());
        seasonLines.assign(static_cast<size_t>(players) * 16, PlayerSeasonLine{});
        counts->SetSeasonLines(players * 16);
        for (int i = 0; i < players; ++i) {
            PlayerRecord& p = this->players[i];
            Name(i, firstNames[draw(5)], lastNames[draw(6)]);
            p.SetTeam(teamCodes[draw(16)]);
            p.SetFirstSeasonLine(16 * i);
            for (int s = kStatGamesPlayed; s <= kStatPoints; ++s) p.SetSeasonTotal(s, draw(4) == 0 ? 0 : draw(300));
            // Set after the loop above, which would otherwise overwrite them: the attempts stay
            // well above zero, at 200 to 259 and 100 to 129.
            p.SetSeasonTotal(kStatPassAttempts, 200 + draw(60));
            p.SetSeasonTotal(kStatRushAttempts, 100 + draw(30));
            for (int k = 0; k < 16; ++k) {
                PlayerSeasonLine& line = seasonLines[static_cast<size_t>(16 * i + k)];
                line.Clear();
                // About a third of the lines get a drawn team, so a player's season may be split
                // between his present team and others.
                line.SetTeam(draw(3) == 0 ? teamCodes[draw(16)] : p.Team());
                for (int s = kStatGamesPlayed; s <= kStatPoints; ++s) line[s] = draw(3) == 0 ? 0 : draw(20);
                line[kStatPassAttempts] = 14 + draw(4);
                line[kStatRushAttempts] = 7 + draw(2);
            }
        }
        const std::string save = (folder / "00000012").string();
        settings->SetPath(UniverseSettings::kCurrentSavePath, save);
        for (int year : {2007, 2008}) {
            std::vector<PlayerSeasonLine> archive(static_cast<size_t>(players) * 16);
            for (PlayerSeasonLine& line : archive) {
                line.Clear();
                line.SetTeam(teamCodes[draw(16)]);
                for (int s = kStatGamesPlayed; s <= kStatPoints; ++s) line[s] = draw(3) == 0 ? 0 : draw(30);
            }
            EXPECT_TRUE(WriteSeasonArchive(SeasonArchivePath(save, year), archive, logic));
        }
        for (int i = 0; i < players; ++i) {
            PlayerRecord& p = this->players[i];
            const int seasons = draw(4);
            for (int k = 0; k < seasons; ++k) {
                // A player with three archived seasons has 2006, 2007 and 2008, so everyone with
                // any archived season has the missing year among them.
                p.SetArchiveYear(k, 2006 + k);  // 2006 has no archive
                // Points at the 16-line block of a random player, not his own; the highest start,
                // 16 * 599 = 9584, still leaves 16 lines within the 9600.
                p.SetArchiveFirstLine(k, 16 * draw(players));
            }
            p.SetArchivedSeasons(seasons);
        }
        recordBook = std::make_unique<RecordBook>();
        // The limit on rank is drawn anew at every test, so each category gets at least 12 filled
        // ranks and at most 20.
        for (int plane : {kCareer, kSeason})
            for (int scope = 0; scope <= kLeague; ++scope)
                for (int c = 0; c < RecordBook::kCategories[plane]; ++c)
                    for (int rank = 0; rank < 12 + draw(9); ++rank) {
                        auto cell = [&](int row) -> int32_t& { return recordBook->Cell(plane, scope, c, row, rank); };
                        const std::string last = PlainBooks::Cut(lastNames[draw(6)], 18);
                        const std::string first = PlainBooks::Cut(firstNames[draw(5)], 15);
                        for (size_t k = 0; k < last.size(); ++k) cell(static_cast<int>(k)) = static_cast<unsigned char>(last[k]);
                        for (size_t k = 0; k < first.size(); ++k) cell(19 + static_cast<int>(k)) = static_cast<unsigned char>(first[k]);
                        // Neighbours can be out of order: rank 0 with a draw of 0 holds 400, while
                        // rank 1 with a draw of 19 holds 404.
                        cell(35) = 400 - 15 * rank + draw(20);
                        cell(36) = draw(32);
                        // Years run from 2008 to 2010, so only some of the entries belong to the
                        // current year, 2010, and may be overwritten by a name match.
                        if (plane == kSeason) cell(37) = 2008 + draw(3);
                    }
        // Needed again because the season lines and the record book were set up after the base
        // fixture made its own call.
        Bind();
    }
    // Must stay declared before folder, which is initialised from its path.
    ScratchDir scratch;
    std::filesystem::path folder;
};

TEST(SeasonRecordBooks, CareerAndSeasonBooksMatchTheBooksFilledOneValueAtATime) {
    for (unsigned seed : {1u, 2u, 3u}) {
        RecordsLeague league(seed);
        const RecordBook before = *league.recordBook;
        // Both fillings start from the same copy, so a difference at the end comes from the
        // updates alone.
        RecordBook plain = before;
        CSeasonRecordBooks books(league.logic, league.recordBook.get());
        books.UpdateCareerRecords();
        books.UpdateSingleSeasonRecords();

        PlainBooks reference{plain, league.logic};
        reference.Careers();
        reference.Seasons(books);
        for (int plane : {kCareer, kSeason}) {
            EXPECT_EQ(league.recordBook->plane[plane], plain.plane[plane]) << "seed " << seed << " plane " << plane;
            // Guards against an empty pass, in which neither side changed the book and the two
            // still agree.
            EXPECT_NE(league.recordBook->plane[plane], before.plane[plane]);
        }
    }
}

}  // namespace
