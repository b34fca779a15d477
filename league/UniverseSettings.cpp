/*
 * Gives the settings block its starting values and moves text in and out of its fixed character
 * slots. Names, teams and dates have a slot and a separate length word, which the setters write
 * together and GMRecord relies on when reading back. Paths have no length word and depend on the
 * zeros that SetPath puts behind them.
 */
#include "league/UniverseSettings.h"
#include "league/TextSlot.h"

namespace {
// Custom colours until the user sets his own (red, green, blue per colour).
constexpr int kDefaultCustom[21] = {255, 255, 191, 255, 255, 223, 255, 255, 223, 255, 255,
                                    207, 0,   0,   159, 159, 223, 223, 207, 0,   0};
}  // namespace

UniverseSettings::UniverseSettings() {
    // Must come first, or it would wipe the defaults set below.
    Clear();
    SetAutoSave(1);
    SetCoachResetsDepthChart(1);
    SetScoutsFillRoster(1);
    SetCoachResetsGamePlan(1);
    SetManagerMovement(1);
    SetFullXFactor(1);
    for (int i = 0; i < 21; ++i) w[kCustomColours + i] = kDefaultCustom[i];
    SetTeamCount(kTeams);
    SetCareerId(1);
    SetSaveCounter(1);
    SetNextGameLog(1);
    SetNextBoxScore(1);
}

void UniverseSettings::SetNickname(int t, const char* text, int len) {
    // Slots are packed by characters, not words: team 1 starts 30 characters in, in the middle of
    // a word. The length stored is the one CopyToSlot returns, not the one passed in.
    SetNicknameLength(t, CopyToSlot(Chars(kNicknames) + kNicknameSlot * t, kNicknameSlot, text, len));
}

void UniverseSettings::SetGMName(int i, const char* text, int len) {
    SetGMNameLength(i, CopyToSlot(Chars(kGMNames) + kGMNameSlot * i, kGMNameSlot, text, len));
}

void UniverseSettings::SetGMTeam(int i, const char* text, int len) {
    SetGMTeamLength(i, CopyToSlot(Chars(kGMTeams) + kGMTeamSlot * i, kGMTeamSlot, text, len));
}

void UniverseSettings::SetGMDate(int i, const char* text, int len) {
    SetGMDateLength(i, CopyToSlot(Chars(kGMDates) + kGMDateSlot * i, kGMDateSlot, text, len));
}

GMRecordEntry UniverseSettings::GMRecord(int i) const {
    GMRecordEntry e;
    // The length word must not be negative, as the cast would turn it into a huge size.
    e.name.assign(GMName(i), static_cast<size_t>(GMNameLength(i)));
    e.rating = GMRating(i);
    e.season = GMSeason(i);
    e.difficulty = GMDifficulty(i);
    e.wins = GMWins(i);
    e.losses = GMLosses(i);
    e.ties = GMTies(i);
    e.saveNumber = GMSaveNumber(i);
    e.team.assign(GMTeam(i), static_cast<size_t>(GMTeamLength(i)));
    e.date.assign(GMDate(i), static_cast<size_t>(GMDateLength(i)));
    return e;
}

void UniverseSettings::SetGMRecord(int i, const GMRecordEntry& e) {
    SetGMName(i, e.name.c_str(), static_cast<int>(e.name.size()));
    SetGMRating(i, e.rating);
    SetGMSeason(i, e.season);
    SetGMDifficulty(i, e.difficulty);
    SetGMWins(i, e.wins);
    SetGMLosses(i, e.losses);
    SetGMTies(i, e.ties);
    SetGMSaveNumber(i, e.saveNumber);
    SetGMTeam(i, e.team.c_str(), static_cast<int>(e.team.size()));
    SetGMDate(i, e.date.c_str(), static_cast<int>(e.date.size()));
}

void UniverseSettings::ClearGMRecords() {
    // The 20 dates of 30 characters fill 150 words, so clearing stops at word 1457, just before
    // the first-name library path at 1458.
    for (int word = kGMNameLength; word < kGMDates + 150; ++word) w[word] = 0;
}

bool UniverseSettings::SetPath(PathSlot slot, const std::string& path) {
    char* p = Chars(slot);
    // Zeroed before the size test, so a refused path leaves the slot empty and an accepted one, at
    // most 255 characters, is always terminated.
    std::memset(p, 0, kPathSize);
    if (path.size() >= static_cast<size_t>(kPathSize)) return false;
    std::memcpy(p, path.data(), path.size());
    return true;
}
