#pragma once
// Writers of the five install data files, for the data tool and the tests: the same layouts the
// readers take, written beside the old file and renamed over it. Each writer first applies the
// readers' own checks, so it never writes a file the game would refuse. Each returns "" on
// success, else what went wrong.
#include <string>
#include <vector>
#include "app/InstallData.h"

std::string WriteCityMarketFile(const std::string& path, const std::vector<CityMarketValues>& cities);
// The name length word of each state is taken from its name.
std::string WriteStateFile(const std::string& path, const std::vector<StateRecord>& states,
                           const std::vector<StateNameSlot>& names, const std::vector<StateAbbrevSlot>& abbrevs);
// Town i is string id i + 1 of the home-town library; coordinates are stored scrambled.
std::string WriteHomeTownFile(const std::string& path, const std::vector<HomeTownEntry>& towns);
std::string WritePlayCallFile(const std::string& path, const std::vector<PlayCall>& plays);
// The name length word of each type is taken from its name.
std::string WriteInjuryFile(const std::string& path, const std::vector<InjuryType>& types,
                            const std::vector<InjuryNameSlot>& names);
