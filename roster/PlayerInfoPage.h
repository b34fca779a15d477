#pragma once
// The player report's information page: who a player is, as label and value rows (body, age,
// team, origin, draft, contract, health, personality and, with the chemistry option on, his
// place in his unit). Three rows can be links, labelled with the blue "$$" marker and carrying
// a code the report's click acts on: the home town, the agent and a quarterback's formations.
#include <functional>
#include <string>
#include <vector>

#include "league/LeagueLogic.h"

struct InfoRow {
    std::string label;
    std::string value;
    int icon = 115;
    int code = 0;  // the row's own position, or one of the link codes
};

constexpr int kInfoHomeTownCode = 997;
constexpr int kInfoAgentCode = 998;
constexpr int kInfoFormationsCode = 999;
constexpr int kInfoIcon = 115;
constexpr int kInfoBlankIcon = 121;

// The texts the name libraries give for the player.
struct InfoTexts {
    std::string homeTown;  // "Town, ST" or "Outside of United States"
    std::string college;
    std::string agent;  // first and last name
};

// Which link screens the program offers; a row whose screen is missing is an ordinary row.
struct InfoLinks {
    bool homeTown = true;
    bool agent = true;
    bool formations = true;
};

// A team's name as the page writes it: the home city's name, a blank and the nickname.
using TeamNameFn = std::function<std::string(int team)>;

// The rows for the player through the rules object's blocks.
std::vector<InfoRow> BuildInfoRows(CLeagueLogic& logic, int player, const InfoTexts& texts, const TeamNameFn& teamName,
                                   const InfoLinks& links);

// The texts of the page's scales, by value.
std::string LowHighScale(int value);
std::string WeakStrongScale(int value);
std::string StrengthScale(int value);
std::string PopularityText(int value);
std::string AttitudeText(int value);
std::string SignName(int sign);  // 1 "Aries" .. 12 "Pisces"
// "2nd Round, 1996", "3rd Round (Supp), 1987" or "Undrafted".
std::string DraftText(int draftRound, int yearDrafted, int firstSeason);
// The weeks left before he is back at full strength: " " for none, "Unknown", "1 Week", "4 Weeks".
std::string FullStrengthText(int weeksOut);
