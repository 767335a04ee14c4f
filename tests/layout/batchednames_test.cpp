// Each library and test program is compiled a batch of sources at a time,
// so two sources of one target that give one file-local thing one name
// (in an anonymous namespace, or static at namespace scope) build only
// while the batches keep them apart. No target holds two such: a type, a
// constant or a function of one signature is named once in its target.
#include "joinedlines.h"
#include "sourcetext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string squeezed(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        const bool space = std::isspace(static_cast<unsigned char>(c));
        if (space && (out.empty() || out.back() == ' '))
            continue;
        out += space ? ' ' : c;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

enum class Scope { Anonymous, Named, Other };

// The file-local things a source defines, each as "scope::kind name",
// functions with their parameters; an alias with the type it names (it
// may be declared again for the same type), anything else with nothing.
std::map<std::string, std::string> fileLocalNames(const std::string &source)
{
    static const std::regex type(R"((?:^|\s)(?:struct|class|union|enum(?: class| struct)?)\s+(\w+)(?:\s*:[^(){}]*)?$)");
    static const std::regex function(R"((?:^|[\s*&>])(~?\w+)\s*\(([^{}]*)\)\s*(?:const\s*)?(?:noexcept\s*)?(?:->[^{}]*)?$)");
    static const std::regex variable(R"((?:^|\s)(\w+)\s*(?:\[[^\]]*\])?\s*(?:=.*)?$)");
    static const std::regex alias(R"(^using\s+(\w+)\s*=)");
    static const std::set<std::string> notNames{ "if", "for", "while", "switch", "catch", "return", "sizeof" };

    const std::string code = codeOnly(source);
    std::vector<Scope> scopes;
    std::vector<std::string> named;
    std::map<std::string, std::string> found;
    std::size_t start = 0;
    // Only what stands straight in namespaces, one of them anonymous or the
    // thing static, is file-local.
    const auto fileLocal = [&](const std::string &head) {
        if (!std::all_of(scopes.begin(), scopes.end(), [](Scope s) { return s != Scope::Other; }))
            return false;
        const bool anonymous = std::find(scopes.begin(), scopes.end(), Scope::Anonymous) != scopes.end();
        return anonymous || head.rfind("static ", 0) == 0;
    };
    const auto where = [&] {
        std::string path;
        for (const std::string &n : named)
            path += n + "::";
        return path;
    };
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c != '{' && c != '}' && c != ';')
            continue;
        const std::string head = squeezed(code.substr(start, i - start));
        start = i + 1;
        if (c == '}') {
            if (!scopes.empty()) {
                if (scopes.back() == Scope::Named)
                    named.pop_back();
                scopes.pop_back();
            }
            continue;
        }
        std::smatch m;
        if (c == '{') {
            static const std::regex anonymousNamespace(R"((?:^|\s)namespace$)");
            static const std::regex namedNamespace(R"((?:^|\s)namespace\s+([\w:]+)$)");
            if (std::regex_search(head, anonymousNamespace)) {
                scopes.push_back(Scope::Anonymous);
                continue;
            }
            if (std::regex_search(head, m, namedNamespace)) {
                scopes.push_back(Scope::Named);
                named.push_back(m[1]);
                continue;
            }
        }
        if (fileLocal(head) && head.find("template") == std::string::npos) {
            // What stands before an initialiser names the thing.
            const std::string declared = squeezed(head.substr(0, head.find('=')));
            const bool hasCall = declared.find('(') != std::string::npos;
            if (c == '{' && !hasCall && std::regex_search(declared, m, type))
                found[where() + "type " + m[1].str()];
            else if (std::regex_search(head, m, alias))
                found[where() + "type " + m[1].str()] = m.suffix().str();
            else if (c == '{' && hasCall && std::regex_search(declared, m, function) && !notNames.count(m[1])
                && !std::all_of(m[1].first, m[1].second, [](char l) {
                       return std::isupper(static_cast<unsigned char>(l)) || l == '_';
                   }))
                found[where() + "function " + m[1].str() + '(' + squeezed(m[2]) + ')'];
            else if (!hasCall && declared.find(' ') != std::string::npos && head.rfind("using", 0) != 0
                && std::regex_search(declared, m, variable))
                found[where() + "name " + m[1].str()];
        }
        if (c == '{')
            scopes.push_back(Scope::Other);
    }
    return found;
}

