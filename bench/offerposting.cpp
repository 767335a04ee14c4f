// Posting a 30-line offer through its header: the number settled under the
// write lock, the header, the window's lines moved into the offer's, in one
// transaction, beside the raw statements that write the same rows from
// the same window's lines.

#include "company.h"
#include "measure.h"

#include "db/database.h"
#include "sales/posting/salesposting.h"

#include <QDate>

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

// Lines waiting to be posted are told apart by this code in Multiuser_sifra. The program's side
// uses 904 and the raw side 905, so neither moves or deletes the other's lines.
constexpr int windowCode = 904;
constexpr int offerLines = 30;

void PostAnOffer(benchmark::State &state)
{
    const bench::Size size = bench::sizeOf(state, 2);
    const int articles = size.articles;
    bench::BenchCompany files(size);
    // The second argument picks the engine: nonzero takes the company on the server, zero the one
    // in files. Both connections below open that same company, so the two sides write to the same
    // tables.
    const QString company = state.range(1) ? bench::serverCompany(size) : files.path();
    db::Database db(company);
    bench::Raw raw(company);

    // What stays the same from offer to offer is set once here; the number and the two references
    // made from it are filled in before each posting.
    sales::ProdajniDokument offer;
    offer.vrsta = core::SalesDocument::Ponuda;
    offer.skladiste = 1;
    offer.godina = 2026;
    offer.ira = 1;
    offer.datum = QDate(2026, 3, 10);
    offer.kupac = 1;
    offer.uvjetProdaje = 2;
    offer.multiuserRacun = windowCode;
    sales::PoljaZaglavlja header;
    header.isporukaNaziv = QStringLiteral("Kupac d.o.o.");
    header.isporukaAdresa = QStringLiteral("Ilica 1");
    header.isporukaMjesto = QStringLiteral("Zagreb");
    header.ziroRacun = QStringLiteral("HR1210010051863000160");
    header.datumIsporuke = QStringLiteral("10.03.2026");
    header.rokPlacanja = QStringLiteral("15");
    header.dospijece = QStringLiteral("25.03.2026");
    header.nacinPlacanja = QStringLiteral("virmanom");
    header.vecPlaceno = QStringLiteral("0");
    const sales::PostavkeKnjizenja settings { QStringLiteral("admin"), QStringLiteral("FIFO"), 0, false };

    // Raised before use, so the first offer is number 1. It starts again from zero each time the
    // benchmark function is entered.
    int broj = 0;
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            offer.upisaniBroj = QString::number(++broj);
            header.otpremnica = offer.upisaniBroj;
            header.pozivNaBroj = offer.upisaniBroj;
            // The window's lines, one an article.
            untimed([&] {
                for (int l = 1; l <= offerLines; ++l)
                    db.exec(QStringLiteral(
                                "INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                                "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, CIJENA_, VRIJEDNOST_, \"POREZ_%\", "
                                "POREZ_IZNOS, UKUPNO_, OPIS, RBR_STAVKE, Multiuser_sifra) VALUES (1, 1, 2026, ?, "
                                "'ART', ?, 0, 1, 3, 3, 25, 0.75, 3.75, '', ?, ?)"),
                        { broj, 1 + (l * 7919) % articles, l, windowCode });
            });
            // The lines are not passed along: offer.multiuserRacun carries the code they were
            // inserted under.
            benchmark::DoNotOptimize(sales::KnjiziProdajniDokument(db, offer, header, settings));
        },
        [&](bench::Untimed &untimed) {
            // Counting from 1000001 keeps these offers clear of the program's, which count up from
            // 1. Being static, it goes on counting when the function is entered again.
            static int rawBroj = 1000000;
            const QString number = QString::number(++rawBroj);
            const QString code = QString::number(windowCode + 1);
            // The window's lines, as the program's side has them.
            untimed([&] {
                // The same thirty articles and amounts as on the program's side, so that both post
                // equal work; only the number and the code differ.
                for (int l = 1; l <= offerLines; ++l)
                    raw.run(QStringLiteral(
                                "INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                                "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, CIJENA_, VRIJEDNOST_, \"POREZ_%\", "
                                "POREZ_IZNOS, UKUPNO_, OPIS, RBR_STAVKE, Multiuser_sifra) VALUES (1, 1, 2026, ?, "
                                "'ART', ?, 0, 1, 3, 3, 25, 0.75, 3.75, '', ?, ?)"),
                        { number, QString::number(1 + (l * 7919) % articles), QString::number(l), code });
            });
            // On SQLite this takes the write lock at once, before the number is looked up, so no
            // other writer can use that number between the check and the insert.
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            raw.run(QStringLiteral("SELECT 1 FROM PONUDE WHERE SKLADISTE = 1 AND IRA = 1 AND GODINA = 2026 "
                                   "AND \"BROJ RACUNA\" = ?"),
                { number });
            // The lots the lines hold, which the offer gives back: none.
            raw.run(QStringLiteral("SELECT N.SKLADISTE FROM STAVKE_RACUNA_PRIVREMENO S JOIN NABAVE N ON "
                                   "N.SKLADISTE = S.SKLADISTE AND N.GODINA = S.GODINA AND N.BROJ_PRIMKE = S.BROJ_PRIMKE "
                                   "AND N.SIFRA_ARTIKLA = S.SIFRA WHERE S.TIP_STAVKE = 'ART' AND S.Multiuser_sifra = ?"),
                { code });
            // The maximum is read but not carried further: the header below is written with RBR_TK
            // 0.
            raw.run(QStringLiteral("SELECT MAX(RBR) FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 "
                                   "AND GODINA = 2026"));
            // The number is bound three times, as the invoice number, the delivery note and the
            // payment reference, just as the program's side fills them.
            raw.run(QStringLiteral("INSERT INTO PONUDE (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, "
                                   "\"SIFRA PARTNERA\", \"UVJET PRODAJE\", \"ISPORUKA NAZIV\", \"ISPORUKA ADRESA\", "
                                   "\"ISPORUKA MJESTO\", \"DATUM ISPORUKE\", OTPREMNICA, \"ROK PLACANJA\", "
                                   "\"DOSPIJECE RACUNA\", \"NACIN PLACANJA\", \"POZIV NA BROJ\", ZIRO_RACUN, RBR_TK) "
                                   "VALUES (1, 1, 2026, ?, '2026-03-10', 1, 2, 'Kupac d.o.o.', 'Ilica 1', 'Zagreb', "
                                   "'2026-03-10', ?, 15, '2026-03-25', 'virmanom', ?, 'HR1210010051863000160', 0)"),
                { number, number, number });
            // The window's lines move into the offer's.
            raw.run(QStringLiteral("INSERT INTO STAVKE_PONUDA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                                   "SIFRA, BROJ_PRIMKE, KOLICINA, CIJENA_, VRIJEDNOST_, \"POREZ_%\", POREZ_IZNOS, "
                                   "UKUPNO_, OPIS, RBR_STAVKE) SELECT SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                                   "SIFRA, BROJ_PRIMKE, KOLICINA, CIJENA_, VRIJEDNOST_, \"POREZ_%\", POREZ_IZNOS, "
                                   "UKUPNO_, OPIS, RBR_STAVKE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ? "
                                   "ORDER BY RBR_STAVKE"),
                { code });
            // Must follow the copy and come before the next offer: lines left under this code
            // would be moved again, and the second offer would get 60 lines instead of 30.
            raw.run(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"), { code });
            // The offer is kept, so the tables grow by one header and thirty lines with each
            // posting.
            raw.run(QStringLiteral("COMMIT"));
        });
}

} // namespace

// The iteration count is fixed because every posting leaves its rows behind, and a free count
// would let the tables grow by a different amount from run to run. Real time also counts the
// waiting for a server, which the process's own CPU time would miss.
BENCHMARK(PostAnOffer)->Apply(bench::sizesEnginesAndYears)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();
