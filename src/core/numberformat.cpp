#include "core/numberformat.h"

#include "core/money.h"
#include "db/columnlimits.h"
#include "db/error.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace velto::core {

namespace {

const QChar groupSeparator = u'.';
const QChar decimalSeparator = u',';

bool isDigitPlaceholder(QChar c)
{
    return c == u'0' || c == u'#';
}

// A typed number: a sign, the whole part either plain or grouped in threes
// by dots (the first group without a leading zero), and decimals after a
// comma; a comma needs a digit before or after it.
const QRegularExpression &numberShape()
{
    static const QRegularExpression shape(
        QStringLiteral("^[-+]?(?:(?:[0-9]+|[1-9][0-9]{0,2}(?:\\.[0-9]{3})+)(?:,[0-9]*)?|,[0-9]+)$"));
    return shape;
}

// The plain text of a number: up to 15 significant digits, never an
// exponent, no grouping.
QString plainNumber(double value)
{
    const double shown = QString::number(value, 'g', 15).toDouble();
    return QLocale::c().toString(shown, 'f', QLocale::FloatingPointShortest).replace(u'.', decimalSeparator);
}

} // namespace

namespace {

// A format's pattern taken apart: the text before and after its digits,
// whether it groups thousands, and its least integer and its least and
// most decimal digits; or, without digit placeholders, the text it shows.
struct NumberPattern
{
    bool placeholders = false;
    QString prefix;
    QString suffix;
    bool grouping = false;
    int minIntegers = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
};

NumberPattern parsePattern(const QString &format)
{
    // A format may give a second section for negative numbers; only the
    // first is used, with a minus sign in front.
    const QString pattern = format.section(u';', 0, 0);
    NumberPattern parsed;
    const qsizetype first = std::distance(pattern.begin(),
        std::find_if(pattern.begin(), pattern.end(), [](QChar c) { return isDigitPlaceholder(c) || c == u'.'; }));
    if (first == pattern.size()) {
        parsed.prefix = pattern;
        return parsed;
    }
    parsed.placeholders = true;
    qsizetype last = pattern.size() - 1;
    while (last > first && !isDigitPlaceholder(pattern[last]) && pattern[last] != u'.' && pattern[last] != u',')
        --last;
    parsed.prefix = pattern.left(first);
    parsed.suffix = pattern.mid(last + 1);
    const QString body = pattern.mid(first, last - first + 1);

    const qsizetype point = body.indexOf(u'.');
    const QString integerPart = point < 0 ? body : body.left(point);
    const QString decimalPart = point < 0 ? QString() : body.mid(point + 1);
    parsed.grouping = integerPart.contains(u',');
    parsed.minIntegers = int(integerPart.count(u'0'));
    parsed.minDecimals = int(decimalPart.count(u'0'));
    parsed.maxDecimals = parsed.minDecimals + int(decimalPart.count(u'#'));
    return parsed;
}

// The formats of a thread taken apart once each: a long report formats
// every cell of a column by one format.
const NumberPattern &patternOf(const QString &format)
{
    // A column asks for its format row after row: the last one is kept at
    // hand, before the formats are looked up by their text.
    thread_local QString lastFormat;
    thread_local NumberPattern lastPattern;
    thread_local bool lastKnown = false;
    if (lastKnown && format == lastFormat)
        return lastPattern;
    thread_local QHash<QString, NumberPattern> parsed;
    auto it = parsed.constFind(format);
    if (it == parsed.cend()) {
        if (parsed.size() > 256)
            parsed.clear();
        it = parsed.insert(format, parsePattern(format));
    }
    lastFormat = format;
    lastPattern = *it;
    lastKnown = true;
    return lastPattern;
}

} // namespace

