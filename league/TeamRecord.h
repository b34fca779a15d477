#pragma once
// A team (1297 words): game plans, depth chart, season and history figures, stadium and
// finance, cohesion and camp; and one week of a team's schedule (12 words, 26 weeks a team).
#include "league/WordRecord.h"

// Index of the situation plans.
enum GamePlanSituation {
    kSituationNormal,
    kSituationLead,
    kSituationFourthQuarterLead,
    kSituationFourthQuarter,
    kSituationDeficit,
    kSituationLargeDeficit,
    kSituationFourthQuarterDeficit,
    kSituationRedZone,
    kSituationInsideThree,
    kSituationOwnSix,
};
constexpr int kGamePlanSituations = 10;

// How the computer coach redoes a game plan: everything, or everything but the run
// percentages of the normal, leading and trailing situations (a user's own choices there last).
enum GamePlanMode { kPlanEverything, kPlanKeepRunPercents };

// Index of the formation usage weights.
enum RunTendencyBand {
    kBandExtremePassing,
    kBandPassing,
    kBandSlightPassing,
    kBandSlightRunning,
    kBandRunning,
    kBandExtremeRunning,
};

// Rows and fields of TeamRecord::RushingByDirection (and its opponents' table).
enum RushDirection { kRushToLeft, kRushToMiddle, kRushToRight };
enum RushingTendency { kRushingAttempts, kRushingYards };
// Rows and fields of TeamRecord::PassingByRange (and its opponents' table).
enum PassRange { kPassRangeShort, kPassRangeMedium, kPassRangeLong };
enum PassingTendency { kPassingAttempts, kPassingCompletions, kPassingYards };

// The season totals of a team (TeamRecord::SeasonTotal, OpponentTotal).
enum TeamTotal {
    kTotalRushes,
    kTotalRushingYards,
    kTotalPasses,
    kTotalCompletions,
    kTotalPassingYards,
    kTotalFumblesLost,
    kTotalInterceptionsThrown,
    kTotalThirdDownConversions,
    kTotalThirdDownPlays,
    kTotalTouchdowns,
    kTotalPoints,
    kTotalPenalties,
    kTotalPenaltyYards,
};
static_assert(kTotalPenaltyYards == 12, "thirteen season totals");

struct TeamRecord : WordRecord<1297> {
    static constexpr int kTeams = 32;
    static constexpr int kDepthSlots = 63;
    static constexpr int kFormations = 18;

