#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillon::server {

// How a player appears to the others at the table: name, avatar code, level title, tag.
struct Looks {
    std::string name;
    std::string figure; // "m" or "w" and the avatar's number, as the client reads it
    std::string levelTitle;
    std::string tag;
    bool male = true;
};

// A person: the level follows the games won.
Looks PersonLooks(const std::string& name, std::int32_t wins);
// The `made`-th bot of a table (from 1): each a name, face and level of its own, never the name
// of anybody in `taken` (a bot sharing a person's name would be taken for them when it leaves).
Looks BotLooks(int made, const std::vector<std::string>& taken);
// "第一级" .. "第四十级".
std::string LevelTitle(int level);

} // namespace quillon::server
