/*
 * Supplies the data that makes seven screens out of one record-book dialog: category names,
 * columns, a layout per screen and the dialog template built from it. The constructors at the end
 * do nothing but hand the base class a layout with its template. The base keeps a reference to the
 * layout, which is why the layouts are constants that live as long as the program. The order of
 * definitions matters: these objects are initialised from top to bottom, so names and columns must
 * stand above the layouts that copy them, and the layouts above the templates.
 */
#include "history/RecordBookScreens.h"

namespace {

using Kind = RecordBookLayout::Kind;

// The categories of the individual planes in their order in the book; the career plane counts
// games started where the single-game planes count pass attempts.
std::vector<const char*> PlayerGameCategories(const char* first) {
    // A name's position is its category index in the book, so adding or moving one would put it
    // beside another category's figures. The caller's text takes index 0, and "Passes Defensed"
    // ends the list at 16.
    return {first,
            "Pass Completions",
            "Passing Yards",
            "Passing Touchdowns",
            "Rushing Attempts",
            "Rushing Yards",
            "Rushing Touchdowns",
            "Receptions",
            "Receiving Yards",
            "Receiving Touchdowns",
            "Interceptions",
            "Tackles",
            "Sacks",
            "Field Goals",
            "Key Run Blocks",
            "Targeted Passes",
            "Passes Defensed"};
}
// The index of "Sacks" in PlayerGameCategories; it does not fit the season list, where sacks are
// at 13.
constexpr int kSacks = 12;  // kept in tenths

// Not the single-game list with another first name: "Yards Per Carry" sits at index 7 and moves
// receptions and all that follow up by one, to a last index of 17. The tenths list below counts in
// these positions and has to follow any change here.
const std::vector<const char*> kPlayerSeasonCategories = {"Quarterback Rating",
                                                          "Pass Completions",
                                                          "Passing Yards",
                                                          "Passing Touchdowns",
                                                          "Rushing Attempts",
                                                          "Rushing Yards",
                                                          "Rushing Touchdowns",
                                                          "Yards Per Carry",
                                                          "Receptions",
                                                          "Receiving Yards",
                                                          "Receiving Touchdowns",
                                                          "Interceptions",
                                                          "Tackles",
                                                          "Sacks",
                                                          "Field Goals",
                                                          "Key Run Blocks",
                                                          "Targeted Passes",
                                                          "Passes Defensed"};
// Rating, yards per carry and sacks are kept in tenths.
const std::vector<int> kPlayerSeasonTenths = {0, 7, 13};

// Up to index 7 each figure is followed by its "Allowed" partner, so the allowed ones are odd.
// CRecordBookDlg::Value relies on that: it converts index 3, "Passing Yards Allowed", but leaves
// index 9, "Rush Attempts", as stored.
const std::vector<const char*> kTeamCategories = {
    "Points Scored",         "Points Allowed", "Passing Yards",       "Passing Yards Allowed", "Rushing Yards",
    "Rushing Yards Allowed", "Total Yards",    "Total Yards Allowed", "Pass Attempts",         "Rush Attempts"};

// The column sets below follow the cell order of RankCells for their kind, and their widths add up
// to the total given in the layout, here 190 + 210 + 70 + 70 = 540.
const std::vector<ReportColumn> kCareerColumns = {{"Category", 190, LVCFMT_LEFT},
                                                  {"Player", 210, LVCFMT_LEFT},
                                                  {"Record", 70, LVCFMT_RIGHT},
                                                  {"Last Year", 70, LVCFMT_RIGHT}};
// Shared by regular-season and playoff games. Six columns, the last four narrowed to 60: 190 + 210
// + 4 * 60 = 640.
const std::vector<ReportColumn> kPlayerGameColumns = {{"Category", 190, LVCFMT_LEFT}, {"Player", 210, LVCFMT_LEFT},
                                                      {"Record", 60, LVCFMT_RIGHT},   {"Year", 60, LVCFMT_RIGHT},
                                                      {"Team", 60, LVCFMT_RIGHT},     {"Opp", 60, LVCFMT_RIGHT}};
// Team comes before Year here, the reverse of the single-game columns; the width is 190 + 210 + 3
// * 70 = 610.
const std::vector<ReportColumn> kPlayerSeasonColumns = {{"Category", 190, LVCFMT_LEFT},
                                                        {"Player", 210, LVCFMT_LEFT},
                                                        {"Record", 70, LVCFMT_RIGHT},
                                                        {"Team", 70, LVCFMT_RIGHT},
                                                        {"Year", 70, LVCFMT_RIGHT}};
// A season has no single opponent, so there is no Opp column and the total is 540 again.
const std::vector<ReportColumn> kTeamSeasonColumns = {{"Category", 190, LVCFMT_LEFT},
                                                      {"Team", 210, LVCFMT_LEFT},
                                                      {"Record", 70, LVCFMT_RIGHT},
                                                      {"Year", 70, LVCFMT_RIGHT}};
// Opp stands before Year, as RankCells adds them for team games; the total is 610.
const std::vector<ReportColumn> kTeamGameColumns = {{"Category", 190, LVCFMT_LEFT},
                                                    {"Team", 210, LVCFMT_LEFT},
                                                    {"Record", 70, LVCFMT_RIGHT},
                                                    {"Opp", 70, LVCFMT_RIGHT},
                                                    {"Year", 70, LVCFMT_RIGHT}};

// The first item of the category combo on six of the screens; the team-season screen has its own
// text because its figures are per game.
const char* const kAllRecords = "All Records";
const char* const kCareerNote = "Career records are updated immediately after the regular season ends.";
const char* const kSeasonNote = "Single-season records are updated immediately after the regular season ends.";
// Row bullets of the icon strip.
constexpr int kBrownDiamond = 114, kBlueDiamond = 112, kOrangeDiamond = 111, kSlateDiamond = 113, kGreenDiamond = 110,
              kRedDiamond = 109, kCyanDiamond = 115;
// The list starts at 22, so 187 ends it at 209, above the note at 211. The tall one ends at 212
// and is therefore used just where the note is nullptr.
constexpr int kListHeight = 187, kTallListHeight = 190;

// The values are given by position and must follow the member order of RecordBookLayout. Kind has
// to be written out: a bare kCareer would name this layout and not the enumerator, and the same
// goes for kTeamSeason and kTeamGame below.
const RecordBookLayout kCareer = {CCareerRecordsDlg::IDD,
                                  "Individual Career Records",
                                  1,
                                  Kind::kCareer,
                                  kAllRecords,
                                  PlayerGameCategories("Games Started"),
                                  {kSacks},
                                  kCareerColumns,
                                  540,
                                  kBrownDiamond,
                                  kCareerNote,
                                  kListHeight};
// Plane 3. Index 0 is pass attempts here, where the career plane has games started; the remaining
// names and the position of sacks are the same.
const RecordBookLayout kSingleGame = {CSingleGameRecordsDlg::IDD,
                                      "Individual Single-Game Records",
                                      3,
                                      Kind::kPlayerGame,
                                      kAllRecords,
                                      PlayerGameCategories("Pass Attempts"),
                                      {kSacks},
                                      kPlayerGameColumns,
                                      640,
                                      kBlueDiamond,
                                      nullptr,
                                      kListHeight};
// Differs from the regular-season layout in its plane, dialog number, caption and bullet. Names
// and columns come from the same sources, so a change to those reaches both screens.
const RecordBookLayout kPlayoffGame = {CPlayoffGameRecordsDlg::IDD,
                                       "Individual Single-Game Playoff Records",
                                       4,
                                       Kind::kPlayerGame,
                                       kAllRecords,
                                       PlayerGameCategories("Pass Attempts"),
                                       {kSacks},
                                       kPlayerGameColumns,
                                       640,
                                       kOrangeDiamond,
                                       nullptr,
                                       kListHeight};
// The season names and the season tenths list belong together: indices 0, 7 and 13 would pick
// passing attempts, receptions and field goals from the single-game names.
const RecordBookLayout kSingleSeason = {CSingleSeasonRecordsDlg::IDD,
                                        "Individual Single-Season Records",
                                        2,
                                        Kind::kPlayerSeason,
                                        kAllRecords,
                                        kPlayerSeasonCategories,
                                        kPlayerSeasonTenths,
                                        kPlayerSeasonColumns,
                                        610,
                                        kSlateDiamond,
                                        kSeasonNote,
                                        kListHeight};
// The tenths list is empty because ValueText already formats every category of this kind in
// tenths.
const RecordBookLayout kTeamSeason = {CTeamSeasonRecordsDlg::IDD,
                                      "Team Single-Season Records",
                                      5,
                                      Kind::kTeamSeason,
                                      "All Records (Per Game)",
                                      kTeamCategories,
                                      {},
                                      kTeamSeasonColumns,
                                      540,
                                      kGreenDiamond,
                                      kSeasonNote,
                                      kListHeight};
// Uses the same category names as the team season, but this kind with an empty tenths list makes
// ValueText show whole numbers.
const RecordBookLayout kTeamGame = {CTeamGameRecordsDlg::IDD,
                                    "Team Single-Game Records",
                                    6,
                                    Kind::kTeamGame,
                                    kAllRecords,
                                    kTeamCategories,
                                    {},
                                    kTeamGameColumns,
                                    610,
                                    kRedDiamond,
                                    nullptr,
                                    kTallListHeight};
// Plane 7, the playoff twin of the layout above, with the same kind, names, columns and height.
const RecordBookLayout kTeamPlayoffGame = {CTeamPlayoffGameRecordsDlg::IDD,
                                           "Team Single-Game Playoff Records",
                                           7,
                                           Kind::kTeamGame,
                                           kAllRecords,
                                           kTeamCategories,
                                           {},
                                           kTeamGameColumns,
                                           610,
                                           kCyanDiamond,
                                           nullptr,
                                           kTallListHeight};

// MakeTemplate is static and works from the layout alone, so the templates can be built at
// start-up before any dialog exists. They copy the list height and test the note at that moment,
// which is why the layouts must already be initialised.
const DialogTemplate kCareerTemplate = CRecordBookDlg::MakeTemplate(kCareer);
const DialogTemplate kSingleGameTemplate = CRecordBookDlg::MakeTemplate(kSingleGame);
const DialogTemplate kPlayoffGameTemplate = CRecordBookDlg::MakeTemplate(kPlayoffGame);
const DialogTemplate kSingleSeasonTemplate = CRecordBookDlg::MakeTemplate(kSingleSeason);
const DialogTemplate kTeamSeasonTemplate = CRecordBookDlg::MakeTemplate(kTeamSeason);
const DialogTemplate kTeamGameTemplate = CRecordBookDlg::MakeTemplate(kTeamGame);
const DialogTemplate kTeamPlayoffGameTemplate = CRecordBookDlg::MakeTemplate(kTeamPlayoffGame);

}  // namespace