    // Game plans: field f of situation s / formation f.
    static constexpr int kOffensivePlanSize = 38;
    static constexpr int kFormationPlanSize = 8;
    static constexpr int kDefensivePlanSize = 34;
    QRV_TABLE(OffensivePlan, 0, 38)
    QRV_TABLE(FormationPlan, 380, 8)
    QRV_TABLE(DefensivePlan, 524, 34)
    QRV_WORD(InjuredPlayerUse, 864)
    QRV_WORD(FourThreeFront, 865)  // 1 the 4-3 front, 0 the 3-4
    QRV_WORD(FakeKicks, 866)
    QRV_WORDS(BlitzShare, 867)  // ten defenders, tenths, sum 1000
    QRV_WORDS(DepthSlot, 877)  // player ids, 0 empty; saved as wide values
    QRV_TABLE(FormationPersonnel, 940, 5)
    QRV_WORDS(PlayingTime, 1030)
    QRV_WORD(GamesPlayed, 1053)
    QRV_WORDS(SeasonTotal, 1054)  // 13 totals: rushes .. penalty yards (TeamTotal)
    QRV_WORDS(OpponentTotal, 1067)
    QRV_WORD(ScoringTotal, 1063)  // touchdowns scored
    QRV_WORD(Points, 1064)
    QRV_WORD(OpponentScoringTotal, 1076)  // touchdowns allowed
    QRV_WORD(PointsAllowed, 1077)
    QRV_WORD(RegularSeasonWins, 1080)
    QRV_WORD(PlayoffAppearances, 1081)
    QRV_WORD(ChampionshipGames, 1082)
    QRV_WORD(Championships, 1083)
    QRV_WORD(RegularSeasonLosses, 1084)
    QRV_WORD(RegularSeasonTies, 1085)
    QRV_WORD(PlayoffWins, 1086)
    QRV_WORD(PlayoffLosses, 1087)
    QRV_WORD(RedZoneVisits, 1090)
    QRV_WORD(RedZoneTouchdowns, 1091)
    QRV_WORD(RedZoneFieldGoals, 1092)
    QRV_WORD(TimesSacked, 1093)
    QRV_WORD(OpponentRedZoneVisits, 1094)
    QRV_WORD(OpponentRedZoneTouchdowns, 1095)
    QRV_WORD(OpponentRedZoneFieldGoals, 1096)
    QRV_WORD(SacksMade, 1097)
    QRV_WORDS(HeadToHeadWins, 1098)
    QRV_WORDS(HeadToHeadLosses, 1130)
    QRV_WORDS(HeadToHeadTies, 1162)
    QRV_WORD(PowerRating, 1194)
    QRV_WORDS(Tendency, 1195)  // 30 run and pass tendency figures
    // The same 30 words by meaning: rushing to the left, middle and right (attempts, yards) and
    // passing short, medium and long (attempts, completions, yards), the team's own and then
    // its opponents' against it, this regular season.
    QRV_TABLE(RushingByDirection, 1195, 2)
    QRV_TABLE(PassingByRange, 1201, 3)
    QRV_TABLE(OpponentRushingByDirection, 1210, 2)
    QRV_TABLE(OpponentPassingByRange, 1216, 3)
    QRV_WORD(FourthDownConversions, 1225)
    QRV_WORD(FourthDownPlays, 1226)
    QRV_WORD(ThirdDownYardsToGo, 1227)
    QRV_WORD(OpponentFourthDownConversions, 1228)
    QRV_WORD(OpponentFourthDownPlays, 1229)
    QRV_WORD(OpponentThirdDownYardsToGo, 1230)
    QRV_WORDS(PreferenceValue, 1231)
    QRV_WORD(StadiumType, 1235)  // 0 grass, 1 turf, 2 dome, 3 retractable
    QRV_WORD(StadiumOpened, 1236)
    QRV_WORD(Seats, 1237)  // hundreds
    QRV_WORD(LuxuryBoxes, 1238)
    QRV_WORD(ClubSeats, 1239)  // hundreds
    QRV_WORD(TurfCondition, 1240)
    QRV_WORD(ParkingCondition, 1241)
    QRV_WORD(FanLoyalty, 1242)
    QRV_WORD(PublicSupport, 1243)
    QRV_WORD(ProposalChance, 1244)
    QRV_WORD(City, 1245)
    QRV_WORD(MarketFactor, 1246)
    QRV_WORD(SeasonTicketsSold, 1247)
    QRV_WORDS(TicketPrice, 1248)  // seating sections 0-6 (words 1248-1254)
    QRV_WORD(StadiumPlan, 1255)  // 2 submitted, 1 approved, 0 none
    QRV_WORD(PlannedStadiumYear, 1256)
    QRV_WORD(PlanKind, 1257)
    QRV_WORD(StadiumCondition, 1258)
    QRV_WORDS(PlannedStadium, 1259)  // seats, boxes, club seats, type, public share
    QRV_WORD(LastSeasonAttendance, 1264)
    QRV_WORD(MoveCity, 1265)
    QRV_WORD(MayMove, 1266)
    QRV_WORD(MoveChance, 1267)
    QRV_WORD(MoveState, 1268)  // 2 submitted, 1 approved, 0 none
    QRV_WORD(MoveYear, 1270)
    QRV_WORDS(MoveStadium, 1271)  // seats, boxes, club seats, type, contribution
    QRV_WORD(RenovateParking, 1279)
    QRV_WORD(HighQualityBuilder, 1280)
    QRV_WORD(RenovateTurf, 1281)
    QRV_WORD(SackYardsLost, 1277)
    QRV_WORD(OpponentSackYardsLost, 1278)
    QRV_WORDS(Cohesion, 1282)  // passing, offensive line, defensive front, secondary
    QRV_WORDS(CampMinutes, 1286)  // film, running, passing, defense, special teams, drills, team
    static constexpr int kCampSections = 7;
    // The camp day every club starts with, minutes in the order of CampMinutes (990 in all).
    static constexpr int kDefaultCampMinutes[kCampSections] = {150, 140, 190, 180, 60, 110, 160};
    QRV_WORDS(QbStylePreference, 1293)

    // Stadium, tickets and finance: the block of 50 words the ticket screen edits.
    static constexpr int kFinanceBlock = 1235;
    static constexpr int kFinanceBlockSize = 50;

    bool IsDomed() const { return StadiumType() == 2 || StadiumType() == 3; }
};

struct ScheduleEntry : WordRecord<12> {
    static constexpr int kWeeks = 26;
    static constexpr int kNoGame = 999;
    static constexpr int kFirstRegularWeek = 5;
    static constexpr int kFirstPlayoffWeek = 22;

    QRV_WORD(Stage, 0)
    QRV_WORD(Site, 1)  // 0 home, 1 away, 2+ neutral (city + 2)
    QRV_WORD(DivisionGame, 2)
    QRV_WORD(ConferenceGame, 3)
    QRV_WORD(Opponent, 4)  // 999 a week without a game
    QRV_WORD(PointsFor, 5)
    QRV_WORD(PointsAgainst, 6)
    QRV_WORD(Grade, 7)  // above 0 once played
    QRV_WORD(Attendance, 8)  // hundreds
    QRV_WORD(Word9, 9)
    QRV_WORD(Weather, 10)  // temperature + 1000 x kind + 50
    QRV_WORD(TicketDemand, 11)

    bool HasGame() const { return Opponent() != kNoGame; }
    bool Played() const { return Grade() > 0; }
    bool AtHome() const { return Site() == 0; }
    bool AtNeutralSite() const { return Site() >= 2; }
    int NeutralCity() const { return Site() - 2; }
    int WeatherKind() const { return Weather() / 1000; }
    int Temperature() const { return Weather() % 1000 - 50; }
    static int32_t WeatherCode(int temperature, int kind) { return temperature + 1000 * kind + 50; }
    // Position of team t's week w in the schedule block.
    static int Index(int t, int week) { return kWeeks * t + week; }
};

static_assert(sizeof(TeamRecord) == 1297 * 4, "team record layout");
static_assert(sizeof(ScheduleEntry) == 12 * 4, "schedule entry layout");
