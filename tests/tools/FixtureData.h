/*
 * Writes the source tables an install folder can be built from. WriteFixtureData composes each
 * table as a string and hands it to WriteText, which replaces the file whole. Tables refer to one
 * another by id, abbreviation and team number, so a change in one may need its counterpart changed
 * elsewhere. The schedules and names subfolders must exist beforehand.
 */
#pragma once
// A tiny but complete data folder, written in code: 51 states with one town each, two cities,
// 32 teams, one play, one injury, a one-week schedule of every template and short name lists.
#include <fstream>
#include <string>

// Binary mode keeps line ends and UTF-8 bytes as given. An ofstream creates no folders, but
// truncates an existing file, so a test can overwrite one table.
inline void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

inline void WriteFixtureData(const std::string& dir) {
    std::string states =
        "id,name,abbr,population_k,range1_first,range1_count,range2_first,range2_count,range3_first,"
        "range3_count,cum_share_thousandths,map_lat_north,map_lat_south,map_lon_west,map_lon_east,"
        "pic_y_north,pic_y_south,pic_x_west,pic_x_east\n";
    std::string towns = "id,name,state,state_id,lat_centideg,lon_centideg_west,population\n";
    for (int s = 1; s <= 51; ++s) {
        // Letters count in base 26: state 1 is AA, 3 is AC, 27 is BA, 51 is BY.
        const std::string abbr = {static_cast<char>('A' + (s - 1) / 26), static_cast<char>('A' + (s - 1) % 26)};
        // Only the third range is filled: first town s, count 1. The cumulative share reaches 950
        // at state 50, then jumps to 1000 to close the scale.
        states += std::to_string(s) + ",State " + std::to_string(s) + "," + abbr + ",1000,0,0,0,0," +
            std::to_string(s) + ",1," + std::to_string(s == 51 ? 1000 : 19 * s) +
            ",4000,3500,9000,8500,10,160,10,200\n";
        towns += std::to_string(s) + ",Town " + std::to_string(s) + "," + abbr + "," + std::to_string(s) +
            ",3700,8700,5000\n";
    }
    WriteText(dir + "/states.csv", states);
    WriteText(dir + "/hometowns.csv", towns);
    // The literal breaks after \xA9 because the following a is a hex digit and would join the
    // escape.
    WriteText(dir + "/cities.csv",
              "index,name,abbr,country,pop_thousands,growth,income_100usd,poverty_tenths_pct,entertainment,"
              "sep_high_f,sep_low_f,sep_humidity_pct,dec_high_f,dec_low_f,dec_humidity_pct,days_90f,snow_days,"
              "storm_days,elevation_ft,lat_centideg,lon_centideg_west,has_team,region,state\n"
              "0,Springfield,SPR,US,8004,101,700,110,50,80,60,70,40,30,65,10,10,20,500,4000,8800,1,3,AC\n"
              "1,Montr\xC3\xA9"
              "al,MTL,CA,4000,100,650,120,60,70,50,70,30,10,70,2,30,20,100,4550,7356,1,0,AA\n");
    std::string nicks = "team,nickname,conference,division,first_season,home_city_index,home_city\n";
    // Teams count from 0 here but from 1 in the schedules. Team 31 gets conference 2, division 4
    // and city 1.
    for (int t = 0; t < 32; ++t)
        nicks += std::to_string(t) + ",Team" + std::to_string(t) + "," + std::to_string(t / 16 + 1) + "," +
            std::to_string(t / 4 % 4 + 1) + ",1950," + std::to_string(t % 2) + ",x\n";
    WriteText(dir + "/nicknames.csv", nicks);
    WriteText(dir + "/playbook.csv",
              "key,pass,kind,primary_slot,primary_route,secondary_type,secondary_slot,secondary_route,finesse,"
              "shotgun,reserved\n3,1,2,1,4,0,0,0,0,0,0\n");
    WriteText(dir + "/injuries.csv",
              "id,name,occasion,min_weeks,max_weeks,frequency,condition_pct,cannot_play_at_or_below,severe,"
              "aggravation_chance,aggravates_to\n1,Sprained ankle,0,1,3,70,70,55,0,2,0\n");
    std::string prefs = "team";
    for (int k = 0; k < 120; ++k) prefs += ",w" + std::to_string(k);
    prefs += "\n";
    for (int t = 0; t < 32; ++t) {
        prefs += std::to_string(t);
        for (int k = 0; k < 120; ++k) prefs += k == 101 ? ",1990" : (k == 100 || k == 108 || k == 114 ? ",0" : ",1");
        prefs += "\n";
    }
    WriteText(dir + "/prefs.csv", prefs);
    std::string base = "team,week,site,div_game,conf_game,opponent\n";
    // Each game takes two rows with the site flipped: 1,6,0,1,1,2 and 2,6,1,1,1,1.
    for (int t = 1; t <= 32; t += 2)
        base += std::to_string(t) + ",6,0,1,1," + std::to_string(t + 1) + "\n" + std::to_string(t + 1) + ",6,1,1,1," +
            std::to_string(t) + "\n";
    WriteText(dir + "/schedules/schedu.csv", base);
    // These are standings places, not teams: 111 is first place in the first division, 121 in the
    // second.
    const std::string yearly = "team,week,site,div_game,conf_game,opponent\n111,7,0,0,1,121\n121,7,1,0,1,111\n";
    for (int n = 1; n <= 12; ++n)
        WriteText(dir + "/schedules/sched" + (n < 10 ? "0" : "") + std::to_string(n) + ".csv", yearly);
    WriteText(dir + "/names/given1.txt", "Aaron\nAaron\nBill\n");
    // The only list with CRLF line ends; the loaded name must come back without the carriage
    // return.
    WriteText(dir + "/names/given2.txt", "Abram\r\n");
    WriteText(dir + "/names/given3.txt", "Alfred\n");
    WriteText(dir + "/names/given4.txt", "Alice\n");
    WriteText(dir + "/names/surnames1.txt", "Smith\nJones\n");
    WriteText(dir + "/names/surnames2.txt", "Abernathy\n");
    WriteText(dir + "/names/colleges.txt", "Alabama\nGeorgia\n");
}
