/*
 * Refills the zeroed name slot; the limit of 37 includes the terminator.
 */
#include "league/ManagerName.h"
#include "league/TextSlot.h"

void ManagerName::Set(const char* name) {
    std::memset(text, 0, sizeof(text));
    length = CopyToSlot(text, kSaved + 1, name);
}
