#include "league/TextSlot.h"

int CopyToSlot(char* slot, int slotSize, const char* text, int len) {
    if (slotSize <= 0) return 0;
    int n = 0;
    if (text) {
        const int room = slotSize - 1;
        if (len < 0) {
            while (n < room && text[n] != '\0') ++n;
        } else {
            n = len < room ? len : room;
        }
        std::memcpy(slot, text, static_cast<size_t>(n));
    }
    slot[n] = '\0';
    return n;
}
