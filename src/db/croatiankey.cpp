#include "db/croatiankey.h"

#include <array>
#include <stdexcept>

namespace velto::db {

namespace {

struct Replacement
{
    std::string_view from;
    std::string_view to;
};

// Before lower(): the capitals lower() leaves as they are.
constexpr Replacement capitals[] = {
    { "Č", "č" },
    { "Ć", "ć" },
    { "Đ", "đ" },
    { "Š", "š" },
    { "Ž", "ž" },
};

// After lower(), in this order: the escape of the marker first, and "dž"
// before "ž" takes its second letter.
constexpr Replacement letters[] = {
    { "~", "~0" },
    { "dž", "d~1" },
    { "đ", "d~2" },
    { "č", "c~1" },
    { "ć", "c~2" },
    { "lj", "l~1" },
    { "nj", "n~1" },
    { "š", "s~1" },
    { "ž", "z~1" },
};

constexpr std::string_view marker = "CROATIAN_KEY(";

std::string wrapReplace(const std::string &inner, const Replacement &r)
{
    return "replace(" + inner + ", '" + std::string(r.from) + "', '" + std::string(r.to) + "')";
}

// The position just past the parenthesis that closes the one before
// `start`; quoted texts and names may hold parentheses of their own.
std::size_t closingParenthesis(std::string_view sql, std::size_t start)
{
    int depth = 1;
    for (std::size_t i = start; i < sql.size(); ++i) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            const std::size_t end = sql.find(c, i + 1);
            if (end == std::string_view::npos)
                break;
            i = end;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            return i + 1;
        }
    }
    throw std::invalid_argument("CROATIAN_KEY( without its closing parenthesis");
}

} // namespace

std::string croatianKeySql(std::string_view expression)
{
    std::string sql(expression);
    for (const Replacement &r : capitals)
        sql = wrapReplace(sql, r);
    sql = "lower(" + sql + ")";
    for (const Replacement &r : letters)
        sql = wrapReplace(sql, r);
    return sql;
}

std::string expandCroatianKeys(std::string_view sql)
{
    std::string result;
    std::size_t from = 0;
    for (std::size_t at; (at = sql.find(marker, from)) != std::string_view::npos;) {
        const std::size_t inner = at + marker.size();
        const std::size_t end = closingParenthesis(sql, inner);
        const std::string_view expression = sql.substr(inner, end - 1 - inner);
        // A key of a key orders nothing better, and each level would write
        // all those inside it out again.
        if (expression.find(marker) != std::string_view::npos)
            throw std::invalid_argument("CROATIAN_KEY( inside another CROATIAN_KEY(");
        result.append(sql.substr(from, at - from));
        result.append(croatianKeySql(expression));
        from = end;
    }
    result.append(sql.substr(from));
    return result;
}

std::string croatianKeyOf(std::string_view text)
{
    // One pass for the capitals and one for the letters, each taking at
    // every place the first replacement that matches there: the same key
    // as the SQL's replace() calls one after another, since no replacement
    // writes what another one (or a later one) would match, and a two-letter
    // one ends in a letter that no other begins with. Lists of a hundred
    // thousand names make their keys at once.
    const auto replaceFirst = [](std::string_view from, const auto &replacements, auto &&other) {
        // Most bytes begin no replacement: they are told at one look.
        std::array<bool, 256> begins {};
        for (const Replacement &r : replacements)
            begins[static_cast<unsigned char>(r.from.front())] = true;
        std::string result;
        result.reserve(from.size() + from.size() / 4);
        for (std::size_t i = 0; i < from.size();) {
            if (!begins[static_cast<unsigned char>(from[i])]) {
                result.push_back(other(from[i++]));
                continue;
            }
            const std::string_view rest = from.substr(i);
            const Replacement *found = nullptr;
            for (const Replacement &r : replacements) {
                if (rest.front() == r.from.front() && rest.substr(0, r.from.size()) == r.from) {
                    found = &r;
                    break;
                }
            }
            if (found) {
                result.append(found->to);
                i += found->from.size();
            } else {
                result.push_back(other(from[i++]));
            }
        }
        return result;
    };
    const std::string folded = replaceFirst(text, capitals, [](char c) {
        return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    });
    return replaceFirst(folded, letters, [](char c) { return c; });
}

} // namespace velto::db