namespace {

// The number written out from its plain digits (as printf's "%.*f" writes
// the rounded value, without a sign): the pattern's grouping, its least
// integer digits, its decimals down to the least it shows.
QString writeNumber(const NumberPattern &p, bool negative, std::string_view integers, std::string_view decimals)
{
    while (qsizetype(decimals.size()) > p.minDecimals && decimals.back() == '0')
        decimals.remove_suffix(1);
    if (integers == "0" && p.minIntegers == 0)
        integers = {};

    const qsizetype n = std::max(qsizetype(integers.size()), qsizetype(p.minIntegers));
    const qsizetype groups = p.grouping && n > 0 ? (n - 1) / 3 : 0;
    const qsizetype length = (negative ? 1 : 0) + p.prefix.size() + n + groups
        + (decimals.empty() ? 0 : 1 + qsizetype(decimals.size())) + p.suffix.size();
    QString text(length, Qt::Uninitialized);
    QChar *out = text.data();
    if (negative)
        *out++ = u'-';
    out = std::copy(p.prefix.cbegin(), p.prefix.cend(), out);
    const qsizetype zeros = n - qsizetype(integers.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (p.grouping && i > 0 && (n - i) % 3 == 0)
            *out++ = groupSeparator;
        *out++ = i < zeros ? u'0' : QChar(char16_t(integers[std::size_t(i - zeros)]));
    }
    if (!decimals.empty()) {
        *out++ = decimalSeparator;
        for (const char c : decimals)
            *out++ = QChar(char16_t(c));
    }
    std::copy(p.suffix.cbegin(), p.suffix.cend(), out);
    return text;
}

} // namespace

QString formatNumber(double value, const QString &format)
{
    return formatShownNumber(value, format).text;
}

ShownNumber formatShownNumber(double value, const QString &format)
{
    const NumberPattern &p = patternOf(format);
    if (!p.placeholders)
        return {p.prefix.isEmpty() ? plainNumber(value) : p.prefix, value};

    // Most figures round to at most 15 digits: their digits are the rounded
    // units themselves, written without going through a double again.
    if (const std::optional<RoundedUnits> rounded = roundedUnits(value, p.maxDecimals)) {
        char buffer[24];
        char *end = std::to_chars(buffer, buffer + sizeof buffer, rounded->units).ptr;
        const qsizetype written = end - buffer;
        if (written <= p.maxDecimals) {
            // Below one: a leading zero and the decimals padded in front.
            const qsizetype pad = p.maxDecimals + 1 - written;
            std::move_backward(buffer, end, end + pad);
            std::fill(buffer, buffer + pad, '0');
            end += pad;
        }
        const std::string_view digits(buffer, std::size_t(end - buffer));
        const std::size_t point = digits.size() - std::size_t(p.maxDecimals);
        // The units and the power of ten are both held exactly, so that
        // their quotient is the double nearest the rounded decimal, which
        // roundTo gives.
        static constexpr double powersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const double magnitude = double(rounded->units) / powersOfTen[p.maxDecimals];
        return {writeNumber(p, rounded->negative, digits.substr(0, point), digits.substr(point)),
                rounded->units == 0 ? 0.0 : rounded->negative ? -magnitude : magnitude};
    }

    const double rounded = roundTo(value, p.maxDecimals);
    // The plain digits, as printf's "%.*f" writes them (exactly rounded).
    char buffer[512];
    const std::to_chars_result written
        = std::to_chars(buffer, buffer + sizeof buffer, std::abs(rounded), std::chars_format::fixed, p.maxDecimals);
    QByteArray longer;
    if (written.ec != std::errc())
        longer = QByteArray::number(std::abs(rounded), 'f', p.maxDecimals);
    const std::string_view digits = written.ec == std::errc()
        ? std::string_view(buffer, std::size_t(written.ptr - buffer))
        : std::string_view(longer.constData(), std::size_t(longer.size()));
    const std::size_t point = digits.find('.');
    const std::string_view integers = digits.substr(0, point);
    const std::string_view decimals = p.maxDecimals > 0 && point != std::string_view::npos
        ? digits.substr(point + 1)
        : std::string_view();
    return {writeNumber(p, rounded < 0, integers, decimals), rounded};
}

QString currencyFormat()
{
    return QStringLiteral("#,##0.00");
}

QString quantityFormat()
{
    return QStringLiteral("#,##0.00#");
}

QString formatCurrency(double value)
{
    return formatNumber(value, currencyFormat());
}

QString formatPercent(double value)
{
    return formatNumber(value * 100, QStringLiteral("0.00")) + u'%';
}

