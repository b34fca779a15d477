// The user's stadium plan: pricing, limits and the approval chance. A plan is priced by the
// same rule as the computer clubs' plans (StadiumCostRule): the renovation counts what it adds,
// a new stadium all of it, and a renovated parking lot or turf costs its surcharge.
#include "franchise/StadiumProposal.h"

#include <algorithm>

#include "franchise/FranchiseTexts.h"
#include "franchise/StadiumPlans.h"
#include "league/LeagueLogic.h"

namespace {
// Both are cost units, added after the base: a renovation that only renews the turf comes to 120
// units, since the base of 450 joins only when seats or boxes are added.
constexpr int kParkingSurcharge = 150, kTurfSurcharge = 120;
constexpr int kNewStadiumCapacity = 400;  // a new plan starts at 40,000 seats

const char* const kInvalidValue = "Invalid Value";
const char* const kInvalidPrice = "Invalid Price";
}  // namespace

CStadiumProposal::CStadiumProposal(const TeamRecord& team, int year)
    : m_year(year),
      m_marketFactor(team.MarketFactor()),
      m_loyalty(team.FanLoyalty()),
      m_support(team.PublicSupport()),
      m_mayMove(team.MayMove() != 0),
      m_currentType(std::clamp(static_cast<int>(team.StadiumType()), 0, 3)),
      m_type(m_currentType) {
    // The present stadium is the baseline for every renovation. CostUnits prices the difference
    // from it, and Enter and Step let no renovation size go below it.
    m_current = {team.Seats(), team.ClubSeats(), team.LuxuryBoxes(), 0};
    m_sets[0] = m_current;
    m_sets[1] = m_sets[2] = {kNewStadiumCapacity, 0, 0, 0};
    Load(m_sets[0]);
}

// Relies on the enum values: kRenovation is 1 and gives set 0, kNewConstruction is 2 and gives set
// 1. A move also has the new construction kind, so m_move is tested first.
CStadiumProposal::ValueSet& CStadiumProposal::Shown() { return m_sets[m_move ? 2 : m_kind - 1]; }

// Callers set the kind, move, turf and parking flags before this, because the price worked out
// here depends on them.
void CStadiumProposal::Load(const ValueSet& set) {
    m_working = set;
    Recalculate();
}

int CStadiumProposal::CostUnits() const {
    // Adding 50 hundred seats and 10 boxes gives 50 + 30 + 450 = 530 units, or 650 with new turf.
    // An untouched renovation gives 0.
    if (IsRenovation())
        return StadiumCostRule::CostUnits(m_working.capacity - m_current.capacity,
                                          m_working.clubSeats - m_current.clubSeats, m_working.boxes - m_current.boxes,
                                          StadiumCostRule::kRenovationBase,
                                          (m_parking ? kParkingSurcharge : 0) + (m_turf ? kTurfSurcharge : 0));
    // The starting 400 hundred seats of type 0 give 400 + 1050 = 1450 units, and 2200 as a move.
    // The turf and parking flags a move sets add no surcharge here.
    const int base = m_move ? StadiumCostRule::MoveBase(m_type) : StadiumCostRule::NewStadiumBase(m_type);
    return StadiumCostRule::CostUnits(m_working.capacity, m_working.clubSeats, m_working.boxes, base, 0);
}

long long CStadiumProposal::Cost() const { return StadiumCostRule::Cost(CostUnits(), m_marketFactor, m_highQuality); }

void CStadiumProposal::Recalculate() {
    // A type picked for a new stadium is lost on returning to the renovation; the next new plan
    // starts from the present type again.
    if (IsRenovation()) m_type = m_currentType;
    // Turns units of $10,000 into whole millions, dropping the rest. With 1450 units, a market
    // factor of 20 and the ordinary builder, the cost is 12428, shown as 124 million.
    m_expectedCost = static_cast<int>(Cost() / 100);
}

// Expects no move to be on show: m_move is left alone, and Shown() would go on picking the move's
// set.
void CStadiumProposal::ChooseRenovation() {
    m_kind = kRenovation;
    m_turf = m_savedTurf;
    m_parking = m_savedParking;
    Load(m_sets[0]);
}

