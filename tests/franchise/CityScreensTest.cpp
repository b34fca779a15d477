// The city screens: the teams around a city and its information screen, the city rankings and
// the regional trends, and the home-town screen with its state map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "FranchiseFixture.h"
#include "ScratchDir.h"
#include "franchise/CityInfoDlg.h"
#include "franchise/CityNeighbours.h"
#include "franchise/CityRankingsDlg.h"
#include "franchise/HomeTownDlg.h"
#include "franchise/StateMapPoint.h"
#include "platform/NameLibrary.h"
#include "platform/Paths.h"

namespace {

// Cities 1 and 2 placed north of city 0 at the flat measure's band edges.
int NorthOf(int miles) { return 4000 + static_cast<int>(miles / 0.71) + 1; }

}  // namespace

TEST(CityNeighbours, HomeTeamsClosestTeamAndTheBands) {
    FranchiseLeague L(6, 4);
    int cities[32] = {0, 1, 2, 3};
    L.City(1).SetLongitude(8000);
    L.City(1).SetLatitude(4000 + 70);  // trunc(70 x 0.71) = 49 miles: within 50
    L.City(2).SetLongitude(8000);
    L.City(2).SetLatitude(NorthOf(50));  // a = 50 exactly: d = 2,500, not within 50
    ASSERT_EQ(static_cast<int>(std::abs(L.City(2).Latitude() - 4000) * 0.71), 50);
    CityNeighbours n = FindCityNeighbours(L.b.cities.data(), 6, cities, 4, 0);
    EXPECT_EQ(n.homeTeam, 0);
    EXPECT_EQ(n.within[0], 1);
    EXPECT_EQ(n.within[1], 2);
    EXPECT_EQ(n.within[2], 2);
    EXPECT_EQ(n.within[3], 2);  // city 3 lies 1,770 miles away

    // Two teams in one city: the later is named, neither is counted.
    cities[3] = 0;
    n = FindCityNeighbours(L.b.cities.data(), 6, cities, 4, 0);
    EXPECT_EQ(n.homeTeam, 3);
    EXPECT_EQ(n.within[3], 2);

    // A city without a team: the closest team, the lower team index on a tie.
    int tied[32] = {1, 2, 4, 0};
    L.City(4).SetLatitude(4000 + 140);
    L.City(4).SetLongitude(8000);
    L.City(0).SetLatitude(4000 - 140);
    n = FindCityNeighbours(L.b.cities.data(), 6, tied, 2, 5);
    EXPECT_EQ(n.homeTeam, -1);
    int mirrored[32] = {4, 0};
    L.City(5).SetLatitude(4000);
    L.City(5).SetLongitude(8000);
    n = FindCityNeighbours(L.b.cities.data(), 6, mirrored, 2, 5);
    EXPECT_EQ(n.closestCity, 4);  // both 99 miles away: team 0's city
    EXPECT_EQ(n.ClosestMiles(), 99);
}

