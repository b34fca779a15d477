// Creating, heading and closing the two text files of a game.
#include "gameday/GameFiles.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "gameday/PostGame.h"
#include "platform/Paths.h"

namespace GameFiles {
namespace {

bool EightDigits(const char* text) {
    if (std::strlen(text) != 8) return false;
    for (int i = 0; i < 8; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

// The file's full path in the universe folder, or "" when it cannot be named safely.
std::string FilePath(const CGameWindowDlg& g, const char* number, const char* extension) {
    if (!EightDigits(number)) return "";
    std::string folder = g.m_pUniverseSettings ? g.m_pUniverseSettings->Path(UniverseSettings::kUniverseFolder) : "";
    return PathJoin(folder, std::string(number) + extension);
}

// A game's log and box score each reach the disk in one write or two, through a buffer large
// enough for a whole file, rather than a write every few kilobytes. One buffer per kind of file,
// lent to one open file at a time: it is taken back when the file is closed here, and a file
// closed anywhere else keeps it (the buffer outlives every file), so that a later file simply
// writes through the stream's own buffer.
struct FileBuffer {
    char bytes[1 << 16];
    std::FILE* lentTo = nullptr;
};
FileBuffer g_logBuffer, g_boxBuffer;

void Lend(FileBuffer& buffer, std::FILE* file) {
    if (!file || buffer.lentTo) return;
    if (std::setvbuf(file, buffer.bytes, _IOFBF, sizeof buffer.bytes) == 0) buffer.lentTo = file;
}

void TakeBack(std::FILE* file) {
    for (FileBuffer* buffer : {&g_logBuffer, &g_boxBuffer})
        if (buffer->lentTo == file) buffer->lentTo = nullptr;
}

std::FILE* Create(CGameWindowDlg& g, const char* number, const char* extension, char* pathOut, FileBuffer& buffer) {
    std::string path = FilePath(g, number, extension);
    pathOut[0] = 0;
    if (path.empty() || path.size() >= 256) return nullptr;
    std::memcpy(pathOut, path.c_str(), path.size() + 1);
    // Binary mode: the lines carry their own "\r\n" and reach the disk byte for byte.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    Lend(buffer, file);
    return file;
}

// The stadium as the log and the box score name it: "Awayton at Homeville".
void AppendMatchup(char* buf, size_t size, const CGameWindowDlg& g) {
    CGameWindowDlg::AppendText(buf, size, g.m_sideName[1]);
    CGameWindowDlg::AppendText(buf, size, g.m_neutralSite ? " vs " : " at ");
    CGameWindowDlg::AppendText(buf, size, g.m_sideName[0]);
}

void WriteLogHeader(CGameWindowDlg& g) {
    char line[160];
    SET_TEXT(line, "Game Log: ");
    AppendMatchup(line, sizeof line, g);
    APPEND(line, ".\r\n\r\n");
    PostGame::PutLog(g, line);
    SET_TEXT(line, "Attendance: ");
    FormatCrowdLine(line + std::strlen(line), sizeof line - std::strlen(line), g.m_totalAttendance, g.m_totalCapacity);
    APPEND(line, ".\r\n\r\n");
    PostGame::PutLog(g, line);
    static const char* const kTiers[6] = {
        "Upper Deck: ", "End Zone: ", "Mezzanine: ", "Sidelines: ", "Club Seats: ", "Luxury Boxes: "};
    for (int t = 0; t < 6; ++t) {
        const bool premium = t >= 4;
        if (premium && g.m_seatTiers[t][0] <= 0) continue;
        SET_TEXT(line, kTiers[t]);
        FormatCrowdLine(line + std::strlen(line), sizeof line - std::strlen(line), g.m_seatTiers[t][0],
                        g.m_seatTiers[t][1], premium);
        APPEND(line, ".\r\n");
        PostGame::PutLog(g, line);
    }
}

void WriteBoxHeader(CGameWindowDlg& g) {
    char line[320];
    SET_TEXT(line, "#Box Score: ");
    AppendMatchup(line, sizeof line, g);
    APPEND(line, "\r\n!");
    APPEND(line, g.m_location);
    APPEND(line, ".\r\n\r\n");
    APPEND(line, g.m_weekLabel);
    APPEND(line, "\r\n\r\n");
    PostGame::PutBox(g, line);
    SET_TEXT(line, "Attendance: ");
    FormatCrowdLine(line + std::strlen(line), sizeof line - std::strlen(line), g.m_totalAttendance, g.m_totalCapacity);
    APPEND(line, ".\r\n\r\n");
    PostGame::PutBox(g, line);
}

// Flushes and closes; false when anything written to the file may be missing.
bool Close(CGameWindowDlg& g, std::FILE*& file) {
    if (!file) return false;
    bool ok = std::ferror(file) == 0;
    if (!g.m_logic.FlushFile(file)) ok = false;
    if (std::fclose(file) != 0) ok = false;
    TakeBack(file);
    file = nullptr;
    return ok;
}

}  // namespace

void FormatCrowdLine(char* out, size_t size, int sold, int seats, bool shortForm) {
    if (size == 0) return;
    out[0] = 0;
    PostGame::AppendCrowd(out, size, sold, shortForm);
    CGameWindowDlg::AppendText(out, size, " (");
    PostGame::AppendCrowd(out, size, seats, shortForm);
    CGameWindowDlg::AppendText(out, size, ")");
}

void Open(CGameWindowDlg& g) {
    if (g.m_writeLog == 1) {
        g.m_logFile = Create(g, g.m_logNumberText, ".qlg", g.m_logPath, g_logBuffer);
        if (!g.m_logFile) {
            g.m_logic.ShowMessage("Unable to save game log file. Game log will not be saved.", "File Creation Error",
                                  0);
            g.m_writeLog = 0;
        } else {
            WriteLogHeader(g);
        }
    }
    if (g.m_writeBox == 1) {
        g.m_boxFile = Create(g, g.m_boxNumberText, ".qbx", g.m_boxPath, g_boxBuffer);
        if (!g.m_boxFile) {
            g.m_logic.ShowMessage("Unable to save box score file. Box score will not be saved.", "File Creation Error",
                                  0);
            g.m_writeBox = 0;
        } else {
            WriteBoxHeader(g);
        }
    }
}

void WriteWeather(CGameWindowDlg& g, const char* line) {
    char text[128];
    SET_TEXT(text, line);
    APPEND(text, ".\r\n\r\n");
    PostGame::PutLog(g, text);
    PostGame::PutBox(g, text);
}

void CloseLog(CGameWindowDlg& g) {
    if (g.m_logFile && !Close(g, g.m_logFile)) g.m_writeLog = 0;
}

void FinishBoxScore(CGameWindowDlg& g) {
    if (!g.m_boxFile) return;
    if (g.m_writeBox == 1) g.WriteBoxScore();
    if (!Close(g, g.m_boxFile)) g.m_writeBox = 0;
}

void AfterGame(CGameWindowDlg& g, const std::vector<int>* sidePlayers) {
    g.ChooseGameMvp();
    PostGame::UpdateLeague(g, sidePlayers);
    CloseLog(g);
    FinishBoxScore(g);
}

}  // namespace GameFiles
