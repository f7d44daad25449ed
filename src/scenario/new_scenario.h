#pragma once
// Sources to start from: a small playable scenario for `varnholt-scenario new`, and the blank map
// the scenario editor opens for "New".

#include <string>

namespace varnholt::scenario {

// The monster and item files of the game that a new scenario uses until the author picks others.
inline constexpr const char* kDefaultMonsters = "beasts";
inline constexpr const char* kDefaultItems = "armoury";

// A small island with two lords, a theme site, two towns and two event places, which passes the
// check. `name` must be a plain file name (IsPlainName).
std::string NewScenarioSource(const std::string& name);

// A module and a 10 x 10 map of meadow without lords or sites.
std::string BlankScenarioSource(const std::string& name, const std::string& monsters, const std::string& items);

}  // namespace varnholt::scenario
