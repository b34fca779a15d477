#pragma once
// The installation's settings: global options, the loaded league's new-game options, custom
// colours, the league's team nicknames and city-name lengths, the general-manager hall of fame,
// folder and file paths, and the save, game-log and box-score counters.
// Some word ranges hold character slots (four characters to a word).
#include <string>
#include "league/WordRecord.h"

// One general-manager record as the hall-of-fame screens and the season rollover handle it; in
// the settings block its fields lie in parallel arrays.
struct GMRecordEntry {
    std::string name;  // at most 39 characters
    int rating = 0;
    int season = 0;
    int difficulty = 0;
    int wins = 0;
    int losses = 0;
    int ties = 0;
    int saveNumber = 0;
    std::string team;  // at most 39 characters
    std::string date;  // at most 29 characters
};

struct UniverseSettings : WordRecord<2101> {
    UniverseSettings();

    static constexpr int kMaxCities = 200;
    static constexpr int kTeams = 32;
    static constexpr int kGMRecords = 20;
    static constexpr int kPathSize = 256;
    static constexpr int kNicknameSlot = 30;
    static constexpr int kGMNameSlot = 40;
    static constexpr int kGMTeamSlot = 40;
    static constexpr int kGMDateSlot = 30;

    // Global options (words 0-6) and new-game options (7-15).
    QRV_WORD(GameLogs, 0)  // 0 don't save, 1 the user's team, 2 all
    QRV_WORD(BoxScores, 1)
    QRV_WORD(AutoSave, 2)
    QRV_WORD(CoachResetsDepthChart, 3)
    QRV_WORD(ScoutsFillRoster, 4)
    QRV_WORD(CoachResetsGamePlan, 5)
    QRV_WORD(SchemeIndex, 6)  // colour scheme 0-14, 14 custom
    QRV_WORD(PersonalityOption, 7)
    QRV_WORD(AlternatePlayerFile, 8)
    QRV_WORD(DraftMode, 9)  // 0 expansion, 1 dispersal, 2 preference, 3 none
    QRV_WORD(Difficulty, 10)
    QRV_WORD(UserTeam, 11)
    QRV_WORD(ManagerMovement, 12)
    QRV_WORD(FullXFactor, 13)
    QRV_WORD(ShowGamesMode, 14)
    QRV_WORDS(Option, 0)  // Option(i): word i of 0-19

    // Custom colour c (0-6, colour order of ColorScheme), component 0 red, 1 green, 2 blue.
    static constexpr int kCustomColours = 20;
    int32_t CustomColour(int c, int comp) const { return w[20 + 3 * c + comp]; }
    void SetCustomColour(int c, int comp, int32_t v) { w[20 + 3 * c + comp] = v; }

    // Cities and teams.
    QRV_WORD(CityCount, 41)
    QRV_WORDS(CityNameLength, 42)
    QRV_WORD(TeamCount, 242)
    QRV_WORDS(NicknameLength, 243)
    static constexpr int kNicknames = 275;
    QRV_WORDS(Conference, 515)
    QRV_WORDS(Division, 547)
    QRV_WORDS(FirstSeason, 579)
    QRV_WORDS(HomeCity, 611)
    QRV_WORD(CareerId, 643)

    const char* Nickname(int t) const { return Chars(kNicknames) + kNicknameSlot * t; }
    // Stores the nickname (cut to 29 characters) and its length word.
    void SetNickname(int t, const char* text, int len = -1);

    // General-manager records, entry i 0-19 (0-9 single season, 10-19 career).
    QRV_WORDS(GMNameLength, 708)
    static constexpr int kGMNames = 728;
    QRV_WORDS(GMRating, 928)
    QRV_WORDS(GMSeason, 948)
    QRV_WORDS(GMDifficulty, 968)
    QRV_WORDS(GMWins, 988)
    QRV_WORDS(GMLosses, 1008)
    QRV_WORDS(GMTies, 1028)
    QRV_WORDS(GMSaveNumber, 1048)
    QRV_WORDS(GMTeamLength, 1068)
    static constexpr int kGMTeams = 1088;
    QRV_WORDS(GMDateLength, 1288)
    static constexpr int kGMDates = 1308;

    const char* GMName(int i) const { return Chars(kGMNames) + kGMNameSlot * i; }
    const char* GMTeam(int i) const { return Chars(kGMTeams) + kGMTeamSlot * i; }
    const char* GMDate(int i) const { return Chars(kGMDates) + kGMDateSlot * i; }
    void SetGMName(int i, const char* text, int len = -1);
    void SetGMTeam(int i, const char* text, int len = -1);
    void SetGMDate(int i, const char* text, int len = -1);
    GMRecordEntry GMRecord(int i) const;
    void SetGMRecord(int i, const GMRecordEntry& e);
    void ClearGMRecords();

    // Paths: 256-character slots starting at these words.
    enum PathSlot {
        kGMRecordsPath = 644,
        kFirstNameLibraryPath = 1458,
        kLastNameLibraryPath = 1522,
        kCollegeLibraryPath = 1586,
        kHomeTownLibraryPath = 1650,
        kInstallFolder = 1714,
        kUniverseFolder = 1778,
        kCurrentSavePath = 1842,
        kNextSavePath = 1906,
        kCityNameFilePath = 1970,
        kNicknameFilePath = 2034,
    };
    const char* Path(PathSlot slot) const { return Chars(slot); }
    // False when the path does not fit its slot (the slot is then left empty).
    bool SetPath(PathSlot slot, const std::string& path);

    // Counters.
    QRV_WORD(SaveCounter, 2098)
    QRV_WORD(NextGameLog, 2099)
    QRV_WORD(NextBoxScore, 2100)

    char* Chars(int word) { return reinterpret_cast<char*>(w + word); }
    const char* Chars(int word) const { return reinterpret_cast<const char*>(w + word); }
};
