// The e-mail inbox: a ring of 20 slots in the league state.
#include "league/LeagueLogic.h"

// Keeps the inbox as a ring of slots around a current one: texts are composed in this object's
// buffers, posted into a slot of the league state, and found again by walking forward or back from
// the current slot. PostMail sends whatever the buffers hold, so ComposeMail comes first. Posting
// and deleting change the message count only when a slot goes from free to used or back. The
// league state must be bound before any call but ComposeMail.
void CLeagueLogic::ComposeMail(const std::string& sender, const std::string& subject, const std::string& body,
                               const std::string& caption, const int* values) {
    CopyToSlot(m_szMailSender, sizeof(m_szMailSender), sender.data(), static_cast<int>(sender.size()));
    CopyToSlot(m_szMailSubject, sizeof(m_szMailSubject), subject.data(), static_cast<int>(subject.size()));
    CopyToSlot(m_szMailBody, sizeof(m_szMailBody), body.data(), static_cast<int>(body.size()));
    CopyToSlot(m_szMailCaption, sizeof(m_szMailCaption), caption.data(), static_cast<int>(caption.size()));
    for (int v = 0; v < 7; ++v) m_nMailValue[v] = values ? values[v] : 0;
}

// Returns the new message count, not the slot used. The current slot moves only when the inbox was
// empty.
int CLeagueLogic::PostMail() {
    LeagueState& s = *m_pLeagueState;
    const int n = LeagueState::kMailSlots;
    int slot;
    if (s.MailCount() < 1) {
        slot = 0;
        s.SetCurrentMail(0);
    } else {
        slot = -1;
        // With slot 18 current and 19 and 0 used, the steps try 19, 0, then take 1.
        for (int step = 1; step < n && slot < 0; ++step) {
            const int i = (s.CurrentMail() + step) % n;
            if (!s.MailUsed(i)) slot = i;
        }
        // A full ring overwrites the message just before the current one.
        if (slot < 0) slot = (s.CurrentMail() + n - 1) % n;
    }
    // Read before SetMail fills the slot; an overwritten message must not be counted twice.
    const bool wasFree = s.MailUsed(slot) == 0;
    MailSlot m;
    m.used = true;
    m.sender = m_szMailSender;
    m.subject = m_szMailSubject;
    m.body = m_szMailBody;  // the compose buffer already holds at most 1999 characters
    m.caption = m_szMailCaption;
    for (int v = 0; v < 7; ++v) m.values[v] = m_nMailValue[v];
    s.SetMail(slot, m);
    if (wasFree) s.SetMailCount(s.MailCount() + 1);
    return s.MailCount();
}

// Gives -1 when no slot other than the current one is used.
int CLeagueLogic::NextMailSlot() const {
    const LeagueState& s = *m_pLeagueState;
    for (int step = 1; step < LeagueState::kMailSlots; ++step) {
        const int i = (s.CurrentMail() + step) % LeagueState::kMailSlots;
        if (s.MailUsed(i)) return i;
    }
    return -1;
}

int CLeagueLogic::PrevMailSlot() const {
    const LeagueState& s = *m_pLeagueState;
    const int n = LeagueState::kMailSlots;
    for (int step = 1; step < n; ++step) {
        // The remainder of a negative number is negative: from slot 0 one step back gives -1, and
        // adding n makes it 19.
        const int i = ((s.CurrentMail() - step) % n + n) % n;
        if (s.MailUsed(i)) return i;
    }
    return -1;
}

void CLeagueLogic::DeleteMail(int slot) {
    LeagueState& s = *m_pLeagueState;
    if (slot < 0 || slot >= LeagueState::kMailSlots) return;
    // Read before clearing, so that deleting an empty slot leaves the count alone.
    const bool wasUsed = s.MailUsed(slot) != 0;
    s.ClearMailSlot(slot);
    if (wasUsed && s.MailCount() > 0) s.SetMailCount(s.MailCount() - 1);
}

void CLeagueLogic::ClearMail() {
    LeagueState& s = *m_pLeagueState;
    for (int i = 0; i < LeagueState::kMailSlots; ++i) s.ClearMailSlot(i);
    s.SetMailCount(0);
    s.SetCurrentMail(0);
}
