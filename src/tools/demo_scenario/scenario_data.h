// The demo scenario's contents: its characters with their looks, the
// countries placed on the drawn continent, routes, factions and events.
#pragma once

#include "tools/demo_scenario/face_art.h"
#include "tools/demo_scenario/map_art.h"

// Characters 0..kDemoCharacterCount-1 carry faces 0..kDemoCharacterCount-1.
constexpr int kDemoCharacterCount = 25;
constexpr int kDemoGreatKingCount = 7;  // characters 1..7
constexpr int kDemoCountryCount = 24;
extern const FaceLook kDemoFaceLooks[kDemoCharacterCount];

// Fills the scenario tables (after ResetScenario) from the map: settings,
// characters, countries with icons, routes and factions, and the events.
// Returns false when the map left too little room to place every country.
bool BuildDemoTables(const MapInfo& map);