void CStadiumProposal::ChooseNewConstruction() {
    m_kind = kNewConstruction;
    m_turf = m_parking = false;
    Load(m_sets[1]);
}

// Clearing the move leads to the new stadium at home, not back to the renovation, whichever plan
// was on show before.
void CStadiumProposal::SetMove(bool move) {
    if (move && !m_mayMove) return;
    m_move = move;
    m_kind = kNewConstruction;
    // A move always brings new turf and a new parking lot with its stadium.
    m_turf = m_parking = move;
    Load(m_sets[move ? 2 : 1]);
}

void CStadiumProposal::SetType(int type) {
    if (IsRenovation()) return;
    m_type = std::clamp(type, 0, 3);
    Recalculate();
}

// The saved copy changes with the live flag, so the choice comes back when ChooseRenovation
// restores it after another plan has cleared it.
void CStadiumProposal::ToggleTurf() {
    if (!IsRenovation()) return;
    m_turf = m_savedTurf = !m_turf;
    Recalculate();
}

void CStadiumProposal::ToggleParking() {
    if (!IsRenovation()) return;
    m_parking = m_savedParking = !m_parking;
    Recalculate();
}

// One flag serves all three plans, so it survives switching between them.
void CStadiumProposal::ToggleHighQuality() {
    m_highQuality = !m_highQuality;
    Recalculate();
}

// All or nothing: the values gather in read, and the working set is replaced only once all four
// have passed.
CStadiumProposal::Refusal CStadiumProposal::Enter(const std::string texts[kFields]) {
    long long read[kFields] = {};
    for (int f = 0; f < kFields; ++f) {
        const TypedNumber n = ReadTypedNumber(texts[f]);
        if (n.result == TypedNumber::kMisplacedDollar) return {kInvalidPrice, "Please select a valid price"};
        if (n.result == TypedNumber::kBadCharacter) return {kInvalidValue, "Please select a valid value"};
        // A contribution of 25,900,000 is kept as 25; one with fewer than seven digits counts as
        // 0.
        long long v = n.value;
        // The contribution is typed in dollars and kept in whole millions.
        if (f == kContribution) v = n.digits < 7 ? 0 : v / 1000000;
        const bool renovation = IsRenovation();
        switch (f) {
        case kCapacity:
            if (v > 99900)
                return {kInvalidValue,
                        "Please select a valid number of seats. Stadiums can not seat more than 99,900."};
            if (v < 40000)
                return {kInvalidValue,
                        "Please select a valid number of seats. Stadiums can not seat less than 40,000."};
            // Compared after dropping odd seats, as they will be stored: with 523 hundred seats
            // today, 52,349 still passes.
            if (renovation && v / 100 < m_current.capacity)
                return {kInvalidValue,
                        "Please select a valid number of seats. Stadiums can not be renovated to remove seating."};
            break;
        case kClubSeats:
            if (v > 19900)
                return {kInvalidValue,
                        "Please select a valid number of club seats. Stadiums can not have more than 19,900 club "
                        "seats."};
            if (renovation && v / 100 < m_current.clubSeats)
                return {kInvalidValue,
                        "Please select a valid number of seats. Stadiums can not be renovated to remove club seating."};
            break;
        case kBoxes:
            if (v > 399)
                return {kInvalidValue,
                        "Please select a valid number of luxury boxes. Stadiums can not have more than 399."};
            if (renovation && v < m_current.boxes)
                return {kInvalidValue,
                        "Please select a valid number of seats. Stadiums can not be renovated to remove luxury boxes."};
            break;
        default:
            // Measured against the price from the last Recalculate, which does not yet include
            // sizes read in this same call.
            if (v > m_expectedCost / 2)
                return {"Invalid Contribution",
                        "Please select a valid contribution. Your team is limited to contributing half of the full "
                        "price of the stadium."};
            break;
        }
        read[f] = v;
    }
    m_working = {static_cast<int>(read[kCapacity] / 100), static_cast<int>(read[kClubSeats] / 100),
                 static_cast<int>(read[kBoxes]), static_cast<int>(read[kContribution])};
    // Without this copy the edits would vanish as soon as another plan was shown.
    Shown() = m_working;
    Recalculate();
    return {};
}

