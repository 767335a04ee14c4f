#pragma once

namespace velto::db {
class Database;
}

namespace velto::stock {
struct SaleFromStock;
struct AutomaticDocuments;
}

// The lines of a posted invoice or delivery note, moved from the window's
// temporary lines under the posted number. Lines of one article that came
// by the automatic transfer go as one line on the lot that received them.
namespace velto::sales {

// Into STAVKE_RACUNA with the lines' employees and extra data, under the
// book `ira`; with `skida` the article lines leave their lots. Fails as
// "Greška kod knjiženja stavki računa".
void KnjiziStavkeRacuna(db::Database &db, const stock::SaleFromStock &p, int ira, int broj, bool skida,
    const stock::AutomaticDocuments &automatski);

// Into STAVKE_OTPREMNICA, the article lines always leaving their lots; a
// delivery note keeps no employees or extra data. Fails as
// "Greška kod knjiženja stavki otpremnice".
void KnjiziStavkeOtpremnice(
    db::Database &db, const stock::SaleFromStock &p, int broj, const stock::AutomaticDocuments &automatski);

} // namespace velto::sales
