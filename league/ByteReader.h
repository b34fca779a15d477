#pragma once
// Reads the binary data files byte by byte with the encodings of the file writers (16-bit
// little-endian words, wide values, high-first counters, counted texts). Every read is checked:
// after the end of the file or a failed check the reader is no longer Ok() and every further
// read gives 0, so a reader can read a whole record and test once.
//
// A reader works on an open stream or on bytes already in memory (a save is read whole, its
// checksum proved, then parsed from that copy). Both give the same values and fail at the same
// byte; in memory a reader may also take a run of bytes at once (Take) with one check for the
// whole run instead of one per byte.
#include <cstddef>
#include <cstdint>
#include <cstdio>

class CByteReader {
public:
    explicit CByteReader(FILE* file) : m_fp(file) {}
    // The bytes stay the caller's and must outlive the reader.
    CByteReader(const void* data, size_t size)
        : m_at(static_cast<const unsigned char*>(data)), m_end(m_at + (data ? size : 0)) {}

    bool Ok() const { return m_ok; }
    void Fail() { m_ok = false; }
    // Marks the file bad unless cond holds; returns cond.
    bool Check(bool cond) {
        if (!cond) m_ok = false;
        return cond;
    }

    int Byte() {  // 0-255
        if (m_ok && m_at != m_end) return *m_at++;
        return StreamByte();
    }
    int Word() {  // signed 16-bit
        if (m_ok && m_end - m_at >= 2) {
            const int v = WordAt(m_at);
            m_at += 2;
            return v;
        }
        return StreamWord();
    }
    int UnsignedWord();  // 0-65535
    int32_t Wide();  // remainder, then quotient of a division by 32768
    int32_t HighFirst();  // high (signed) x 65536 + low (unsigned)
    // Reads 16 characters and compares them whole, case-sensitively.
    bool Signature(const char* expected);
    // Reads n raw characters into dst (no terminator added).
    void Chars(char* dst, int n);
    // A word length then that many characters into a slot of slotSize, terminated. A length
    // below 0 or beyond slotSize - 1 marks the file bad. Returns the length (0 when bad).
    int CountedText(char* slot, int slotSize);
    // A length word that must lie in 0..max.
    int Length(int max);
    // True when nothing is left to read.
    bool AtEnd();

    // The next n bytes of a reader in memory, read at once; nullptr (and nothing read) when the
    // reader is on a stream, has failed or holds fewer than n bytes: the caller then reads them
    // one by one, as the stream would give them.
    const unsigned char* Take(size_t n) {
        if (!m_ok || static_cast<size_t>(m_end - m_at) < n) return nullptr;
        const unsigned char* run = m_at;
        m_at += n;
        return run;
    }
    // Bytes left in memory (0 on a stream): a bound on what a count can be backed by.
    size_t Left() const { return static_cast<size_t>(m_end - m_at); }

    // The encodings of a run taken at once.
    static int WordAt(const unsigned char* at) {
        const int v = at[0] | at[1] << 8;
        return v - ((v & 0x8000) << 1);
    }
    static int32_t WideAt(const unsigned char* at) {
        return static_cast<int32_t>(WordAt(at) + static_cast<int64_t>(WordAt(at + 2)) * 32768);
    }

private:
    // Beyond the bytes in memory: the stream's next byte, or the end.
    int StreamByte();
    int StreamWord();

    FILE* m_fp = nullptr;
    const unsigned char* m_at = nullptr;  // the bytes in memory not yet read
    const unsigned char* m_end = nullptr;
    bool m_ok = true;
};
