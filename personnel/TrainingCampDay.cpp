#include "personnel/TrainingCampDay.h"

#include <algorithm>

namespace {

constexpr int kNoon = 720;
constexpr int kOnePm = 780;
constexpr int kFixed = -1;  // a row whose length is no camp word

// Camp words (CampMinutes index) of the training sections.
enum CampWord { kFilmWord, kRunningWord, kPassingWord, kDefenseWord, kSpecialTeamsWord, kDrillsWord, kTeamWord };

struct RowInfo {
    const char* label;
    int campWord;  // where the row's length is kept, or kFixed
    int fixedLength;  // minutes, for a fixed row
    int latestStart;  // minutes after midnight; 0 for a row the user does not set
    int amFrom, amTo;  // the typed hours that mean am (none when amFrom is 0)
    const char* rangeMessage;
    const char* details;
};

constexpr const char* kUntil10pm = "The time must range from 5:30 am to 10:00 pm";
constexpr const char* kUntil1040pm = "The time must range from 5:30 am to 10:40 pm";
constexpr const char* kUntil1130pm = "The time must range from 5:30 am to 11:30 pm";

const RowInfo kDay[CTrainingCampDay::kRows] = {
    {"Training Room", kDrillsWord, 0, 0, 0, 0, "",
     "Players must awaken at 5:30 am. Then it's off to drill and flexibility training. More time here reduces injury "
     "and increases response to the coach's motivational speeches."},
    {"Practice Pass Plays", kPassingWord, 0, 1320, 5, 11, kUntil10pm,
     "Spending time on passing plays will help your players execute a passing attack during games. There is so much "
     "to cover, this often takes most of the morning."},
    {"Practice Special Teams", kSpecialTeamsWord, 0, 1320, 5, 11, kUntil10pm,
     "Special teams practice may seem like a waste of time, but when your players don't know the drills, it could "
     "have a dramatic effect during games."},
    {"Lunch", kFixed, CTrainingCampDay::kLunchLength, 1320, 7, 11, kUntil10pm,
     "Players require 40 minutes for lunch. They'll need every bite. It's a long afternoon ahead."},
    {"Practice Defense", kDefenseWord, 0, 0, 0, 0, "",
     "Defensive play is practiced during the long, hot hours of the early afternoon, right after the mandatory "
     "40-minute lunch. Lessons learned here will make your players better defenders during games."},
    {"Practice Run Plays", kRunningWord, 0, 1360, 10, 11, kUntil1040pm,
     "Practicing running plays is essential if you want your linemen and ball carriers to be synchronized and know "
     "their roles properly during the season."},
    {"Dinner", kFixed, CTrainingCampDay::kDinnerLength, 1360, 0, 0, kUntil1040pm,
     "A 50-minute dinner is required. It has been a tough day, and players need to load up on energy and regain some "
     "weight in preparation for tomorrow's work."},
    {"Study Films and Playbook", kFilmWord, 0, 0, 0, 0, "",
     "After that 50-minute dinner, it's off to the film room to go over playbooks and watch your team's practice. "
     "This is where your quarterback starts to feel comfortable with new formations."},
    {"Team Functions", kTeamWord, 0, 1410, 0, 0, kUntil1130pm,
     "Team functions are vital bonding experiences. They help build team cohesion, make players feel more loyal to "
     "the organization and reduce the effects of bad chemistry."},
    {"Lights Out", kFixed, CTrainingCampDay::kNightLength, 0, 0, 0, "",
     "It's always lights out at 11:30 pm. There's no getting past this coaching staff when it comes to bed checks "
     "and keeping players on campus."},
};

// The gap a row keeps after the row before it: the meals end before the next section begins.
int GapBefore(int row) {
    if (row == CTrainingCampDay::kDefense) return CTrainingCampDay::kLunchLength;
    if (row == CTrainingCampDay::kFilms) return CTrainingCampDay::kDinnerLength;
    return 0;
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

bool CTrainingCampDay::Editable(int row) { return row >= 0 && row < kRows && kDay[row].latestStart > 0; }
const char* CTrainingCampDay::Label(int row) { return kDay[row].label; }
const char* CTrainingCampDay::Details(int row) { return kDay[row].details; }
const char* CTrainingCampDay::RangeMessage(int row) { return kDay[row].rangeMessage; }

int CTrainingCampDay::Minutes(int hour, int minute, bool pm) {
    return hour * 60 + minute + (pm ? kNoon : 0) - (hour == 12 ? kNoon : 0);
}

int CTrainingCampDay::Start(int row) const { return Minutes(m_rows[row].hour, m_rows[row].minute, m_rows[row].pm); }

bool CTrainingCampDay::InRange(int row, int minutes) { return minutes >= kWakeUp && minutes <= kDay[row].latestStart; }

void CTrainingCampDay::SetClock(int row, int minutes) {
    Clock& c = m_rows[row];
    c.minute = minutes % 60;
    c.pm = minutes >= kNoon;
    c.hour = (minutes - c.minute) / 60 - (minutes >= kOnePm ? 12 : 0);
}

void CTrainingCampDay::Build(const TeamRecord& team) {
    // A day kept in a saved game that does not fill the camp's 990 minutes (a damaged or edited
    // file) is shown as the day every club starts with, so that the sections still fit the day.
    int words[TeamRecord::kCampSections];
    int total = 0;
    bool valid = true;
    for (int s = 0; s < TeamRecord::kCampSections; ++s) {
        words[s] = team.CampMinutes(s);
        valid = valid && words[s] >= 0 && words[s] <= kTrainingMinutes;
        total += words[s];
    }
    if (!valid || total != kTrainingMinutes)
        std::copy(std::begin(TeamRecord::kDefaultCampMinutes), std::end(TeamRecord::kDefaultCampMinutes), words);

    int start = kWakeUp;
    for (int row = 0; row < kRows; ++row) {
        SetClock(row, row == kLightsOut ? kLightsOutTime : start);
        m_rows[row].length = kDay[row].campWord == kFixed ? kDay[row].fixedLength : words[kDay[row].campWord];
        start += m_rows[row].length;
    }
}

void CTrainingCampDay::Store(TeamRecord& team) const {
    for (int row = 0; row < kRows; ++row)
        if (kDay[row].campWord != kFixed) team.SetCampMinutes(kDay[row].campWord, m_rows[row].length);
}

CTrainingCampDay::Entry CTrainingCampDay::EnterHour(int row, int hour) {
    if (!Editable(row)) return kInvalidTime;
    const RowInfo& info = kDay[row];
    const bool pm = !(hour >= info.amFrom && hour <= info.amTo && info.amFrom > 0);
    // The range comes first: an hour of 13 or more is out of the day, while 0 reads as
    // 12-something pm and is a wrong hour.
    if (!InRange(row, Minutes(hour, m_rows[row].minute, pm))) return kInvalidTime;
    if (hour < 1 || hour > 12) return kInvalidHour;
    m_rows[row].hour = hour;
    m_rows[row].pm = pm;
    Reschedule(row);
    return kAccepted;
}

CTrainingCampDay::Entry CTrainingCampDay::EnterMinute(int row, int minute) {
    if (!Editable(row)) return kInvalidTime;
    if (!InRange(row, Minutes(m_rows[row].hour, minute, m_rows[row].pm))) return kInvalidTime;
    if (minute < 0 || minute > 59) return kInvalidMinute;
    m_rows[row].minute = minute;
    Reschedule(row);
    return kAccepted;
}

void CTrainingCampDay::Reschedule(int k) {
    int t[kRows];
    for (int row = 0; row < kRows; ++row) t[row] = Start(row);
    // The section after a meal starts when the meal ends, not later.
    if (t[kDefense] - t[kLunch] > kLunchLength) t[kDefense] = t[kLunch] + kLunchLength;
    if (t[kFilms] - t[kDinner] > kDinnerLength) t[kFilms] = t[kDinner] + kDinnerLength;
    // A start moved before the one above it pulls the earlier sections back with it...
    if (k > 0 && t[k] < t[k - 1]) {
        for (int j = k; j >= 1; --j)
            if (t[j - 1] + GapBefore(j) > t[j]) t[j - 1] = t[j] - GapBefore(j);
    }
    // ...and one moved past the next pushes the later sections on.
    if (k < kLightsOut && t[k] + GapBefore(k + 1) > t[k + 1]) {
        for (int j = k; j <= kTeamFunctions; ++j)
            if (t[j + 1] - GapBefore(j + 1) < t[j]) t[j + 1] = t[j] + GapBefore(j + 1);
    }
    for (int row = 0; row < kLightsOut; ++row) m_rows[row].length = t[row + 1] - t[row];
    m_rows[kLightsOut].length = kNightLength;
    for (int row = 0; row < kRows; ++row) SetClock(row, t[row]);
}

std::string CTrainingCampDay::MinuteText(int row) const { return TwoDigits(Minute(row)); }

std::string CTrainingCampDay::DurationText(int row) const {
    const int length = Length(row);
    return std::to_string(length / 60) + ":" + TwoDigits(length % 60);
}
