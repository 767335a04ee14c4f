#!/usr/bin/env bash
# The bench's server: the tests' private server (scripts/testserver.sh),
# but vacuumed and analysed by autovacuum as a live server is, so that the
# bench meets the plans a shop's server chooses once its tables are
# vacuumed, not those of tables never vacuumed.
#
#   source scripts/benchserver.sh  starts it and exports VELTO_TEST_SERVER
#                                  and VELTO_TEST_PASSWORD; stop_test_server
#                                  stops it and removes its folder.

test_server_extra_settings=(autovacuum=on)
# shellcheck source=scripts/testserver.sh
source "$(dirname "${BASH_SOURCE[0]}")/testserver.sh"
