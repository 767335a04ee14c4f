#pragma once

#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

namespace velto::purchasing {

// One line of returnable packaging ("AMB") in `table`, the temporary or the
// posted lines: without discount, costs or margin, every price the given
// one and every value price times quantity. A temporary line carries its
// multiuser code.
void writePackagingLine(db::Database &db, const QString &table, int skladiste, int godina, int brojPrimke,
                        int sifraAmbalaze, double kolicina, double cijena, int rbrStavke,
                        std::optional<int> multiuser);

// UpisiAmbalazuPrimke: the returnable packaging that comes with the article
// joins the temporary items of the multiuser code. For every packaging tied
// to the article (ARTIKLI_AMBALAZA) the code's packaging line of that kind
// ("AMB", note number 0) grows by the tie's count times the quantity, its
// prices all its invoice price and its values that price times the sum; a
// kind without a line gets one at the packaging's price, without discount,
// costs or margin, numbered after the code's last line (each kind its own
// number: the note's packaging grid deletes a line by its number). Fails
// as a core::PostingError of "Greška kod upisa ambalaže." inside the
// caller's transaction.
void UpisiAmbalazuPrimke(db::Database &db, int skladiste, int godina, int multiuser, int sifraArtikla,
                         double kolicina);

} // namespace velto::purchasing