int CStadiumProposal::MinimumOf(Field field) const {
    const bool renovation = IsRenovation();
    switch (field) {
    case kCapacity: return renovation ? std::max(kMinCapacity, m_current.capacity) : kMinCapacity;
    case kClubSeats: return renovation ? m_current.clubSeats : 0;
    case kBoxes: return renovation ? m_current.boxes : 0;
    default: return 0;
    }
}

int CStadiumProposal::MaximumOf(Field field) const {
    switch (field) {
    case kCapacity: return kMaxCapacity;
    case kClubSeats: return kMaxClubSeats;
    case kBoxes: return kMaxBoxes;
    default: return m_expectedCost / 2;
    }
}

// A step is 100 seats, one box or one million dollars, the units of the working set.
void CStadiumProposal::Step(Field field, bool up) {
    int* value[kFields] = {&m_working.capacity, &m_working.clubSeats, &m_working.boxes, &m_working.contribution};
    const int next = *value[field] + (up ? 1 : -1);
    // Only the limit in the direction of travel is tested, so a value already outside its range
    // can still be stepped back towards it.
    if (up ? next > MaximumOf(field) : next < MinimumOf(field)) return;
    *value[field] = next;
    Shown() = m_working;
    Recalculate();
}

// The contribution and the choice of builder do not count as changes, since neither alters the
// stadium itself.
bool CStadiumProposal::ChangesAnything() const {
    if (!IsRenovation()) return true;
    return m_working.capacity != m_current.capacity || m_working.clubSeats != m_current.clubSeats ||
        m_working.boxes != m_current.boxes || m_turf || m_parking;
}

int CStadiumProposal::BaseChance(int destinationWants) const {
    int penalty = StadiumCostRule::Penalty(Request(), m_marketFactor);
    int chance = 0;
    if (IsRenovation()) {
        chance = 10;
        // Together with the 10 above, a renovation gains 5 points net over a new stadium.
        penalty += 5;
    }
    // A contribution of 31 to a cost of 124 is a share of 25, worth 16 points. The zero test
    // guards the division.
    const int share = m_expectedCost != 0 ? static_cast<int>(1LL * m_working.contribution * 100 / m_expectedCost) : 0;
    chance += static_cast<int>(share / 1.5);
    // A move ignores loyalty and support. With those 16 points, a score of 80 and a penalty of 4,
    // it gets 272 / 5 - 4 = 50.
    if (m_move) return (2 * chance + 3 * destinationWants) / 5 - penalty;
    // The same 16 points with loyalty 70, support 50 and a penalty of 4 make 16 + 14 + 20 - 4 =
    // 46.
    return chance + 2 * (m_loyalty / 10) + static_cast<int>(m_support / 2.5) - penalty;
}

// The plan is left unchanged, but a call that reaches a random draw may give another approval, so
// call it once per submitted plan.
CStadiumProposal::Result CStadiumProposal::Submit(int destinationWants) const {
    Result r;
    r.submitted = true;
    r.move = m_move;
    r.destination = m_destination;
    r.kind = m_kind;
    r.completionYear = CompletionYear();
    r.capacity = m_working.capacity;
    r.boxes = m_working.boxes;
    r.clubSeats = m_working.clubSeats;
    r.type = m_type;
    // From millions to units of $100,000.
    r.contribution = m_working.contribution * 10;
    r.highQuality = m_highQuality;
    r.renovateTurf = m_turf;
    r.renovateParking = m_parking;
    const int chance = BaseChance(destinationWants);
    if (m_move) {
        // The public support floor below applies to stadiums at home, not to moves.
        r.approval = std::clamp(CLeagueLogic::RandomRange(chance - 5, chance + 5), 0, 65);
    } else if (m_support < 10) {
        r.approval = 0;
    } else if (chance > 99) {
        r.approval = 90;
    } else {
        r.approval = std::clamp(CLeagueLogic::RandomRange(chance - 10, chance + 10), 0, 90);
    }
    return r;
}
