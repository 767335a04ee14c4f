#pragma once

namespace velto::bench {

// Registers a benchmark for every row of the report catalogue and every
// chart, read from the catalogue built into the program.
void registerCatalogue();

} // namespace velto::bench
