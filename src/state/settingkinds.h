#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace velto {

// One setting of a Konfiguracija table: its key, the kind of value it
// holds and which values the program can use. Each reader reads its keys
// through these descriptions, and the configuration edits and checks a
// typed value by the same one.
struct Setting
{
    enum class Kind {
        YesNo, // values: the text that is on, then the one that is off
        WholeNumber, // from minimum to maximum, kept in plain digits
        OneOf, // values: every value the program knows
        SerialPort, // COM1 to COM9 or a serial device; empty leaves the port as it was
        Text, // any text that check lets pass; values and offered: what is offered
    };

    QString key = {};
    Kind kind = Kind::Text;
    QStringList values = {};
    int minimum = 0;
    int maximum = 0;
    // A text's rule: throws velto::Error saying why the text cannot be used.
    void (*check)(const QString &value) = nullptr;
    // Texts offered besides the values, looked up when asked (the machine's
    // printers and ports).
    QStringList (*offered)() = nullptr;

    // The key as the Konfiguracija table writes it, in UTF-8.
    static Setting yesNo(const char *key, const QString &on, const QString &off);
    static Setting wholeNumber(const char *key, int minimum, int maximum);
    static Setting text(const char *key);
};

// The values the setting's editor offers to choose from, in order: those
// of a yes/no or a list, a serial port's COM names and the machine's
// devices, a text's values and what it offers.
QStringList offeredValues(const Setting &setting);

// Throws velto::Error naming the setting when the program cannot use the
// value: a yes/no other than its two texts, a whole number out of its
// bounds (typed in the Croatian format, 1.000), a value off its list, a
// port that is none, a text its rule refuses.
void checkValue(const Setting &setting, const QString &value);

// The setting of this key in the table; none for a key no reader reads.
const Setting *findSetting(const QList<const Setting *> &table, const QString &key);

} // namespace velto
