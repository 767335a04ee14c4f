#pragma once

#include "app/companydatabase.h"
#include "state/programfolder.h"
#include "state/programstate.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

namespace velto::test {

// A case of the company file itself (its pages, locks, copies and
// folder), skipped on a server run, with a fresh program state. The
// empty company beside the program names every table a company needs.
class CompanyFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VELTO_FILE_COMPANY_ONLY();
        state() = ProgramState();
        setProgramFolder(programDir());
    }
    void TearDown() override
    {
        app::zatvoriBazu();
        setProgramFolder(QString());
        state() = ProgramState();
    }
};

} // namespace velto::test
