/*
 * Carries out the main window's commands on the player table and keeps the flags beside it in
 * step. Begin sets the installed file's path and has to run before Open or a save, since
 * IsInstalledFile matches nothing while that path is empty. Both saves go through WriteTo, which
 * checks the path and the draft order before it writes. An Add takes three steps: NewRecord fills
 * a record with the next player number, Add stores it, and AddFinished works out the next number
 * and free slot. Changes made to the table from outside are reported through Edited and Deleted.
 */
#include "editor/program/PlayerFileSession.h"

#include <filesystem>

#include "league/PlayerFileCodes.h"
#include "league/PositionCodes.h"
#include "platform/Paths.h"

namespace {
// The default new player: a quarterback of 6 feet, 200 pounds, born on January 1, 1980, from
// the first home town of the first state, at the first college.
constexpr int kNewHeight = 72;
constexpr int kNewWeight = 200;
// Month times 100 plus day, so 101 is month 1, day 1.
constexpr int kNewBirthday = 101;
constexpr int kNewBirthYear = 1980;

// Gives an absolute path without . or .. parts, so that two spellings can be compared as text:
// a/../players.qdt and players.qdt come out alike. If the absolute path cannot be formed, the path
// is used as given.
std::string Normal(const std::string& path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(path, ec);
    return (ec ? std::filesystem::path(path) : p).lexically_normal().string();
}
}  // namespace

void CPlayerFileSession::Begin(const std::string& installFolder, const std::string& universeFolder) {
    m_strInstalledFile = PathJoin(installFolder, "players.qdt");
    m_strSavePath = PathJoin(universeFolder, kDefaultSaveName);
    New();
}

void CPlayerFileSession::New() {
    m_file.Reset();
    m_strCurrentFile.clear();
    m_bFileOpened = false;
    m_bSaveBarred = true;
    m_bUnsaved = false;
    m_nFirstFreeSlot = 0;
    m_nNextPlayerNumber = 1;
    m_commands = Commands{};
}

bool CPlayerFileSession::Open(const std::string& path, PlayerFileMessage* failure) {
    if (!m_file.Read(path, failure)) return false;
    m_strCurrentFile = path;
    m_bFileOpened = true;
    m_bSaveBarred = false;
    m_bUnsaved = false;
    m_commands.save = false;
    m_commands.saveUnderNewName = m_commands.statistics = m_commands.add = true;
    m_commands.miscellaneous = m_commands.editPlayer = true;
    // Must follow the line that switches add on: Recompute can only switch it off, when no slot is
    // free.
    Recompute(true);
    if (m_file.m_nPlayers == 0) m_commands.editPlayer = false;
    // For the installed file the earlier save path stays, so Save Under New Name does not start
    // from a name that would be refused.
    if (IsInstalledFile(path)) m_bSaveBarred = true;
    else m_strSavePath = path;
    return true;
}

bool CPlayerFileSession::Save(PlayerFileMessage* failure) {
    if (!WriteTo(m_strCurrentFile, failure)) return false;
    m_commands.save = false;
    return true;
}

bool CPlayerFileSession::SaveUnderNewName(const std::string& path, PlayerFileMessage* failure) {
    if (!WriteTo(path, failure)) return false;
    m_strSavePath = m_strCurrentFile = path;
    m_commands.save = false;
    return true;
}

bool CPlayerFileSession::WriteTo(const std::string& path, PlayerFileMessage* failure) {
    // Takes the message when the caller passes null, so the code below can fill it without a test.
    PlayerFileMessage local;
    PlayerFileMessage& fail = failure ? *failure : local;
    if (path.empty() || IsInstalledFile(path)) {
        fail = {kSaveNotAllowedTitle, kInstalledFileText};
        return false;
    }
    const std::string order = DraftOrderProblem();
    if (!order.empty()) {
        fail = {kSaveNotAllowedTitle, order};
        return false;
    }
    if (!m_file.Write(path, &fail)) return false;
    m_bUnsaved = false;
    return true;
}

