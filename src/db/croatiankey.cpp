#include "db/croatiankey.h"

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

// As SQLite's replace(): every occurrence, left to right, none overlapping.
void replaceAll(std::string &text, const Replacement &r)
{
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(r.from, from)) != std::string::npos; from = at + r.from.size()) {
        result.append(text, from, at - from);
        result.append(r.to);
    }
    result.append(text, from, std::string::npos);
    text.swap(result);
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
        result.append(sql.substr(from, at - from));
        result.append(croatianKeySql(expandCroatianKeys(sql.substr(inner, end - 1 - inner))));
        from = end;
    }
    result.append(sql.substr(from));
    return result;
}

std::string croatianKeyOf(std::string_view text)
{
    std::string key(text);
    for (const Replacement &r : capitals)
        replaceAll(key, r);
    for (char &c : key) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    for (const Replacement &r : letters)
        replaceAll(key, r);
    return key;
}

} // namespace velto::db
