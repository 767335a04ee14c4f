#include "support/keycases.h"

#include "db/error.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

namespace velto::test {

void expectKeyCases(std::span<const KeyCase> cases)
{
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.what.toStdString());
        TempCompany company;
        for (const QString &sql : c.setup)
            ASSERT_NO_THROW(company.db().exec(sql)) << "setup refused: " << sql.toStdString();
        bool refused = false;
        try {
            company.db().exec(c.attempt);
        } catch (const db::DbError &) {
            refused = true;
        }
        EXPECT_EQ(refused, c.refused) << c.attempt.toStdString();
    }
}

} // namespace velto::test
