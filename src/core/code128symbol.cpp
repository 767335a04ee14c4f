#include "core/code128symbol.h"

#include <array>

namespace velto::core {

namespace {

constexpr int firstHighValue = 95;

// Windows-1250 codes 195 to 206, for values 95 to 106.
constexpr std::array<char16_t, 12> highCharacters = {
    u'\u0102', u'\u00C4', u'\u0139', u'\u0106', u'\u00C7', u'\u010C',
    u'\u00C9', u'\u0118', u'\u00CB', u'\u011A', u'\u00CD', u'\u00CE',
};

} // namespace

QChar code128Character(int value)
{
    Q_ASSERT(value >= 0 && value < firstHighValue + int(highCharacters.size()));
    if (value < firstHighValue)
        return QChar(char16_t(value + 32));
    return QChar(highCharacters[value - firstHighValue]);
}

int code128Value(QChar character)
{
    const char16_t code = character.unicode();
    if (code >= 32 && code <= 126)
        return code - 32;
    for (std::size_t i = 0; i < highCharacters.size(); ++i)
        if (highCharacters[i] == code)
            return firstHighValue + int(i);
    return -1;
}

} // namespace velto::core