TEST(CityInfoScreen, ShowsACityAndSwitchesToAnother) {
    FranchiseLeague L(6, 4);
    L.City(5).SetPopulation(305);
    L.City(5).SetGrowth(95);
    L.City(5).SetIncome(456);
    L.City(5).SetPoverty(123);
    L.City(5).SetCompetition(72);
    L.City(5).SetWantsFranchise(19);
    L.City(5).SetRegion(8);
    L.City(5)[CityRecord::kElevation] = 5280;
    for (int c = 0; c < 6; ++c) L.City(c).SetTrend(c == 5 ? 50 : 10);
    std::string home, homeText, region, economy[7], weather;
    std::string teamHome, teamText;
    headless::Driver drive;
    drive
        .Do([&](CWnd& w) {
            home = w.GetDlgItemText(CCityInfoDlg::IDC_HOME_LABEL);
            homeText = w.GetDlgItemText(CCityInfoDlg::IDC_HOME_TEXT);
            region = w.GetDlgItemText(CCityInfoDlg::IDC_REGION);
            auto* list = static_cast<CListCtrl*>(w.GetDlgItem(CCityInfoDlg::IDC_ECONOMY));
            for (int r = 0; r < 7; ++r) economy[r] = list->GetItemText(r, 1);
            weather = static_cast<CListCtrl*>(w.GetDlgItem(CCityInfoDlg::IDC_WEATHER))->GetItemText(9, 1);
        })
        .SelectComboText(CCityInfoDlg::IDC_CITY, "City2")
        .Do([&](CWnd& w) {
            teamHome = w.GetDlgItemText(CCityInfoDlg::IDC_HOME_LABEL);
            teamText = w.GetDlgItemText(CCityInfoDlg::IDC_HOME_TEXT);
        })
        .End(IDOK);
    CCityInfoDlg dlg;
    L.Give(dlg);
    dlg.m_nCity = 5;
    dlg.DoModal();
    EXPECT_EQ(home, "Closest team is");
    EXPECT_EQ(homeText, "City3, 1180 miles");  // 2,000 hundredths of longitude x 0.59
    EXPECT_EQ(region, "West Coast");
    const char* const expected[7] = {"3,050,000",
                                     "-0.5%",
                                     "$45,600",
                                     "12.3%",
                                     "High (72nd percentile)",
                                     "Very High (100th percentile)",
                                     "Very Low (19th percentile)"};
    for (int r = 0; r < 7; ++r) EXPECT_EQ(economy[r], expected[r]) << r;
    EXPECT_EQ(weather, "5280");
    EXPECT_EQ(teamHome, "Home of the");
    EXPECT_EQ(teamText, "Nick2");
    EXPECT_EQ(dlg.m_nCity, 2);  // the city shown last
}

TEST(CityRankingsScreen, CategoriesSortingAndTheMarkedCities) {
    FranchiseLeague L(6, 4);
    L.b.cityNames[4].Set("city1");  // differs from City1 only in case
    L.Team(3).SetCity(0);  // City0 is home to two teams
    L.City(2).SetGrowth(95);
    L.City(3).SetGrowth(100);
    L.City(4).SetRegion(8);
    std::vector<std::string> names, data, afterCategory;
    headless::Driver drive;
    auto column = [](CWnd& w, int col) {
        auto* list = static_cast<CListCtrl*>(w.GetDlgItem(CCityRankingsDlg::IDC_CITIES));
        std::vector<std::string> texts;
        for (int r = 0; r < list->GetItemCount(); ++r) texts.push_back(list->GetItemText(r, col));
        return texts;
    };
    drive.Do([&](CWnd& w) { data = column(w, 2); })
        .ColumnClick(CCityRankingsDlg::IDC_CITIES, 0)
        .Do([&](CWnd& w) { names = column(w, 0); })
        .SelectCombo(CCityRankingsDlg::IDC_CATEGORY, 2)
        .Do([&](CWnd& w) { afterCategory = column(w, 0); })
        .ColumnClick(CCityRankingsDlg::IDC_CITIES, 2)
        .Do([&](CWnd& w) {
            const std::vector<std::string> growth = column(w, 2);
            // 95 (-0.5%) sorts below 100 (0.0%): the stored words, not the texts, are compared.
            const auto minus = std::find(growth.begin(), growth.end(), "-0.5%");
            const auto zero = std::find(growth.begin(), growth.end(), "0.0%");
            EXPECT_GT(minus, zero);
        })
        .ColumnClick(CCityRankingsDlg::IDC_CITIES, 1)
        .Do([&](CWnd& w) {
            EXPECT_EQ(column(w, 1).front(), "Pacific Coast");
            EXPECT_EQ(column(w, 1).back(), "Northeast");
        })
        .End(IDOK);
    CCityRankingsDlg dlg;
    L.Give(dlg);
    dlg.DoModal();
    // Wants franchise first, highest first (city 5 wants it most).
    EXPECT_EQ(data.front(), "50th percentile");
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names[0], "**City0");  // one marker although two teams play there
    EXPECT_EQ(names.back(), "City5");
    // Names that differ in case only compare equal, and the category change keeps the
    // alphabetical order.
    EXPECT_EQ(dlg.Compare(1, 4, CCityRankingsDlg::kColCity), 0);
    auto alphabetical = [](std::vector<std::string> shown) {
        for (std::string& name : shown) {
            if (name.rfind("**", 0) == 0) name = name.substr(2);
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return std::is_sorted(shown.begin(), shown.end());
    };
    EXPECT_TRUE(alphabetical(names));
    EXPECT_TRUE(alphabetical(afterCategory));
    EXPECT_EQ(afterCategory.size(), 6u);
    EXPECT_EQ(dlg.m_nClickedCity, -1);
}