PlayerFileRecord CPlayerFileSession::NewRecord(bool draftPool) const {
    PlayerFileRecord r;
    r.Clear();
    // The number is not used up here. It moves on when Recompute finds it in a stored record, so
    // an Add that is given up leaves it for the next player.
    r.SetId(m_nNextPlayerNumber);
    r.SetPosition(PositionCode::QB);
    r.SetPositionGroup(kGroupQB);
    r.SetHeight(kNewHeight);
    r.SetWeight(kNewWeight);
    r.SetBirthday(kNewBirthday);
    r.SetBirthYear(kNewBirthYear);
    r.SetHomeTown(1);
    r.SetState(1);
    r.SetCollege(1);
    r.SetTeamBeforeDraft(draftPool ? kFileTeamDraftPool : 0);
    return r;
}

bool CPlayerFileSession::Add(const PlayerFileRecord& record, const std::string& lastName,
                             const std::string& firstName) {
    const int slot = m_file.FirstFreeSlot();
    if (slot == CPlayerFile::kNoFreeSlot) return false;
    m_file.m_players[static_cast<size_t>(slot)] = record;
    m_file.SetNames(slot, lastName.c_str(), firstName.c_str());
    ++m_file.m_nPlayers;
    m_bUnsaved = true;
    if (!m_bSaveBarred) m_commands.save = true;
    m_commands.saveUnderNewName = m_commands.editPlayer = m_commands.miscellaneous = m_commands.statistics = true;
    return true;
}

void CPlayerFileSession::AddFinished() { Recompute(false); }

void CPlayerFileSession::Edited() {
    m_bUnsaved = true;
    if (m_bFileOpened && !m_bSaveBarred) m_commands.save = true;
}

void CPlayerFileSession::Deleted() {
    --m_file.m_nPlayers;
    m_bUnsaved = true;
    if (m_file.m_nPlayers <= 0) {
        m_file.m_nPlayers = 0;
        m_commands.save = m_commands.saveUnderNewName = m_commands.editPlayer = false;
    } else if (m_bFileOpened && !m_bSaveBarred) {
        m_commands.save = true;
    }
    Recompute(false);
}

void CPlayerFileSession::SettingsChanged(bool changed) {
    if (changed) Edited();
}

bool CPlayerFileSession::IsInstalledFile(const std::string& path) const {
    if (path.empty() || m_strInstalledFile.empty()) return false;
    std::error_code ec;
    // Compares the files on disk, so a link to the installed file is recognised as well.
    if (std::filesystem::equivalent(path, m_strInstalledFile, ec) && !ec) return true;
    // A path that names no file yet can still name the installed file's place.
    return Normal(path) == Normal(m_strInstalledFile);
}

std::string CPlayerFileSession::DraftOrderProblem() const {
    const int team = CPlayerFile::DraftOrderFault(m_file.m_nDraftOrder);
    if (team == 0) return "";
    const std::string fix =
        " Every team must pick exactly once: correct the order in Miscellaneous Data before saving.";
    if (team < 0) return "The initial draft order names no team for one of its picks." + fix;
    // A positive fault is a team number counted from 1: team 7 reads entry 6, or shows as "team 7"
    // when no names were set.
    const std::string who = m_pTeamNames ? m_pTeamNames[team - 1] : "team " + std::to_string(team);
    return "The initial draft order gives the " + who + " more than one pick." + fix;
}

// The first free slot over all 2500, and the next player number: one above the highest in use,
// never lowered except by Open.
void CPlayerFileSession::Recompute(bool afterOpen) {
    m_nFirstFreeSlot = m_file.FirstFreeSlot();
    const int next = m_file.HighestId() + 1;
    // With 501 as the next number, deleting player 500 gives 500 here and 501 stays, so a number
    // is not handed out again. After Open the file's own highest number decides, even if that
    // lowers it.
    if (afterOpen || next > m_nNextPlayerNumber) m_nNextPlayerNumber = next;
    if (m_nFirstFreeSlot == CPlayerFile::kNoFreeSlot) m_commands.add = false;
}
