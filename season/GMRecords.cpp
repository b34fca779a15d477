// The general-manager records after every season.
#include "season/GMRecords.h"

#include <cstring>

namespace {

constexpr int kFirstSeasonEntry = 0, kFirstCareerEntry = 10, kEntriesPerList = 10;

// The first entry of a list with the lowest rating.
int LowestEntry(const UniverseSettings& settings, int first) {
    int lowest = first;
    for (int i = first + 1; i < first + kEntriesPerList; ++i)
        if (settings.GMRating(i) < settings.GMRating(lowest)) lowest = i;
    return lowest;
}

}  // namespace

std::string GmRecordDate(std::time_t when) {
    const char* text = std::ctime(&when);  // "Www Mmm dd hh:mm:ss yyyy\n"
    // The year sits at offsets 20-23, so a shorter text could not be cut.
    if (text == nullptr || std::strlen(text) < 24) return "";
    return std::string(text, 10) + ", " + std::string(text + 20, 4);
}

// Adds up all the user's seasons for the career and takes season 0 alone for the single-season
// list. Each list is then judged separately, and either one can make the result true.
bool UpdateGmRecords(UniverseSettings& settings, const SeasonHistoryRecord* histories, int count,
                     const LeagueState& state, const ManagerName& manager, const std::string& date) {
    // Also keeps the average below from dividing by zero.
    if (histories == nullptr || count < 1) return false;
    long long scores = 0;
    int wins = 0, losses = 0, ties = 0;
    for (int r = 0; r < count; ++r) {
        scores += histories[r].UserEvaluation();
        wins += histories[r].UserWins();
        losses += histories[r].UserLosses();
        ties += histories[r].UserTies();
    }
    const SeasonHistoryRecord& season = histories[0];
    // A whole-number average: scores of 70, 65 and 65 make 200 / 3 = 66.
    const int career = static_cast<int>(scores / count);
    const int game = settings.CareerId();
    const int user = state.UserTeam();

    // The fields both kinds of entry share; each copy adds its own rating and results.
    GMRecordEntry entry;
    entry.name = manager.c_str();
    entry.season = state.Year();
    entry.team = user >= 0 && user < UniverseSettings::kTeams ? settings.Nickname(user) : "";
    entry.difficulty = state.Difficulty();
    entry.date = date;
    entry.saveNumber = game;

    bool changed = false;
    const int single = LowestEntry(settings, kFirstSeasonEntry);
    // An equal score does not displace the entry.
    if (season.UserEvaluation() > settings.GMRating(single)) {
        GMRecordEntry s = entry;
        s.rating = season.UserEvaluation();
        s.wins = season.UserWins();
        s.losses = season.UserLosses();
        s.ties = season.UserTies();
        settings.SetGMRecord(single, s);
        changed = true;
    }

    // One career entry follows the saved game: the last one with its number.
    int own = -1;
    for (int i = kFirstCareerEntry; i < kFirstCareerEntry + kEntriesPerList; ++i)
        if (settings.GMSaveNumber(i) == game) own = i;
    // A career already listed is rewritten even when its average has dropped. A new one must beat
    // the lowest entry, and an equal average is not enough.
    if (own < 0) {
        const int lowest = LowestEntry(settings, kFirstCareerEntry);
        if (career > settings.GMRating(lowest)) own = lowest;
    }
    if (own >= 0) {
        GMRecordEntry c = entry;
        c.rating = career;
        c.wins = wins;
        c.losses = losses;
        c.ties = ties;
        settings.SetGMRecord(own, c);
        changed = true;
    }
    return changed;
}
