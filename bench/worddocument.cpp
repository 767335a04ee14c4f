// Making a Word document on the large company: the partner and the type
// found, the template read and filled, the number taken under the write
// lock, the OpenDocument file written and its row added, beside the raw
// statements and the same file work.

#include "company.h"
#include "measure.h"

#include "admin/worddocuments.h"

#include "db/database.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

const char *const templateText
    = "<h1>TipDokumenta br. BrojDokumenta</h1><p>FirmaNaziv, FirmaAdresa, FirmaMjesto, MB FirmaMB, tel. "
      "FirmaTelefon</p><p>Za: PartnerNaziv, PartnerAdresa, PartnerMjesto, MB PartnerMB</p><p>Datum: DatumDokumenta</p>"
      "<p>Poštovani, FirmaNaziv (FirmaAdresa) šalje ponudu.</p>";

void MakeAWordDocument(benchmark::State &state)
{
    const bench::Size size = bench::sizeOf(state, 2);
    bench::BenchCompany files(size);
    const QString company = state.range(1) ? bench::serverCompany(size) : files.path();
    db::Database db(company);
    bench::Raw raw(company);
    QTemporaryDir data;
    {
        QTextDocument document;
        document.setHtml(QString::fromUtf8(templateText));
        admin::saveWordTemplate(QDir(data.path()).filePath(QStringLiteral("ponuda.html")), document.toHtml());
    }
    db.exec(QStringLiteral("DELETE FROM WORD_TIPOVI_DOKUMENATA WHERE SIFRA = 1"));
    db.exec(QStringLiteral("INSERT INTO WORD_TIPOVI_DOKUMENATA (SIFRA, NAZIV, TEMPLATE_FILE) "
                           "VALUES (1, 'Ponuda', 'ponuda.html')"));
    const QString rawFolder = QDir(data.path()).filePath(QStringLiteral("raw"));
    QDir().mkpath(rawFolder);

    bench::compare(
        state,
        [&](bench::Untimed &) {
            admin::NoviWordDokument(db, data.path(), { 1, 2026, 1, 1, QDate(2026, 3, 10) });
        },
        [&] {
            static int rawBroj = 1000000;
            const QString number = QString::number(++rawBroj);
            raw.run(QStringLiteral("SELECT 1 FROM PARTNERI WHERE SIFRA = 1"));
            raw.run(QStringLiteral("SELECT SIFRA, NAZIV, TEMPLATE_FILE FROM WORD_TIPOVI_DOKUMENATA WHERE SIFRA = 1"));
            QFile source(QDir(data.path()).filePath(QStringLiteral("ponuda.html")));
            source.open(QIODevice::ReadOnly);
            QTextDocument document;
            document.setHtml(QString::fromUtf8(source.readAll()));
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            raw.run(QStringLiteral("SELECT MAX(BROJ) FROM WordDokumenti WHERE SKLADISTE = 1 AND GODINA = 2026 "
                                   "AND TIP_DOKUMENTA = 1"));
            raw.run(QStringLiteral("SELECT NAZIV, ADRESA, MJESTO, \"MB/JMBG\" FROM PARTNERI WHERE SIFRA = 1"));
            raw.run(QStringLiteral("SELECT NAZIV, ADRESA, MJESTO, \"MB/JMBG\", TELEFON FROM PODACI_FIRME"));
            for (const char *placeholder : { "FirmaNaziv", "FirmaAdresa", "FirmaNaziv", "FirmaAdresa", "FirmaMjesto",
                     "FirmaMB", "FirmaTelefon", "PartnerNaziv", "PartnerAdresa", "PartnerMjesto", "PartnerMB",
                     "TipDokumenta", "BrojDokumenta", "DatumDokumenta" }) {
                QTextCursor found = document.find(QLatin1String(placeholder), 0);
                if (!found.isNull())
                    found.insertText(QStringLiteral("vrijednost"));
            }
            const QString path = QDir(rawFolder).filePath(QStringLiteral("Ponuda_2026_%1.odt").arg(number));
            QFile file(path);
            file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
            QTextDocumentWriter(&file, "odf").write(&document);
            file.close();
            raw.run(QStringLiteral("INSERT INTO WordDokumenti (SKLADISTE, GODINA, TIP_DOKUMENTA, BROJ, PARTNER, FILE) "
                                   "VALUES (1, 2026, 1, ?, 1, ?)"),
                { number, path });
            raw.run(QStringLiteral("COMMIT"));
        });
}

} // namespace

BENCHMARK(MakeAWordDocument)
    ->Apply(bench::sizesAndEngines)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
