#pragma once
// CTrainingCampDay: one day of training camp as the user sets it, ten sections from the 5:30 am
// wake-up to lights out at 11:30 pm. The user moves the start times of six sections; the others
// follow: Practice Defense starts when the 40-minute lunch ends, Study Films and Playbook when
// the 50-minute dinner ends. A start moved past its neighbours pushes them along, so the starts
// never go backwards and the seven training sections always fill 990 minutes of the day. The
// lengths come from the team's camp words and go back to them.
#include <string>

#include "league/TeamRecord.h"

class CTrainingCampDay {
public:
    static constexpr int kRows = 10;
    enum Row {
        kTrainingRoom,
        kPassPlays,
        kSpecialTeams,
        kLunch,
        kDefense,
        kRunPlays,
        kDinner,
        kFilms,
        kTeamFunctions,
        kLightsOut,
    };
    static constexpr int kWakeUp = 330;  // 5:30 am, in minutes after midnight
    static constexpr int kLightsOutTime = 1410;  // 11:30 pm
    static constexpr int kLunchLength = 40, kDinnerLength = 50, kNightLength = 360;
    static constexpr int kTrainingMinutes = 990;  // the seven training sections together

    // What the user typed was refused, and why (the message the screen shows).
    enum Entry { kAccepted, kInvalidTime, kInvalidHour, kInvalidMinute };

    // The day from the team's camp lengths.
    void Build(const TeamRecord& team);
    // Writes the seven training lengths into the team's camp words.
    void Store(TeamRecord& team) const;

    // The user's entries for an editable row: the hour (am or pm by the row's rule) or the
    // minute of its start. An accepted entry reschedules the day from that row.
    Entry EnterHour(int row, int hour);
    Entry EnterMinute(int row, int minute);

    int Hour(int row) const { return m_rows[row].hour; }  // 1-12
    int Minute(int row) const { return m_rows[row].minute; }
    bool Pm(int row) const { return m_rows[row].pm; }
    int Length(int row) const { return m_rows[row].length; }  // minutes
    int Start(int row) const;  // minutes after midnight

    // The fields' texts: "7", "05", "am", "1:50".
    std::string HourText(int row) const { return std::to_string(Hour(row)); }
    std::string MinuteText(int row) const;
    std::string AmPmText(int row) const { return Pm(row) ? "pm" : "am"; }
    std::string DurationText(int row) const;

    // The rows the user sets the start of.
    static bool Editable(int row);
    static const char* Label(int row);
    static const char* Details(int row);
    // The "Invalid Time" text of an editable row.
    static const char* RangeMessage(int row);

private:
    struct Clock {
        int hour = 12;  // 1-12
        int minute = 0;
        bool pm = false;
        int length = 0;
    };
    static int Minutes(int hour, int minute, bool pm);
    // Whether a start is inside the row's range: from the wake-up to its latest start.
    static bool InRange(int row, int minutes);
    void SetClock(int row, int minutes);
    void Reschedule(int row);

    Clock m_rows[kRows];
};
