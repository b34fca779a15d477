#include "league/TextSlot.h"

int CopyToSlot(char* slot, int slotSize, const char* text, int len) {
    if (slotSize <= 0) return 0;
    int n = 0;
    if (text) {
        const int room = slotSize - 1;
        if (len < 0) {
            // Measured with the library's scan, which reads a word at a time: a slot is filled
            // for every name a game's text or record book takes.
            n = static_cast<int>(strnlen(text, static_cast<size_t>(room)));
        } else {
            n = len < room ? len : room;
        }
        std::memcpy(slot, text, static_cast<size_t>(n));
    }
    slot[n] = '\0';
    return n;
}
