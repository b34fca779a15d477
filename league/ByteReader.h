#pragma once
// Reads the binary data files byte by byte with the encodings of the file writers (16-bit
// little-endian words, wide values, high-first counters, counted texts). Every read is checked:
// after the end of the file or a failed check the reader is no longer Ok() and every further
// read gives 0, so a reader can read a whole record and test once.
#include <cstdio>
#include <cstdint>

class CByteReader {
public:
    explicit CByteReader(FILE* file) : m_fp(file) {}

    bool Ok() const { return m_ok; }
    void Fail() { m_ok = false; }
    // Marks the file bad unless cond holds; returns cond.
    bool Check(bool cond) {
        if (!cond) m_ok = false;
        return cond;
    }

    int Byte();  // 0-255
    int Word();  // signed 16-bit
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

private:
    FILE* m_fp;
    bool m_ok = true;
};
