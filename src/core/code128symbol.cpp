/*
 * Converts between Code 128 symbol values and font characters: values below 95 by arithmetic, the
 * others by their position in one table that serves both directions.
 */
#include "core/code128symbol.h"

#include <string_view>

namespace velto::core {

namespace {

constexpr int firstHighValue = 95;

// Windows-1250 codes 195 to 206, for values 95 to 106.
constexpr std::u16string_view highCharacters
    = u"\u0102\u00C4\u0139\u0106\u00C7\u010C\u00C9\u0118\u00CB\u011A\u00CD\u00CE";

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
    // Position 0, U+0102, gives 95 and position 11 gives 106; a code such as 127 is in neither
    // range and gives -1.
    const std::size_t high = highCharacters.find(code);
    return high == std::u16string_view::npos ? -1 : firstHighValue + int(high);
}

} // namespace velto::core
