#pragma once
// The running league's global record: year, phase and stage, user team, salary cap, dead money,
// draft-pick tables, the transaction log and the 20-slot e-mail inbox. About 96,000 words: always
// allocate it on the heap (LeagueState::Create).
#include <memory>
#include <string>
#include "league/WordRecord.h"

// Phase of the league year (word 1).
enum SeasonPhase {
    kPhasePreseason = 0,
    kPhaseRegularSeason = 1,  // before the trading deadline
    kPhaseAfterDeadline = 2,
    kPhaseEndSeason = 3,
    kPhaseBeforeFreeAgency = 4,
    kPhaseFreeAgency = 5,
    kPhaseAmateurDraft = 6,
    kPhaseBeforeTrainingCamp = 7,
    kPhaseBeforeExpansionDraft = 8,
    kPhaseBeforeAmateurDraft = 9,
    kPhaseStaffHiring = 10,
    kPhaseCareerOver = 11,  // the user was fired
};

// Season stage (word 2): the schedule week of a stage is stage - 1.
enum SeasonStage {
    kStageFirstExhibition = 1,
    kStageLastExhibition = 5,
    kStageFirstRegular = 6,
    kStageLastRegular = 22,
    kStageWildCard = 23,
    kStageConferenceSemifinal = 24,
    kStageConferenceFinal = 25,
    kStageChampionship = 26,
    kStageSeasonComplete = 27,
};

// Transaction kinds (entry word 36).
enum TransactionKind {
    kTxnNone = 0,
    kTxnSignedFreeAgent = 1,
    kTxnResignedUnrestricted = 2,
    kTxnReleased = 3,
    kTxnTradePlayer = 4,
    kTxnTradePick = 5,
    kTxnRetired = 6,
    kTxnFranchiseDesignated = 7,
    kTxnNewContract = 8,
    kTxnInjuredReserve = 9,
    kTxnSuspended = 10,
    kTxnHiredCoach = 11,
    kTxnHiredScout = 12,
    kTxnFranchiseContract = 13,
    kTxnFranchiseReleased = 14,
    kTxnSignedUnrestrictedFrom = 15,
    kTxnRenegotiated = 16,
    kTxnLostPick = 17,
};

// One line of the transaction log. Names are stored one character per word.
struct TransactionEntry : WordRecord<42> {
    static constexpr int kLastNameChars = 19;
    static constexpr int kFirstNameChars = 17;

    QRV_WORDS(LastNameChar, 0)
    QRV_WORDS(FirstNameChar, 19)
    QRV_WORD(Kind, 36)
    QRV_WORD(Team, 37)
    QRV_WORD(OtherTeam, 38)
    QRV_WORD(Group, 39)
    QRV_WORD(Years, 40)
    QRV_WORD(Salary, 41)  // $10,000; stored as a wide value
    // Draft-pick kinds (5, 17) keep the pick's round in word 0 and its year in word 39;
    // staff kinds (11, 12) keep the last-name id in word 0 and the first-name id in word 19.
    QRV_WORD(PickRound, 0)
    QRV_WORD(PickYear, 39)
    QRV_WORD(StaffLastNameId, 0)
    QRV_WORD(StaffFirstNameId, 19)

    // Stores the names one character per word, cut to 19 and 17 characters.
    void SetNames(const char* last, const char* first);
    std::string LastName() const;
    std::string FirstName() const;
};

// One message of the inbox as a value; in the league state its fields lie in parallel arrays.
struct MailSlot {
    bool used = false;
    std::string sender;  // at most 39 characters
    std::string subject;  // at most 79
    std::string body;  // at most 1999
    std::string caption;  // at most 39
    int values[7] = {};  // action values 1-7 (values[2] is value 3, the action kind)
};

struct LeagueState : WordRecord<96163> {
    LeagueState();
    static std::unique_ptr<LeagueState> Create() { return std::make_unique<LeagueState>(); }

    static constexpr int kTransactions = 2000;
    static constexpr int kMailSlots = 20;
    static constexpr int kPickForfeited = 89;
    static constexpr int kPickUsed = 99;  // an owner word of this year's draft once the pick is made
    static constexpr int kRounds = 7;