TEST(TrendRegions, RatingsOfTheTrends) {
    const struct {
        int trend, rating;
    } cases[] = {{-26, 0}, {-25, 0}, {-20, 10}, {0, 50}, {20, 90}, {25, 100}, {30, 100}};
    for (const auto& c : cases) EXPECT_EQ(CTrendRegionsDlg::Rating(c.trend), c.rating) << c.trend;
    FranchiseLeague L;
    L.State().SetRegionalTrend(8, 20);
    std::string pacific;
    headless::Driver drive;
    drive
        .Do([&](CWnd& w) {
            auto* list = static_cast<CListCtrl*>(w.GetDlgItem(CTrendRegionsDlg::IDC_REGIONS));
            pacific = list->GetItemText(8, 0) + " " + list->GetItemText(8, 1);
        })
        .End(IDOK);
    CTrendRegionsDlg dlg;
    L.Give(dlg);
    dlg.DoModal();
    EXPECT_EQ(pacific, "Pacific Coast 90");
}

TEST(StateMap, PlacesAreSpreadFromTheMiddleColumn) {
    StateMapCalibration c;
    c.northLatitude = 4000, c.southLatitude = 3000, c.westLongitude = 10000, c.eastLongitude = 9000;
    c.northRow = 10, c.southRow = 310, c.westColumn = 11, c.eastColumn = 411;
    // Half way: row 310 - 500 x 300 / 1000 = 160; column 11 + 500 x 400 / 1000 = 211, the middle.
    StateMapPoint p = PlaceOnStateMap(c, 3500, 9500);
    EXPECT_TRUE(p.placed);
    EXPECT_EQ(p.row, 160);
    EXPECT_EQ(p.column, 211);
    // Three quarters east: column 311, spread by trunc(100 x 100 / 13.1) x 160 / 35900 = 3.
    p = PlaceOnStateMap(c, 3500, 9250);
    EXPECT_EQ(p.column, 314);
    // Lower on the picture it spreads further: 763 x 310 / 35900 = 6.
    p = PlaceOnStateMap(c, 3000, 9250);
    EXPECT_EQ(p.row, 310);
    EXPECT_EQ(p.column, 317);
    // West of the middle it spreads to the left.
    p = PlaceOnStateMap(c, 3500, 9750);
    EXPECT_EQ(p.column, 111 - 3);
    // A calibration without a span places nothing (and never divides by it).
    c.eastLongitude = c.westLongitude;
    EXPECT_FALSE(PlaceOnStateMap(c, 3500, 9500).placed);
}