// Layout and template have to be a matching pair: the dialog number, caption and list height come
// from the template, while the plane, categories and columns come from the layout. No dialog may
// be constructed while another source file's globals are being initialised, as C++ does not fix
// the order between files and these constants might not be ready.
CCareerRecordsDlg::CCareerRecordsDlg() : CRecordBookDlg(kCareer, kCareerTemplate) {}
CSingleGameRecordsDlg::CSingleGameRecordsDlg() : CRecordBookDlg(kSingleGame, kSingleGameTemplate) {}
CPlayoffGameRecordsDlg::CPlayoffGameRecordsDlg() : CRecordBookDlg(kPlayoffGame, kPlayoffGameTemplate) {}
CSingleSeasonRecordsDlg::CSingleSeasonRecordsDlg() : CRecordBookDlg(kSingleSeason, kSingleSeasonTemplate) {}
CTeamSeasonRecordsDlg::CTeamSeasonRecordsDlg() : CRecordBookDlg(kTeamSeason, kTeamSeasonTemplate) {}
CTeamGameRecordsDlg::CTeamGameRecordsDlg() : CRecordBookDlg(kTeamGame, kTeamGameTemplate) {}
CTeamPlayoffGameRecordsDlg::CTeamPlayoffGameRecordsDlg() : CRecordBookDlg(kTeamPlayoffGame, kTeamPlayoffGameTemplate) {}
