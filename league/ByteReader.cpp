#include "league/ByteReader.h"
#include <cstring>
#include "league/LeagueLogic.h"

int CByteReader::StreamByte() {
    if (!m_ok) return 0;
    if (!m_fp) {  // the end of the bytes in memory
        m_ok = false;
        return 0;
    }
    // Without the stream's lock: a file being read belongs to the one reader (a new league
    // reads its player pool a byte at a time).
    const int c = getc_unlocked(m_fp);
    if (c == EOF) {
        m_ok = false;
        return 0;
    }
    return c;
}

int CByteReader::StreamWord() {
    const int low = Byte();
    const int high = Byte();
    return m_ok ? CLeagueLogic::BytesToShort(low, high) : 0;
}

int CByteReader::UnsignedWord() {
    const int low = Byte();
    const int high = Byte();
    return m_ok ? high * 256 + low : 0;
}

int32_t CByteReader::Wide() {
    const int lo = Word();
    const int hi = Word();
    return static_cast<int32_t>(lo + static_cast<int64_t>(hi) * 32768);
}

int32_t CByteReader::HighFirst() {
    const int hi = Word();
    const int lo = UnsignedWord();
    return static_cast<int32_t>(static_cast<int64_t>(hi) * 65536 + lo);
}

bool CByteReader::Signature(const char* expected) {
    char buf[17];
    Chars(buf, 16);
    buf[16] = '\0';
    return Check(m_ok && std::strlen(expected) == 16 && std::memcmp(buf, expected, 16) == 0);
}

void CByteReader::Chars(char* dst, int n) {
    if (n <= 0) return;
    // As n reads of Byte(): what lies past the end of the file (or a failed check) reads 0.
    size_t got = 0;
    if (m_ok && m_fp) {
        got = std::fread(dst, 1, static_cast<size_t>(n), m_fp);
    } else if (m_ok) {
        got = Left() < static_cast<size_t>(n) ? Left() : static_cast<size_t>(n);
        if (got > 0) std::memcpy(dst, m_at, got);
        m_at += got;
    }
    if (got < static_cast<size_t>(n)) {
        m_ok = false;
        std::memset(dst + got, 0, static_cast<size_t>(n) - got);
    }
}

int CByteReader::Length(int max) {
    const int n = Word();
    return Check(n >= 0 && n <= max) ? n : 0;
}

int CByteReader::CountedText(char* slot, int slotSize) {
    const int n = Length(slotSize - 1);
    Chars(slot, n);
    slot[m_ok ? n : 0] = '\0';
    return m_ok ? n : 0;
}

bool CByteReader::AtEnd() {
    if (!m_fp) return m_at == m_end;
    const int c = std::fgetc(m_fp);
    if (c == EOF) return true;
    std::ungetc(c, m_fp);
    return false;
}
