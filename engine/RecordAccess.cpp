// Record words as the engine reads them. Every word of a league record the engine touches
// goes through these few functions.
#include "engine/GameWindowDlg.h"
#include "engine/SideCoach.h"
#include "engine/TextFormat.h"

#include <cstring>

namespace {
CGameWindowHooks g_noHooks;

// Appends the `length` characters at `text` (none of them a terminator), cut as AppendText cuts
// them; the pieces the window puts together know their lengths, so they are not measured again.
void AppendKnown(char* buf, size_t size, const char* text, size_t length) {
    const size_t len = std::strlen(buf);
    if (len + 1 >= size) return;
    const size_t room = size - 1 - len;
    const size_t n = length < room ? length : room;
    std::memcpy(buf + len, text, n);
    buf[len + n] = 0;
}
}  // namespace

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

int CGameWindowDlg::CW(int coach, int word) const { return CoachRecordOf(*this, coach).w[word]; }

int CGameWindowDlg::InjuryTypeCount() const { return m_pLeagueCounts ? m_pLeagueCounts->w[11] : 0; }

int CGameWindowDlg::IW(int type, int word) const {
    if (!m_pInjuryTypes || type < 1 || type > InjuryTypeCount()) return 0;
    return m_pInjuryTypes[type - 1].w[word];
}

int CGameWindowDlg::SeasonStage() const { return m_pLeagueState ? m_pLeagueState->w[2] : 6; }
int CGameWindowDlg::UserTeam() const { return m_pLeagueState ? m_pLeagueState->w[7] : -1; }
int CGameWindowDlg::ChemistryOption() const { return m_pLeagueState ? m_pLeagueState->w[44] : 0; }

namespace {
// The player's last name at `out` (room for 21 characters), ended; returns its length.
int PutLastName(const CGameWindowDlg& g, int player, char* out) {
    out[0] = 0;
    if (g.m_pLastNames && player >= 0 && player < g.PlayerCount())
        return CopyToSlot(out, 21, g.m_pLastNames[player].c_str());
    return 0;
}
}  // namespace

const char* CGameWindowDlg::LastName(int player, char* out) const {
    PutLastName(*this, player, out);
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
    const char* end = PutInt(num, value);
    AppendKnown(buf, size, num, static_cast<size_t>(end - num));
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
    p += PutLastName(*this, ValidEntry(entry) ? m_roster[entry][kPlayer] : -1, p);
    AppendKnown(buf, size, tag, static_cast<size_t>(p - tag));
}

void CGameWindowDlg::AppendYards(char* buf, size_t size, int yards) {
    char text[24];
    char* p = PutInt(text, yards);
    const char* unit = yards == 1 ? " yard" : " yards";
    const size_t unitLength = yards == 1 ? sizeof " yard" - 1 : sizeof " yards" - 1;
    std::memcpy(p, unit, unitLength);
    AppendKnown(buf, size, text, static_cast<size_t>(p - text) + unitLength);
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