// Every file-local thing two sources of one target define, as "target:
// thing: file, file", from the lists of each target's sources the build
// writes (the first line the folder relative paths start from).
std::vector<std::string> namedTwiceInATarget(const fs::path &lists, const fs::path &root)
{
    std::vector<std::string> twice;
    std::vector<fs::path> targets;
    for (const fs::directory_entry &entry : fs::directory_iterator(lists))
        targets.push_back(entry.path());
    std::sort(targets.begin(), targets.end());
    for (const fs::path &list : targets) {
        std::ifstream in(list);
        std::string folder;
        std::getline(in, folder);
        std::map<std::string, std::vector<std::pair<std::string, std::string>>> holders;
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || fs::path(line).extension() != ".cpp")
                continue;
            const fs::path file = fs::path(line).is_absolute() ? fs::path(line) : fs::path(folder) / line;
            const std::string shown = fs::relative(file, root).generic_string();
            if (shown.rfind("..", 0) == 0)
                continue; // made by the build (moc), not written by hand
            for (const auto &[name, aliased] : fileLocalNames(readAll(file)))
                holders[name].emplace_back(shown, aliased);
        }
        for (const auto &[name, files] : holders) {
            const std::string &firstAlias = files.front().second;
            const bool oneAlias = std::all_of(files.begin(), files.end(),
                [&firstAlias](const auto &f) { return !f.second.empty() && f.second == firstAlias; });
            if (files.size() < 2 || oneAlias)
                continue;
            std::string line = list.stem().string() + ": " + name + ':';
            for (const auto &[file, aliased] : files)
                line += ' ' + file;
            twice.push_back(line);
        }
    }
    return twice;
}

TEST(BatchedNames, NoTargetNamesOneFileLocalThingInTwoSources)
{
    const fs::path lists(VELTO_BATCHED_SOURCES_DIR);
    ASSERT_TRUE(fs::exists(lists / "velto_db.txt")) << "the build wrote no lists of the targets' sources";
    EXPECT_EQ(joined(namedTwiceInATarget(lists, fs::path(VELTO_SOURCE_DIR))), "");
}

TEST(BatchedNames, FindsWhatWouldClashInOneBatch)
{
    const fs::path root = fs::temp_directory_path() / ("velto-batched-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "lists");
    const auto write = [&](const std::string &file, const std::string &text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("lists/velto_x.txt", (root / "src").string() + "\na.cpp\nb.cpp\n");
    write("src/a.cpp",
        "#include \"a.h\"\nnamespace velto::x {\nnamespace {\n"
        "struct Line\n{\n    int n = 0;\n};\n"
        "int nextNumber(db::Database &db, const Key &key)\n{\n    return 1;\n}\n"
        "const QString step = QStringLiteral(\"{a}\");\n"
        "enum class Kind { A, B };\n"
        "using Figure = Other::Figure;\n"
        "void shown(int n) { auto f = [&] { return n; }; }\n"
        "// struct Commented {\n"
        "} // namespace\n"
        "void Public(int n) {}\n"
        "static int counter = 0;\n"
        "TEST_F(Suite, Name) {}\n"
        "} // namespace velto::x\n");
    write("src/b.cpp",
        "namespace velto::x {\nnamespace {\n"
        "struct Line : Base\n{\n};\n"
        "int nextNumber(db::Database &db,\n                const Key &key)\n{\n    return 2;\n}\n"
        "const QString step = \"b\";\n"
        "using Kind = Other::Kind;\n"
        "using Figure = Other::Figure;\n"
        "void shown(const QString &text) {}\n"
        "struct Commented {};\n"
        "}\n"
        "void Public(int n) {}\n"
        "static int counter;\n"
        "TEST_F(Suite, Other) {}\n"
        "}\n"
        // The same name in another named namespace is another name.
        "namespace velto::y {\nnamespace {\nstruct Line {};\n}\n}\n");
    EXPECT_EQ(joined(namedTwiceInATarget(root / "lists", root)),
        "velto_x: velto::x::function nextNumber(db::Database &db, const Key &key): src/a.cpp src/b.cpp\n"
        "velto_x: velto::x::name counter: src/a.cpp src/b.cpp\n"
        "velto_x: velto::x::name step: src/a.cpp src/b.cpp\n"
        "velto_x: velto::x::type Kind: src/a.cpp src/b.cpp\n"
        "velto_x: velto::x::type Line: src/a.cpp src/b.cpp\n");
    fs::remove_all(root);
}

} // namespace
