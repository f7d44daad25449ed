/*
 * Maps the site words of a scenario source to numbers and back through one table, giving nullptr
 * when nothing matches.
 */
#include "scenario/site_kinds.h"

namespace varnholt::scenario {
namespace {

struct SiteKind {
    int32_t kind;
    const char* name;
};
constexpr SiteKind kKinds[] = {
    {1, "city"},     {2, "sorcerer"}, {3, "shrine"},    {4, "crusaders"}, {5, "archers"}, {6, "soldiers"},
    {7, "settlers"}, {8, "witch"},    {9, "soulstone"}, {-1, "theme"},    {-2, "theme2"}, {-3, "theme3"},
};

}  // namespace

// The pointer leads into the static table, so it stays valid.
const int32_t* SiteKindByName(const std::string& name) {
    for (const SiteKind& k : kKinds)
        if (name == k.name) return &k.kind;
    return nullptr;
}

const char* SiteKindName(int32_t kind) {
    for (const SiteKind& k : kKinds)
        if (kind == k.kind) return k.name;
    return nullptr;
}

}  // namespace varnholt::scenario