namespace {

// A number of the typed shape, of any finite size.
std::optional<double> parseNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (!numberShape().match(t).hasMatch())
        return std::nullopt;
    QString plain = t;
    plain.remove(groupSeparator).replace(decimalSeparator, u'.');
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

bool withinTypedRange(double value)
{
    return std::abs(value) <= maxTypedNumber;
}

QString typedRange()
{
    return QStringLiteral("od %1 do %2").arg(formatNumber(-maxTypedNumber, QStringLiteral("#,##0")),
                                             formatNumber(maxTypedNumber, QStringLiteral("#,##0")));
}

} // namespace

std::optional<double> readNumber(const QString &text)
{
    const std::optional<double> value = parseNumber(text);
    if (!value || !withinTypedRange(*value))
        return std::nullopt;
    // Adding zero turns -0 into 0.
    return *value + 0.0;
}

std::optional<int> readWholeNumber(const QString &text)
{
    const std::optional<double> number = parseNumber(text);
    if (!number || *number != std::trunc(*number) || *number < std::numeric_limits<int>::min()
        || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*number);
}

std::optional<int> readRoundedNumber(const QString &text)
{
    const std::optional<double> number = parseNumber(text);
    if (!number)
        return std::nullopt;
    const double whole = std::nearbyint(*number); // the default rounding: a half to the even neighbour
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(whole);
}

bool isNumberBeyondRange(const QString &text)
{
    return !readNumber(text) && parseNumber(text);
}

void checkTypedNumber(double value, const QString &field)
{
    if (!std::isfinite(value) || !withinTypedRange(value))
        throw Error(QStringLiteral("Broj u polju \"%1\" nije u dopuštenom rasponu %2.").arg(field, typedRange()));
}

double requireNumber(const QString &text)
{
    if (const std::optional<double> value = readNumber(text))
        return *value;
    if (isNumberBeyondRange(text))
        throw Error(QStringLiteral("Broj \"%1\" je izvan dopuštenog raspona %2.").arg(text.trimmed(), typedRange()));
    // Digits with dots where none can group thousands are most likely a
    // decimal point typed out of habit; say how numbers are written.
    static const QRegularExpression dotted(QStringLiteral("^[-+]?[0-9.,]*[0-9][0-9.,]*$"));
    const QString t = text.trimmed();
    if (t.contains(groupSeparator) && dotted.match(t).hasMatch())
        throw Error(QStringLiteral("Broj \"%1\" nije ispravno upisan: točka odvaja tisuće, a decimale se odvajaju "
                                   "zarezom (1.234,56).")
                        .arg(text));
    throw Error(QStringLiteral("Upisana vrijednost \"%1\" nije broj.").arg(text));
}

bool isNumberBeingTyped(const QString &text)
{
    const QString t = text.trimmed();
    return t.isEmpty() || numberShape().match(t, 0, QRegularExpression::PartialPreferCompleteMatch).hasPartialMatch()
        || numberShape().match(t).hasMatch();
}

QString formatDate(const QDate &date)
{
    if (!date.isValid())
        return QString();
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    // A long report writes a date on every row: the usual years' digits are
    // put down directly, the rest as the calendar writes them.
    if (year < 1000 || year > 9999)
        return date.toString(u"dd.MM.yyyy");
    const char16_t text[] = {char16_t(u'0' + day / 10), char16_t(u'0' + day % 10), u'.',
                             char16_t(u'0' + month / 10), char16_t(u'0' + month % 10), u'.',
                             char16_t(u'0' + year / 1000), char16_t(u'0' + year / 100 % 10),
                             char16_t(u'0' + year / 10 % 10), char16_t(u'0' + year % 10)};
    return QString(reinterpret_cast<const QChar *>(text), 10);
}

QDate parseDate(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{2}|\\d{4})\\.?\\s*$"));
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch())
        return {};
    int year = m.captured(3).toInt();
    if (m.captured(3).size() == 2)
        year += year < 50 ? 2000 : 1900;
    if (!db::isCompanyYear(year))
        return {};
    return QDate(year, m.captured(2).toInt(), m.captured(1).toInt());
}

double asFormatted(double value, const QString &format)
{
    return readNumber(formatNumber(value, format)).value_or(value);
}

std::optional<int> shownDecimals(const QString &format)
{
    const NumberPattern &p = patternOf(format);
    return p.placeholders ? std::optional(p.maxDecimals) : std::nullopt;
}

} // namespace velto::core
