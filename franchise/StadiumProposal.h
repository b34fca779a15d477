#pragma once
// CStadiumProposal: the stadium plan the user drafts on the proposal screen, without the
// screen. Three plans (a renovation of the present stadium, a new stadium in the same city, a
// new stadium in another city) each keep their own capacity, club seats, boxes and
// contribution while he switches between them; the plan on show is priced as it is edited,
// its entries are checked against what a stadium may be, and a submitted plan gets the chance
// that the county's voters approve it. The screen reads its edits into it and shows its
// figures; the opener copies the result into the team's plan words.
#include <string>

#include "league/TeamRecord.h"

class CStadiumProposal {
public:
    enum Kind { kRenovation = 1, kNewConstruction = 2 };
    enum Field { kCapacity, kClubSeats, kBoxes, kContribution, kFields };

    // Limits of what a stadium may be (hundreds of seats, boxes).
    static constexpr int kMinCapacity = 400, kMaxCapacity = 999, kMaxClubSeats = 199, kMaxBoxes = 399;

    // What one plan keeps while another is on show.
    struct ValueSet {
        int capacity = 0;  // hundreds
        int clubSeats = 0;  // hundreds
        int boxes = 0;
        int contribution = 0;  // millions of dollars
    };

    // A refused entry: the message box's title and text.
    struct Refusal {
        std::string title;
        std::string text;
        explicit operator bool() const { return !title.empty(); }
    };

    // What the opener copies into the team's plan words.
    struct Result {
        bool submitted = false;
        bool move = false;
        int destination = 0;
        int kind = kRenovation;
        int completionYear = 0;
        int capacity = 0, boxes = 0, clubSeats = 0, type = 0;
        int contribution = 0;  // units of $100,000
        int approval = 0;  // percent
        bool highQuality = false, renovateTurf = false, renovateParking = false;
    };

    // Starts on a renovation of the team's present stadium in the given year.
    CStadiumProposal(const TeamRecord& team, int year);

    // ---- the plan on show ----
    int Kind() const { return m_kind; }
    bool Move() const { return m_move; }
    int Destination() const { return m_destination; }
    bool MayMove() const { return m_mayMove; }
    const ValueSet& Working() const { return m_working; }
    const ValueSet& Current() const { return m_current; }
    int Type() const { return m_type; }
    int CurrentType() const { return m_currentType; }
    bool HighQuality() const { return m_highQuality; }
    bool RenovateTurf() const { return m_turf; }
    bool RenovateParking() const { return m_parking; }
    // A renovation without a move (the turf and parking boxes count only then).
    bool IsRenovation() const { return m_kind == kRenovation && !m_move; }

    // ---- priced on every change ----
    int ExpectedCost() const { return m_expectedCost; }  // millions
    int Request() const { return m_expectedCost - m_working.contribution; }  // millions
    int CompletionYear() const { return m_year + (IsRenovation() ? 3 : 5); }
    // The plan's cost units (before the market factor) and its cost in $10,000.
    int CostUnits() const;
    long long Cost() const;

    // ---- changes ----
    void ChooseRenovation();
    void ChooseNewConstruction();
    void SetMove(bool move);
    void SetDestination(int city) { m_destination = city; }
    void SetType(int type);
    void ToggleTurf();
    void ToggleParking();
    void ToggleHighQuality();
    // The four edits as typed, in field order: the first refused one (nothing taken then), or
    // an empty refusal with all four taken.
    Refusal Enter(const std::string texts[kFields]);
    // One step of a spin button (up adds); nothing moves past the field's limits.
    void Step(Field field, bool up);
    // Whether the plan changes anything: a renovation that adds no seats, club seats or boxes
    // and renovates neither turf nor parking lot does not.
    bool ChangesAnything() const;

    // The submitted plan, with its approval chance drawn through CLeagueLogic::RandomRange;
    // destinationWants is the destination city's wants-franchise score.
    Result Submit(int destinationWants) const;
    // The chance before its random spread (the move's before its spread of 5, the stadium's
    // before its spread of 10); approval 0 for a stadium when public support is below 10.
    int BaseChance(int destinationWants) const;

private:
    ValueSet& Shown();
    void Load(const ValueSet& set);
    void Recalculate();
    int MinimumOf(Field field) const;
    int MaximumOf(Field field) const;

    int m_year;
    int m_marketFactor, m_loyalty, m_support;
    bool m_mayMove;
    ValueSet m_current;
    int m_currentType;
    ValueSet m_sets[3];  // renovation, new construction, move
    ValueSet m_working;
    int m_kind = kRenovation;
    bool m_move = false;
    int m_destination = 0;
    int m_type;
    bool m_highQuality = false, m_turf = false, m_parking = false;
    bool m_savedTurf = false, m_savedParking = false;  // the renovation's, while another plan shows
    int m_expectedCost = 0;
};
