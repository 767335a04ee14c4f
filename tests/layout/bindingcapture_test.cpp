// Debian's clang (before version 16) refuses a lambda that captures a name
// of a structured binding, by a default capture or by name, while GCC takes
// it. A whole clang pass costs about a second a source, so this reads the
// sources for the pattern instead: a binding, then within its scope a lambda
// that captures it and uses it. An init-capture (`[name = name]`) is what
// clang takes, and a lambda's own parameter of that name is another name.
#include "joinedlines.h"
#include "sourcetext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool isNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The index just past the bracket closing the one at `open`.
std::size_t pastClosing(const std::string &code, std::size_t open, char opening, char closing)
{
    int depth = 0;
    for (std::size_t i = open; i < code.size(); ++i) {
        if (code[i] == opening)
            ++depth;
        else if (code[i] == closing && --depth == 0)
            return i + 1;
    }
    return code.size();
}

std::size_t skipSpace(const std::string &code, std::size_t i)
{
    while (i < code.size() && std::isspace(static_cast<unsigned char>(code[i])))
        ++i;
    return i;
}

std::size_t backOverSpace(const std::string &code, std::size_t i)
{
    while (i > 0 && std::isspace(static_cast<unsigned char>(code[i - 1])))
        --i;
    return i;
}

// Whether `name` stands in `text` as a name of its own, not as a member.
bool usesName(const std::string &text, const std::string &name)
{
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const bool startsName = at == 0 || (!isNameChar(text[at - 1]) && text[at - 1] != '.');
        const bool member = at >= 2 && text.compare(at - 2, 2, "->") == 0;
        const std::size_t end = at + name.size();
        if (startsName && !member && (end == text.size() || !isNameChar(text[end])))
            return true;
    }
    return false;
}

// Where a binding's names stop being seen: the end of the loop it is the
// variable of, or else of the block it is declared in.
std::size_t scopeEnd(const std::string &code, std::size_t binding)
{
    std::size_t before = backOverSpace(code, binding);
    if (before >= 5 && code.compare(before - 5, 5, "const") == 0)
        before = backOverSpace(code, before - 5);
    if (before > 0 && code[before - 1] == '(') {
        const std::size_t open = before - 1;
        const std::size_t keyword = backOverSpace(code, open);
        if (keyword >= 3 && code.compare(keyword - 3, 3, "for") == 0) {
            const std::size_t body = skipSpace(code, pastClosing(code, open, '(', ')'));
            if (body < code.size() && code[body] == '{')
                return pastClosing(code, body, '{', '}');
            const std::size_t semicolon = code.find(';', body);
            return semicolon == std::string::npos ? code.size() : semicolon;
        }
    }
    int depth = 0;
    for (std::size_t i = binding; i < code.size(); ++i) {
        if (code[i] == '{')
            ++depth;
        else if (code[i] == '}' && --depth < 0)
            return i;
    }
    return code.size();
}

// Whether the capture list takes `name` from outside: by a default capture
// or by name, an init-capture aside.
bool captures(const std::string &list, const std::string &name)
{
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string::npos)
            end = list.size();
        std::string item = list.substr(start, end - start);
        item.erase(std::remove_if(item.begin(), item.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
            item.end());
        if (item == "&" || item == "=" || item == name || item == "&" + name)
            return true;
        start = end + 1;
    }
    return false;
}

// Each "line: name" where a lambda captures a structured binding's name.
std::vector<std::string> bindingCaptures(const std::string &source)
{
    const std::string code = codeOnly(source);
    const std::regex binding(R"(\bauto\s*&{0,2}\s*\[\s*(\w+(?:\s*,\s*\w+)*)\s*\])");
    std::vector<std::string> found;
    for (std::sregex_iterator m(code.begin(), code.end(), binding), end; m != end; ++m) {
        std::vector<std::string> names;
        const std::string list = (*m)[1];
        const std::regex name(R"(\w+)");
        for (std::sregex_iterator n(list.begin(), list.end(), name); n != end; ++n)
            names.push_back(n->str());
        const std::size_t from = static_cast<std::size_t>(m->position() + m->length());
        const std::size_t until = scopeEnd(code, static_cast<std::size_t>(m->position()));
        for (std::size_t open = code.find('[', from); open < until; open = code.find('[', open + 1)) {
            const std::size_t before = backOverSpace(code, open);
            const bool introducer = before == 0 || std::string("(,={};:?").find(code[before - 1]) != std::string::npos
                || (before >= 6 && code.compare(before - 6, 6, "return") == 0);
            if (!introducer || (open + 1 < code.size() && code[open + 1] == '['))
                continue;
            const std::size_t close = pastClosing(code, open, '[', ']');
            std::size_t at = skipSpace(code, close);
            std::string parameters;
            if (at < code.size() && code[at] == '(') {
                const std::size_t past = pastClosing(code, at, '(', ')');
                parameters = code.substr(at, past - at);
                at = past;
            }
            const std::size_t body = code.find_first_of("{;", at);
            if (body == std::string::npos || code[body] != '{')
                continue;
            const std::string captured = code.substr(open + 1, close - open - 2);
            const std::string text = code.substr(body, pastClosing(code, body, '{', '}') - body);
            for (const std::string &n : names)
                if (captures(captured, n) && !usesName(parameters, n) && usesName(text, n))
                    found.push_back(std::to_string(std::count(code.begin(), code.begin() + open, '\n') + 1) + ": " + n);
        }
    }
    return found;
}

TEST(BindingCapture, NoLambdaCapturesAStructuredBinding)
{
    const fs::path root(VELTO_SOURCE_DIR);
    std::vector<std::string> found;
    for (const char *folder : { "src", "tests", "bench" })
        for (const fs::directory_entry &entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h")
                continue;
            for (const std::string &hit : bindingCaptures(readAll(entry.path())))
                found.push_back(fs::relative(entry.path(), root).string() + ":" + hit);
        }
    EXPECT_EQ(joined(found), "");
}

TEST(BindingCapture, FindsWhatClangRefuses)
{
    const struct {
        const char *what;
        const char *source;
        const char *found;
    } cases[] = {
        { "by reference", "void f() { auto &[a, b] = p; g([&] { use(a); }); }", "1: a\n" },
        { "by copy, across lines", "void f() {\n auto [a, b] = p;\n g([=]() mutable {\n use(b); });\n}", "3: b\n" },
        { "by name", "void f() { const auto [sql, values] = q(); return [&raw, sql] { raw.run(sql); }; }",
            "1: sql\n" },
        { "in a range-for", "void f() { for (const auto &[k, v] : m) h([&] { use(v); }); }", "1: v\n" },
        { "an init-capture", "void f() { auto [a, b] = p; g([a = a] { use(a); }); }", "" },
        { "a parameter of the name", "void f() { auto [a, b] = p; g([&](int a) { use(a); }); }", "" },
        { "after the loop", "void f() { for (auto &[w, y] : m) { use(w); }\n g([w] { use(w); }); }", "" },
        { "a member of the name", "void f() { auto [a, b] = p; g([&] { use(x.a, y->b); }); }", "" },
        { "an index", "void f() { auto [a, b] = p; use(v[a]); }", "" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(joined(bindingCaptures(c.source)), c.found) << c.what;
}

} // namespace
