/*
 * Reduces a league's blocks to 64-bit hashes so that two leagues can be compared. Parts hashes the
 * blocks into a list of names and hashes in a fixed order. LeagueDigest folds that list into one
 * number and LeagueDigestParts prints it as text, so both cover the same words. Nothing is kept
 * between calls.
 */
#include "tools/autoplay/LeagueDigest.h"

#include <cstdio>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// FNV-1a over 32-bit words.
struct Hasher {
    uint64_t h = 1469598103934665603ULL;
    void Word(int32_t v) {
        uint32_t u = static_cast<uint32_t>(v);
        for (int k = 0; k < 4; ++k, u >>= 8) {
            h ^= u & 0xFFu;
            h *= 1099511628211ULL;
        }
    }
    template <class Record>
    void Records(const std::vector<Record>& records) {
        // The count goes in first so that the border between two lists sharing one hash matters: a
        // record moved from the end of the coaches to the start of the scouts still changes the
        // staff hash.
        Word(static_cast<int32_t>(records.size()));
        for (const Record& r : records)
            for (int n = 0; n < Record::kWords; ++n) Word(r.w[n]);
    }
};

std::vector<std::pair<const char*, uint64_t>> Parts(const LeagueBlocks& b) {
    std::vector<std::pair<const char*, uint64_t>> parts;
    auto add = [&](const char* name, const Hasher& h) { parts.emplace_back(name, h.h); };
    Hasher h;
    // A null block feeds nothing in, so its part keeps the hasher's starting value.
    if (b.state)
        for (int n = 0; n < LeagueState::kWords; ++n) h.Word(b.state->w[n]);
    add("state", h);
    h = Hasher{}, h.Records(b.schedule), add("schedule", h);
    h = Hasher{}, h.Records(b.teams), add("teams", h);
    h = Hasher{}, h.Records(b.players), add("players", h);
    h = Hasher{}, h.Records(b.seasonLines), add("lines", h);
    h = Hasher{}, h.Records(b.quarterbacks), add("qbs", h);
    h = Hasher{}, h.Records(b.coaches), h.Records(b.scouts), add("staff", h);
    h = Hasher{}, h.Records(b.histories), add("history", h);
    h = Hasher{}, h.Records(b.weekPerformances), add("week", h);
    h = Hasher{};
    if (b.recordBook)
        for (const auto& plane : b.recordBook->plane)
            for (int32_t v : plane) h.Word(v);
    add("records", h);
    return parts;
}

}  // namespace

uint64_t LeagueDigest(const LeagueBlocks& blocks) {
    Hasher all;
    for (const auto& part : Parts(blocks)) {
        // Word takes 32 bits, so each hash goes in as its low half, then its high half.
        all.Word(static_cast<int32_t>(part.second));
        all.Word(static_cast<int32_t>(part.second >> 32));
    }
    return all.h;
}

std::string LeagueDigestParts(const LeagueBlocks& blocks) {
    std::string out;
    for (const auto& part : Parts(blocks)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s%s=%016llx", out.empty() ? "" : " ", part.first,
                      static_cast<unsigned long long>(part.second));
        out += buf;
    }
    return out;
}