namespace {

// A league whose player 0 comes from town 1 of state 1, with its home-town names and state
// pictures in a scratch install folder.
struct TownLeague {
    FranchiseLeague L{6, 4};
    ScratchDir scratch;
    std::string folder = scratch.path;
    TownLeague() {
        L.b.settings->SetPath(UniverseSettings::kInstallFolder, folder);
        L.b.settings->SetPath(UniverseSettings::kHomeTownLibraryPath, PathJoin(folder, "Townset"));
        SetLibraryFolder(folder);
        std::ofstream(PathJoin(folder, "Townset.txt")) << "1\tPortvale\r\n";
        StateRecord& s = L.b.states[0];
        s.SetRefLatitude(0, 4200), s.SetRefLatitude(1, 3800);
        s.SetRefLongitude(0, 9000), s.SetRefLongitude(1, 7000);
        s.SetNorthRow(10), s.SetSouthRow(310), s.SetWestColumn(11), s.SetEastColumn(411);
        HomeTownEntry town{};
        town.SetLatitude(4000);
        town.SetLongitude(8000);
        L.b.homeTowns.assign(1, town);
        L.b.players.assign(2, PlayerRecord{});
        for (PlayerRecord& p : L.b.players) {
            p.Clear();
            p.SetHomeTown(1);
            p.SetHomeState(1);
            p.SetTeam(kTeamFreeAgent);
        }
        L.b.counts->SetPlayers(2);
        L.Team(1).SetCity(2);
        L.Team(2).SetCity(1);
        L.Team(3).SetCity(3);
    }
    ~TownLeague() { SetLibraryFolder(""); }
    TownLeague(const TownLeague&) = delete;
    TownLeague& operator=(const TownLeague&) = delete;
    struct Shown {
        std::string caption;
        std::vector<std::string> rows;
        StateMapPoint point;
        CHomeTownDlg::Marker marker = CHomeTownDlg::kPushPin;
        bool picture = false;
    };
    Shown Open(int mode, int index, bool sortByTeam = false) {
        Shown shown;
        headless::Driver drive;
        if (sortByTeam) drive.ColumnClick(CHomeTownDlg::IDC_TEAMS, 0);
        drive
            .Do([&](CWnd& w) {
                auto& dlg = static_cast<CHomeTownDlg&>(w);
                shown.caption = w.GetWindowText();
                auto* list = static_cast<CListCtrl*>(w.GetDlgItem(CHomeTownDlg::IDC_TEAMS));
                for (int r = 0; r < list->GetItemCount(); ++r)
                    shown.rows.push_back(list->GetItemText(r, 0) + " " + list->GetItemText(r, 1));
                shown.point = dlg.MarkerPoint();
                headless::Paint(w);
                shown.picture = dlg.PictureShown();
            })
            .End(IDOK);
        CHomeTownDlg dlg;
        L.Give(dlg);
        dlg.m_nMode = mode;
        dlg.m_nIndex = index;
        dlg.BuildTeamLabels();
        dlg.DoModal();
        shown.marker = CHomeTownDlg::MarkerOf(mode, index);
        return shown;
    }
};

}  // namespace

TEST(HomeTownScreen, APlayersTownOnItsStatesMap) {
    TownLeague T;
    T.L.b.players[1].SetTeam(2);
    const TownLeague::Shown s = T.Open(CHomeTownDlg::kPlayerTown, 1);
    EXPECT_EQ(s.caption, "Portvale, Statia");
    EXPECT_EQ(s.marker, CHomeTownDlg::kRedHouse);  // an odd player index
    EXPECT_EQ(CHomeTownDlg::MarkerOf(CHomeTownDlg::kPlayerTown, 0), CHomeTownDlg::kCreamHouse);
    EXPECT_TRUE(s.point.placed);
    EXPECT_EQ(s.point.row, 160);
    EXPECT_EQ(s.point.column, 211);
    // Nearest first: the user's team is red whatever else it is, the player's team blue.
    ASSERT_EQ(s.rows.size(), 4u);
    EXPECT_EQ(s.rows[0], "**City0 0");
    EXPECT_EQ(s.rows[1], "$$City1 532");  // 1,000 hundredths x (190 + 76) / 500
    EXPECT_EQ(s.rows.back(), "City3 1596");
    EXPECT_FALSE(s.picture);  // no picture file: the frame stays blank

    // The player's team is the user's: still red.
    T.L.b.players[1].SetTeam(0);
    EXPECT_EQ(T.Open(CHomeTownDlg::kPlayerTown, 1).rows[0], "**City0 0");
    // A free agent's and a draft prospect's rows carry no blue.
    for (int team : {kTeamFreeAgent, kTeamDraftPool}) {
        T.L.b.players[1].SetTeam(team);
        for (const std::string& row : T.Open(CHomeTownDlg::kPlayerTown, 1).rows) EXPECT_NE(row.substr(0, 2), "$$");
    }
}

