#include "engine/TextFormat.h"

char* PutInt(char* out, int value) {
    // The magnitude in unsigned arithmetic, so that the most negative number has one too.
    unsigned u = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    char digits[10];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (value < 0) *out++ = '-';
    while (n > 0) *out++ = digits[--n];
    return out;
}

char* PutTwoDigits(char* out, int value) {
    if (value >= 0 && value < 10) {
        *out++ = '0';
        *out++ = static_cast<char>('0' + value);
        return out;
    }
    return PutInt(out, value);
}
