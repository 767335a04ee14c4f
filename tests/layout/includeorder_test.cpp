// The areas of src/ stand in the order of the README's table, from the
// database up, and an area includes only areas beneath it. A new area is
// added to the table, in its place, before its first include is accepted.
// No two areas hold sources of one name.
#include "joinedlines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The areas in the order of the README's layout table: the rows whose
// folder is under src/, bottom first.
std::vector<std::string> areaOrder(const fs::path &readme)
{
    std::ifstream in(readme);
    const std::regex row(R"(^\| `src/([a-z0-9_/]+)/` \|)");
    std::vector<std::string> areas;
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, row))
            areas.push_back(m[1]);
    return areas;
}

// The area a folder under src/ belongs to: the longest area that is the
// folder or holds it.
std::optional<std::size_t> areaOf(const std::vector<std::string> &areas, const std::string &folder)
{
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const std::string &a = areas[i];
        const bool holds = folder == a || folder.rfind(a + '/', 0) == 0;
        if (holds && (!found || a.size() > areas[*found].size()))
            found = i;
    }
    return found;
}

// The folder under src/ an include names, however it is spelt: quoted
// from src/ or relative to the including file's folder, or in angle
// brackets when its first folder is an area's; none for a system header
// or a file of the including folder itself.
std::optional<std::string> includedFolder(const std::vector<std::string> &areas, const std::string &folder,
    const std::string &line)
{
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::smatch m;
    if (!std::regex_search(line, m, include))
        return std::nullopt;
    const bool quoted = m[1] == "\"";
    fs::path named(m[2].str());
    const std::string first = named.begin()->string();
    if (first == "." || first == "..")
        named = (fs::path(folder) / named).lexically_normal();
    const std::string parent = named.parent_path().generic_string();
    if (parent.empty())
        return std::nullopt;
    if (!quoted && first != "." && first != ".." && !areaOf(areas, parent))
        return std::nullopt;
    return parent;
}

// Every include of a source under `src` that runs to an area above the
// including file's, or that names a folder or sits in a folder of no area,
// as "file: line".
std::vector<std::string> wrongIncludes(const fs::path &root)
{
    const std::vector<std::string> areas = areaOrder(root / "README.md");
    const fs::path src = root / "src";
    std::vector<std::string> wrong;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        const std::string file = fs::relative(entry.path(), src).generic_string();
        const std::string folder = fs::path(file).parent_path().generic_string();
        const std::optional<std::size_t> own = areaOf(areas, folder);
        if (!own) {
            wrong.push_back(file + ": in no area of the README");
            continue;
        }
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            const std::optional<std::string> named = includedFolder(areas, folder, line);
            if (!named)
                continue;
            const std::optional<std::size_t> included = areaOf(areas, *named);
            if (!included || *included > *own)
                wrong.push_back(file + ": " + line);
        }
    }
    std::sort(wrong.begin(), wrong.end());
    return wrong;
}

// Every name of a source that two or more areas hold, as "name: area,
// area", but each program's main.cpp.
std::vector<std::string> namesInTwoAreas(const fs::path &root)
{
    const std::vector<std::string> areas = areaOrder(root / "README.md");
    const fs::path src = root / "src";
    std::map<std::string, std::set<std::string>> holders;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        const std::string folder = fs::relative(entry.path().parent_path(), src).generic_string();
        const std::optional<std::size_t> area = areaOf(areas, folder);
        holders[entry.path().filename().string()].insert(area ? areas[*area] : folder);
    }
    std::vector<std::string> doubled;
    for (const auto &[name, held] : holders) {
        if (held.size() < 2 || name == "main.cpp")
            continue;
        std::string line = name + ":";
        for (const std::string &area : held)
            line += ' ' + area;
        doubled.push_back(line);
    }
    return doubled;
}

TEST(IncludeOrder, EveryAreaIncludesOnlyAreasBeneathIt)
{
    const fs::path root(VELTO_SOURCE_DIR);
    ASSERT_GT(areaOrder(root / "README.md").size(), 10u) << "the README's layout table was not found";
    EXPECT_EQ(joined(wrongIncludes(root)), "");
}

TEST(SourceNames, NoTwoAreasHoldASourceOfOneName)
{
    EXPECT_EQ(joined(namesInTwoAreas(fs::path(VELTO_SOURCE_DIR))), "");
}

