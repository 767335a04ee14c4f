#pragma once

#include <QString>

// Croatian names as the duplicate checks and the lists must treat them.
namespace velto::test {

// A name already stored and one typed after it: the same name when they
// differ only in letter case, Croatian letters included.
struct NamePair
{
    const char *stored;
    const char *typed;
    bool same;

    QString storedText() const { return QString::fromUtf8(stored); }
    QString typedText() const { return QString::fromUtf8(typed); }
};

inline constexpr NamePair croatianNamePairs[] = {
    { "Šećer", "ŠEĆER", true },
    { "Šećer", "šećer", true },
    { "Čakovec d.o.o.", "čakovec d.o.o.", true },
    { "Čišćenje", "ČIŠĆENJE", true },
    { "čš-1", "ČŠ-1", true },
    { "Đuro", "đuro", true },
    { "DŽEM", "Džem", true },
    { "LJUSKA", "ljuska", true },
    { "SOL", "Sol", true },
    // Letters that only look alike are other letters.
    { "Čaj", "Ćaj", false },
    { "Sol", "Šol", false },
    { "Zec", "Žec", false },
    { "Dak", "Đak", false },
    { "Dzem", "Džem", false },
    // The sort key's own marker is an ordinary sign in a name.
    { "d~1", "dž", false },
    { "L~1", "Lj", false },
};

// Names in Croatian alphabetical order, letter case not counting (ties of
// case alone are left out).
inline constexpr const char *croatianOrder[] = {
    "abeceda",
    "Cesta",
    "cvijet",
    "Čačak",
    "čaša",
    "Ćevap",
    "ćuk",
    "Dinja",
    "dvorište",
    "Džem",
    "džep",
    "Đakovo",
    "đon",
    "kuca",
    "kuča",
    "Kuća",
    "Labin",
    "lutka",
    "Ljeto",
    "ljubav",
    "malo",
    "malj",
    "Nada",
    "nož",
    "Njemačka",
    "njuh",
    "Osijek",
    "Sol",
    "svijeća",
    "Šećer",
    "škola",
    "Tisno",
    "Zagreb",
    "zvono",
    "Žaba",
    "žlica",
};

} // namespace velto::test
