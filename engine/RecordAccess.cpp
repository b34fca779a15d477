// Record words as the engine reads them. Every word of a league record the engine touches
// goes through these few functions.
#include "engine/GameWindowDlg.h"
#include "engine/TextFormat.h"

#include <cstring>

namespace {
CGameWindowHooks g_noHooks;
}

CGameWindowDlg::CGameWindowDlg() {
    for (auto& e : m_roster) e[kPlayer] = -1;
    for (auto& side : m_depth)
        for (int& slot : side) slot = -1;
}

CGameWindowDlg::~CGameWindowDlg() {
    if (m_logFile) std::fclose(m_logFile);
    if (m_boxFile) std::fclose(m_boxFile);
}

CGameWindowHooks& CGameWindowDlg::Hooks() { return m_hooks ? *m_hooks : g_noHooks; }

void CGameWindowDlg::SetPW(int player, int word, int value) {
    if (!ValidPlayer(player)) return;
    m_pPlayers[player].w[word] = value;
}

bool CGameWindowDlg::HasQuarterbackRecord(int player) const {
    return m_pQuarterbacks && ValidPlayer(player) && m_pPlayers[player].w[237] >= 0;
}

int CGameWindowDlg::QW(int player, int word) const {
    if (!HasQuarterbackRecord(player)) return -1;
    return m_pQuarterbacks[m_pPlayers[player].w[237]].w[word];
}

int CGameWindowDlg::CW(int coach, int word) const {
    if (!m_pCoaches || coach < 0) return 0;
    return m_pCoaches[coach].w[word];
}

int CGameWindowDlg::InjuryTypeCount() const { return m_pLeagueCounts ? m_pLeagueCounts->w[11] : 0; }

int CGameWindowDlg::IW(int type, int word) const {
    if (!m_pInjuryTypes || type < 1 || type > InjuryTypeCount()) return 0;
    return m_pInjuryTypes[type - 1].w[word];
}

int CGameWindowDlg::SeasonStage() const { return m_pLeagueState ? m_pLeagueState->w[2] : 6; }
int CGameWindowDlg::UserTeam() const { return m_pLeagueState ? m_pLeagueState->w[7] : -1; }
int CGameWindowDlg::ChemistryOption() const { return m_pLeagueState ? m_pLeagueState->w[44] : 0; }

const char* CGameWindowDlg::LastName(int player, char* out) const {
    out[0] = 0;
    if (m_pLastNames && player >= 0 && player < PlayerCount()) {
        CopyToSlot(out, 21, m_pLastNames[player].c_str());
    }
    return out;
}

const char* CGameWindowDlg::FirstName(int player, char* out) const {
    out[0] = 0;
    if (m_pFirstNames && player >= 0 && player < PlayerCount()) {
        CopyToSlot(out, 19, m_pFirstNames[player].c_str());
    }
    return out;
}

// The league's rules answer these; the engine asks through its own rules object.
int CGameWindowDlg::FindUnitLeader(int team, int group) const { return m_logic.FindUnitLeader(team, group); }
int CGameWindowDlg::PlayerCompatibility(int a, int b) const { return m_logic.PlayerCompatibility(a, b); }

// ---- Roster helpers ----
GameRosterEntry& CGameWindowDlg::Entry(int e) {
    if (ValidEntry(e)) return m_roster[e];
    std::memset(&m_scratch, 0, sizeof m_scratch);
    m_scratch[kPlayer] = -1;
    return m_scratch;
}

// ---- Text helpers ----
void CGameWindowDlg::AppendText(char* buf, size_t size, const char* text) {
    size_t len = std::strlen(buf);
    if (len + 1 >= size || !text) return;
    const size_t n = strnlen(text, size - 1 - len);  // never scans past what fits
    std::memcpy(buf + len, text, n);
    buf[len + n] = 0;
}

void CGameWindowDlg::AppendInt(char* buf, size_t size, int value) {
    char num[12];
    *PutInt(num, value) = 0;
    AppendText(buf, size, num);
}

void CGameWindowDlg::SetText(char* buf, size_t size, const char* text) {
    if (size == 0) return;
    buf[0] = 0;
    AppendText(buf, size, text);
}

// The tag and the yards are put together first and appended once: appending the pieces one
// by one would cut the text at the same place, only after measuring the buffer each time.
void CGameWindowDlg::AppendTag(char* buf, size_t size, int side, int entry) const {
    char tag[48];  // abbreviation, uniform number and last name (at most 20 characters)
    char* p = tag;
    const char* abbrev = m_sideAbbrev[side];
    for (size_t i = 0; i < sizeof m_sideAbbrev[side] && abbrev[i]; ++i) *p++ = abbrev[i];
    *p++ = ' ';
    p = PutInt(p, ValidEntry(entry) ? m_roster[entry][kUniform] : 0);
    *p++ = ' ';
    LastName(ValidEntry(entry) ? m_roster[entry][kPlayer] : -1, p);
    AppendText(buf, size, tag);
}

void CGameWindowDlg::AppendYards(char* buf, size_t size, int yards) {
    char text[24];
    char* p = PutInt(text, yards);
    if (yards == 1) std::memcpy(p, " yard", sizeof " yard");  // the terminator comes along
    else std::memcpy(p, " yards", sizeof " yards");
    AppendText(buf, size, text);
}

void CGameWindowDlg::WriteLogLine() {
    if (m_writeLog == 1) {
        m_logic.PutString(m_logLine, m_logFile);
        m_logLine[0] = 0;
    }
}

void CGameWindowDlg::WriteBoxLine(const char* line) {
    if (m_writeBox == 1) m_logic.PutString(line, m_boxFile);
}