// A small tree of three areas, its README and a few includes.
class IncludeOrderFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("velto-includes-" + std::to_string(::getpid()));
        fs::remove_all(root);
        write("README.md",
            "| Folder | What it holds |\n|---|---|\n| `src/db/` | x |\n| `src/stock/engine/` | x |\n"
            "| `src/stock/transfers/` | x |\n| `src/sales/` | x |\n| `src/sales/invoices/` | x |\n"
            "| `tests/` | x |\n");
        write("src/db/database.h", "#pragma once\n");
        write("src/stock/engine/lots.cpp", "#include \"db/database.h\"\n#include <QString>\n");
        write("src/stock/transfers/window.cpp", "#include \"stock/engine/lots.h\"\n");
        // A sub-folder without a row of its own belongs to the area that
        // holds it; a family with a row stands above that area.
        write("src/sales/lines/articleline.h", "#pragma once\n");
        write("src/sales/invoices/list.cpp", "#include \"sales/lines/articleline.h\"\n");
        // Downward or beside, however spelt, and system headers.
        write("src/stock/transfers/moves.cpp",
            "#include\"db/database.h\"\n#include <stock/engine/lots.h>\n#include \"../engine/lots.h\"\n"
            "#include \"window.h\"\n#include <gtest/gtest.h>\n#include <QtCore/QString>\n#include <sys/types.h>\n");
    }
    void TearDown() override { fs::remove_all(root); }

    void write(const std::string &file, const std::string &text)
    {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }

    fs::path root;
};

TEST_F(IncludeOrderFixture, FindsWhatRunsUpwardOrOutsideTheTable)
{
    EXPECT_EQ(joined(wrongIncludes(root)), "");

    const struct
    {
        const char *file;
        const char *text;
        const char *reported;
    } cases[] = {
        { "src/db/rows.cpp", "#include \"stock/engine/lots.h\"\n", "db/rows.cpp: #include \"stock/engine/lots.h\"\n" },
        { "src/stock/engine/moves.cpp", "  #  include \"stock/transfers/window.h\"\n",
            "stock/engine/moves.cpp:   #  include \"stock/transfers/window.h\"\n" },
        { "src/stock/engine/prices.cpp", "#include \"pos/till.h\"\n", "stock/engine/prices.cpp: #include \"pos/till.h\"\n" },
        { "src/pos/till.cpp", "#include \"db/database.h\"\n", "pos/till.cpp: in no area of the README\n" },
        { "src/sales/lines/price.cpp", "#include \"sales/invoices/list.h\"\n",
            "sales/lines/price.cpp: #include \"sales/invoices/list.h\"\n" },
        // Spelt without a space, in angle brackets, or from the including
        // folder: still upward.
        { "src/db/nospace.cpp", "#include\"stock/engine/lots.h\"\n", "db/nospace.cpp: #include\"stock/engine/lots.h\"\n" },
        { "src/db/angled.cpp", "#include <stock/engine/lots.h>\n", "db/angled.cpp: #include <stock/engine/lots.h>\n" },
        { "src/stock/engine/relative.cpp", "#include \"../transfers/window.h\"\n",
            "stock/engine/relative.cpp: #include \"../transfers/window.h\"\n" },
        { "src/stock/engine/outside.cpp", "#include \"../../../x.h\"\n",
            "stock/engine/outside.cpp: #include \"../../../x.h\"\n" },
    };
    for (const auto &c : cases) {
        write(c.file, c.text);
        EXPECT_EQ(joined(wrongIncludes(root)), c.reported) << c.file;
        fs::remove(root / c.file);
    }
}

TEST_F(IncludeOrderFixture, FindsANameThatTwoAreasHold)
{
    EXPECT_EQ(joined(namesInTwoAreas(root)), "");

    // A name is told with every area that holds it; every program keeps
    // its main.cpp.
    write("src/sales/invoices/articleline.h", "#pragma once\n");
    write("src/stock/engine/lines/articleline.h", "#pragma once\n");
    write("src/db/main.cpp", "int main() {}\n");
    write("src/sales/main.cpp", "int main() {}\n");
    write("src/stock/transfers/list.cpp", "\n");
    EXPECT_EQ(joined(namesInTwoAreas(root)),
        "articleline.h: sales sales/invoices stock/engine\n"
        "list.cpp: sales/invoices stock/transfers\n");
}

} // namespace
