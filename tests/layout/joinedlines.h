#pragma once

#include <sstream>
#include <string>
#include <vector>

// Lines as one text, each ended by a line feed: what the layout checks
// compare, so that a failure shows every line found.
inline std::string joined(const std::vector<std::string> &lines)
{
    std::ostringstream out;
    for (const std::string &line : lines)
        out << line << '\n';
    return out.str();
}
