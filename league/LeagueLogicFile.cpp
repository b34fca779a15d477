// Byte-level file output and the encodings every binary data file uses.
#include <cstdio>
#include <cstring>
#include "league/LeagueLogic.h"
#include "platform/MessageBox.h"

void CLeagueLogic::ReportWriteFailure() {
    m_bDiskFull = TRUE;
    CLeagueLogic* owner = this;
    for (int depth = 0; owner->m_pDiskFullWarning && owner->m_pDiskFullWarning != owner && depth < 8; ++depth)
        owner = owner->m_pDiskFullWarning;
    if (owner->m_bDiskFullShown) return;
    owner->m_bDiskFullShown = true;
    // A plain system box: it must show even when the program's own dialog cannot be drawn.
    MessageBoxA(nullptr,
                "Your hard disk is full. Saved data will not be readable. Please make room on the "
                "disk before trying to save again",
                "Disk Full", MB_OK | MB_ICONSTOP);
}

// Without the stream's lock: a file being written belongs to its one writer, and the saves
// and season archives are written a byte at a time.
void CLeagueLogic::PutByte(int value, FILE* file) {
    if (putc_unlocked(static_cast<unsigned char>(value & 0xFF), file) == EOF) ReportWriteFailure();
}

// Without the stream's lock too: a game's log and box score take hundreds of lines each.
void CLeagueLogic::PutString(const char* text, FILE* file) {
    if (fputs_unlocked(text, file) == EOF) ReportWriteFailure();
}

bool CLeagueLogic::FlushFile(FILE* file) {
    if (std::fflush(file) != 0) {
        ReportWriteFailure();
        return false;
    }
    return true;
}

int CLeagueLogic::BytesToShort(int low, int high) {
    const int v = high * 256 + low;
    return high >= 128 ? v - 65536 : v;
}

void CLeagueLogic::PutWord(int value, FILE* file) {
    int low = 0, high = 0;
    ShortToBytes(value, low, high);
    PutByte(low, file);
    PutByte(high, file);
}

void CLeagueLogic::PutWords(const int32_t* words, int n, FILE* file) {
    unsigned char bytes[512];
    while (n > 0) {
        const int chunk = n < 256 ? n : 256;
        for (int i = 0; i < chunk; ++i) WordBytes(words[i], bytes + 2 * i);
        if (std::fwrite(bytes, 2, static_cast<size_t>(chunk), file) != static_cast<size_t>(chunk)) ReportWriteFailure();
        words += chunk;
        n -= chunk;
    }
}

void CLeagueLogic::PutWide(int32_t value, FILE* file) {
    PutWord(value % 32768, file);
    PutWord(value / 32768, file);
}

void CLeagueLogic::PutConditionalWide(int32_t value, FILE* file) {
    // One word and a zero where one word holds the value; below -32768 only the wide form reads
    // back as written.
    if (value >= -32768 && value <= 32767) {
        PutWord(value, file);
        PutWord(0, file);
    } else {
        PutWide(value, file);
    }
}

void CLeagueLogic::PutHighFirst(int32_t value, FILE* file) {
    const int32_t hi = value / 65536;
    PutWord(hi, file);
    PutWord(value - hi * 65536, file);
}

void CLeagueLogic::PutSignature(const char* signature, FILE* file) { PutChars(signature, 16, file); }

void CLeagueLogic::PutChars(const char* text, int n, FILE* file) {
    if (n > 0) PutBytes(reinterpret_cast<const unsigned char*>(text), static_cast<size_t>(n), file);
}

void CLeagueLogic::PutBytes(const unsigned char* bytes, size_t n, FILE* file) {
    if (n > 0 && fwrite_unlocked(bytes, 1, n, file) != n) ReportWriteFailure();
}

void CLeagueLogic::PutCountedText(const char* text, int n, FILE* file) {
    PutWord(n, file);
    PutChars(text, n, file);
}