    QRV_WORD(Year, 0)
    QRV_WORD(Phase, 1)
    QRV_WORD(Stage, 2)
    QRV_WORD(SubStage, 3)
    QRV_WORD(CapGrowthSeasons, 4)
    QRV_WORD(CapGrowthIncrease, 5)
    QRV_WORD(OwnerGrace, 6)  // seasons of grace the owner still allows the user
    QRV_WORD(UserTeam, 7)
    QRV_WORD(TeamCount, 8)
    QRV_WORD(HighestPlayerId, 42)
    QRV_WORD(Chemistry, 44)
    QRV_WORD(Difficulty, 45)
    QRV_WORDS(GlobalOption, 46)  // copies of global options 0-5, not saved
    QRV_WORD(SalaryCap, 116)  // $100,000
    QRV_WORD(MinimumSalaryUnit, 117)
    QRV_WORD(ShopInquiries, 118)
    QRV_WORD(DraftClassImported, 119)
    QRV_WORDS(RequiredTradeValue, 184)
    QRV_WORDS(RegionalTrend, 85112)
    QRV_WORD(CurrentMail, 85121)
    QRV_WORD(MailCount, 85122)

    // Schedule week of the current stage.
    int Week() const { return Stage() - 1; }

    // Dead money of team t ($10,000): this season (next = 0) or next season (next = 1).
    static constexpr int kDeadMoney = 120;
    int32_t DeadMoney(int t, int next) const { return w[kDeadMoney + 2 * t + next]; }
    void SetDeadMoney(int t, int next, int32_t v) { w[kDeadMoney + 2 * t + next] = v; }

    // Owner of team t's own pick of round r (0-6) in the draft `ahead` years on (0 this year's,
    // 1 next year's, 2 the one after); 89 = forfeited.
    static constexpr int kPickOwners[3] = {216, 664, 888};
    static int PickOwnerWord(int ahead, int r, int t) { return kPickOwners[ahead] + 32 * r + t; }
    int32_t PickOwner(int ahead, int r, int t) const { return w[PickOwnerWord(ahead, r, t)]; }
    void SetPickOwner(int ahead, int r, int t, int32_t v) { w[PickOwnerWord(ahead, r, t)] = v; }

    // Draft order: the team whose own pick is the s-th pick (0-31) of round r (0-6).
    static constexpr int kDraftOrder = 440;
    int32_t DraftOrder(int r, int s) const { return w[kDraftOrder + 32 * r + s]; }
    void SetDraftOrder(int r, int s, int32_t v) { w[kDraftOrder + 32 * r + s] = v; }

    // Transaction log: entry i at word 1112 + 42 x i.
    static constexpr int kTransactionLog = 1112;
    TransactionEntry& Transaction(int i) { return *reinterpret_cast<TransactionEntry*>(w + kTransactionLog + 42 * i); }
    const TransactionEntry& Transaction(int i) const {
        return *reinterpret_cast<const TransactionEntry*>(w + kTransactionLog + 42 * i);
    }

    // Inbox: parallel arrays, slot i of 20.
    static constexpr int kSenderSlot = 40, kSubjectSlot = 80, kBodySlot = 2000, kCaptionSlot = 40;
    QRV_WORDS(MailUsed, 85123)
    QRV_WORDS(MailSenderLength, 85143)
    static constexpr int kMailSenders = 85163;
    QRV_WORDS(MailSubjectLength, 85363)
    static constexpr int kMailSubjects = 85383;
    QRV_WORDS(MailBodyLength, 85783)
    static constexpr int kMailBodies = 85803;
    QRV_WORDS(MailCaptionLength, 95803)
    static constexpr int kMailCaptions = 95823;
    static constexpr int kMailValues = 96023;
    // Action value v (1-7) of slot i.
    int32_t MailValue(int i, int v) const { return w[kMailValues + 20 * (v - 1) + i]; }
    void SetMailValue(int i, int v, int32_t x) { w[kMailValues + 20 * (v - 1) + i] = x; }

    char* MailSender(int i) { return Chars(kMailSenders) + kSenderSlot * i; }
    char* MailSubject(int i) { return Chars(kMailSubjects) + kSubjectSlot * i; }
    char* MailBody(int i) { return Chars(kMailBodies) + kBodySlot * i; }
    char* MailCaption(int i) { return Chars(kMailCaptions) + kCaptionSlot * i; }
    const char* MailSender(int i) const { return Chars(kMailSenders) + kSenderSlot * i; }
    const char* MailSubject(int i) const { return Chars(kMailSubjects) + kSubjectSlot * i; }
    const char* MailBody(int i) const { return Chars(kMailBodies) + kBodySlot * i; }
    const char* MailCaption(int i) const { return Chars(kMailCaptions) + kCaptionSlot * i; }

    MailSlot Mail(int i) const;
    // Stores the message into slot i, each text cut to its slot, lengths set.
    void SetMail(int i, const MailSlot& m);
    void ClearMailSlot(int i);

    char* Chars(int word) { return reinterpret_cast<char*>(w + word); }
    const char* Chars(int word) const { return reinterpret_cast<const char*>(w + word); }
};
