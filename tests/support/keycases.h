#pragma once

#include <QString>
#include <QStringList>

#include <span>

namespace velto::test {

// One thing a key of the design refuses or accepts: rows written first,
// then the statement the key decides on.
struct KeyCase
{
    QString what;
    QStringList setup;
    QString attempt;
    bool refused;
};

// Runs every case on a fresh company made from the template.
void expectKeyCases(std::span<const KeyCase> cases);

} // namespace velto::test
