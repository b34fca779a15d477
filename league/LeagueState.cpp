/*
 * Moves text between ordinary strings and the league record's flat word block: names as one
 * character per word, mail as bytes with a separate length word. A message travels as one MailSlot
 * value, which SetMail spreads over the parallel arrays and Mail gathers again. Writing or
 * clearing a slot leaves MailCount and CurrentMail as they were.
 */
#include "league/LeagueState.h"
#include "league/TextSlot.h"

// Transaction() casts word 1112 + 42 x i to an entry, so with any other size neighbouring log
// entries would overlap.
static_assert(sizeof(TransactionEntry) == 42 * sizeof(int32_t), "transaction entry is 42 words");
static_assert(LeagueState::kMailValues + 7 * 20 == LeagueState::kWords, "inbox ends the block");

void TransactionEntry::SetNames(const char* last, const char* first) {
    // Blanking both fields first keeps the tail of a longer old name from showing; a null name
    // stays blank.
    for (int k = 0; k < kLastNameChars; ++k) w[kLastNameChar + k] = 0;
    for (int k = 0; k < kFirstNameChars; ++k) w[kFirstNameChar + k] = 0;
    for (int k = 0; last && last[k] && k < kLastNameChars; ++k)
        w[kLastNameChar + k] = static_cast<signed char>(last[k]);
    for (int k = 0; first && first[k] && k < kFirstNameChars; ++k)
        w[kFirstNameChar + k] = static_cast<signed char>(first[k]);
}

static std::string WordsToText(const int32_t* words, int n) {
    std::string s;
    // A name that fills its field has no closing zero, so the count must end the loop.
    for (int k = 0; k < n && words[k] != 0; ++k) s.push_back(static_cast<char>(words[k]));
    return s;
}

std::string TransactionEntry::LastName() const { return WordsToText(w + kLastNameChar, kLastNameChars); }
std::string TransactionEntry::FirstName() const { return WordsToText(w + kFirstNameChar, kFirstNameChars); }

LeagueState::LeagueState() {
    // Clear runs first so that it cannot wipe the defaults set below.
    Clear();
    SetYear(2002);
    SetTeamCount(32);
    SetChemistry(1);
    // Global options 2-5 default to on.
    for (int i = 2; i < 6; ++i) SetGlobalOption(i, 1);
}

MailSlot LeagueState::Mail(int i) const {
    MailSlot m;
    m.used = MailUsed(i) != 0;
    // Texts are taken by stored length, not up to a zero, so each length must lie within its slot.
    m.sender.assign(MailSender(i), static_cast<size_t>(MailSenderLength(i)));
    m.subject.assign(MailSubject(i), static_cast<size_t>(MailSubjectLength(i)));
    m.body.assign(MailBody(i), static_cast<size_t>(MailBodyLength(i)));
    m.caption.assign(MailCaption(i), static_cast<size_t>(MailCaptionLength(i)));
    for (int v = 0; v < 7; ++v) m.values[v] = MailValue(i, v + 1);
    return m;
}

void LeagueState::SetMail(int i, const MailSlot& m) {
    SetMailUsed(i, m.used ? 1 : 0);
    // The length stored is the one CopyToSlot returns, so it matches the cut text.
    SetMailSenderLength(i, CopyToSlot(MailSender(i), kSenderSlot, m.sender.data(), static_cast<int>(m.sender.size())));
    SetMailSubjectLength(
        i, CopyToSlot(MailSubject(i), kSubjectSlot, m.subject.data(), static_cast<int>(m.subject.size())));
    SetMailBodyLength(i, CopyToSlot(MailBody(i), kBodySlot, m.body.data(), static_cast<int>(m.body.size())));
    SetMailCaptionLength(
        i, CopyToSlot(MailCaption(i), kCaptionSlot, m.caption.data(), static_cast<int>(m.caption.size())));
    for (int v = 0; v < 7; ++v) SetMailValue(i, v + 1, m.values[v]);
}

void LeagueState::ClearMailSlot(int i) {
    SetMailUsed(i, 0);
    SetMailSenderLength(i, 0);
    SetMailSubjectLength(i, 0);
    SetMailBodyLength(i, 0);
    SetMailCaptionLength(i, 0);
    std::memset(MailSender(i), 0, kSenderSlot);
    std::memset(MailSubject(i), 0, kSubjectSlot);
    std::memset(MailBody(i), 0, kBodySlot);
    std::memset(MailCaption(i), 0, kCaptionSlot);
    for (int v = 1; v <= 7; ++v) SetMailValue(i, v, 0);
}