TEST(HomeTownScreen, CitiesTeamsAndSorting) {
    TownLeague T;
    TownLeague::Shown s = T.Open(CHomeTownDlg::kTeamCity + 2, 1);
    EXPECT_EQ(s.caption, "City1, Statia (Nick2)");
    EXPECT_EQ(s.marker, CHomeTownDlg::kHelmet);
    EXPECT_EQ(s.rows[0], "$$City1 0");
    EXPECT_EQ(s.rows[1], "**City0 532");
    s = T.Open(CHomeTownDlg::kFreeCity, 4);
    EXPECT_EQ(s.marker, CHomeTownDlg::kPushPin);
    for (const std::string& row : s.rows) EXPECT_NE(row.substr(0, 2), "$$");
    // By team: the markers do not count.
    s = T.Open(CHomeTownDlg::kFreeCity, 4, true);
    EXPECT_EQ(s.rows[0], "**City0 2128");
    EXPECT_EQ(s.rows[1], "City1 1596");
    // A state's picture is found by its abbreviation, wherever the state file puts it.
    EXPECT_STREQ(StatePictureFile("AL"), "alab.bmp");
    EXPECT_STREQ(StatePictureFile("DC"), "dcol.bmp");
    EXPECT_STREQ(StatePictureFile("MO"), "mizz.bmp");
    EXPECT_STREQ(StatePictureFile("XX"), "nham.bmp");
}

TEST(HomeTownScreen, WithoutTheNameLibraryThePlaceIsStillShown) {
    TownLeague T;
    std::remove(PathJoin(T.folder, "Townset.txt").c_str());
    headless::Driver message;  // the message comes before the screen
    message.End(IDOK);
    const TownLeague::Shown s = T.Open(CHomeTownDlg::kPlayerTown, 1);
    EXPECT_EQ(LastMessage().title, "Unable to Load Library");
    EXPECT_EQ(s.caption, "Statia");
    EXPECT_EQ(s.rows.size(), 4u);
}

TEST(HomeTownScreen, ThePictureAndTheMarkerArePainted) {
    TownLeague T;
    // A plain picture of the state's size in the install folder's pictures.
    Paths::EnsureFolder(PathJoin(T.folder, "pictures"));
    {
        std::ofstream bmp(PathJoin({T.folder, "pictures", "alab.bmp"}), std::ios::binary);
        const int w = kStatePictureWidth, h = kStatePictureHeight, row = (w * 3 + 3) / 4 * 4;
        const int size = 54 + row * h;
        auto put = [&bmp](int v, int bytes) {
            for (int i = 0; i < bytes; ++i) bmp.put(static_cast<char>((v >> (8 * i)) & 0xFF));
        };
        bmp.put('B'), bmp.put('M');
        put(size, 4), put(0, 4), put(54, 4), put(40, 4), put(w, 4), put(h, 4), put(1, 2), put(24, 2), put(0, 4);
        put(row * h, 4), put(2835, 4), put(2835, 4), put(0, 4), put(0, 4);
        for (int i = 0; i < row * h; ++i) bmp.put(static_cast<char>(0x80));
    }
    EXPECT_TRUE(T.Open(CHomeTownDlg::kPlayerTown, 1).picture);
    // A state without a span shows its picture but places no marker.
    T.L.b.states[0].SetRefLatitude(1, 4200);
    const TownLeague::Shown s = T.Open(CHomeTownDlg::kPlayerTown, 1);
    EXPECT_FALSE(s.point.placed);
    EXPECT_TRUE(s.picture);
}
