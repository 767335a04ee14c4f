#include "exchange/packagenoteimport.h"

#include "core/money.h"
#include "core/numbering.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "exchange/packagematching.h"
#include "masterdata/dailyrates.h"
#include "purchasing/receivingnoteposting.h"
#include "sales/posting/salesstockposting.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/salesline.h"

#include <QPair>

#include <optional>

namespace velto::exchange::packages {

namespace {

// The columns of a receiving note's line carried as they stand.
const char *const receivingLineColumns[] = { "KOLICINA", "FAKTURNA_CIJENA", "FAKTURNA_VRIJEDNOST", "RABAT_%",
    "RABAT_IZNOS", "NETTO_FAKTURNA_CIJENA", "NETTO_FAKTURNA_VRIJEDNOST", "CARINA_%", "CARINA_IZNOS", "SPEDICIJA_%",
    "SPEDICIJA_IZNOS", "ZTR_%", "ZTR_IZNOS", "NABAVNA_CIJENA", "NABAVNA_VRIJEDNOST", "RUC_%", "RUC_IZNOS", "CIJENA",
    "VRIJEDNOST", "MALOPRODAJNA_MARZA", "RBR_STAVKE" };

// The first lot of the article in the warehouse and year that still holds
// goods after what earlier lines of the note took of it (`taken`).
std::optional<Row> firstLotWithGoods(db::Database &company, const ImportContext &ctx, int artikal,
                                     const QHash<QPair<int, int>, double> &taken)
{
    for (const Row &lot : readRows(company,
             QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA, \"NABAVNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? AND "
                            "GODINA = ? AND SIFRA_ARTIKLA = ? AND KOLICINA > 0 ORDER BY BROJ_PRIMKE"),
             { ctx.skladiste, ctx.godina, artikal })) {
        const int broj = lot.value(QStringLiteral("BROJ_PRIMKE")).toInt();
        if (core::round10(lot.value(QStringLiteral("KOLICINA")).toDouble() - taken.value({ artikal, broj })) > 0)
            return lot;
    }
    return std::nullopt;
}

} // namespace

int importReceivingNote(db::Database &company, db::Database &package, const ImportContext &ctx, const Lists &l,
                        int paketSkladiste, const Row &note, int multiuser)
{
    const QDate datum = db::dateFromIso(note.value(QStringLiteral("DATUM")));
    const int broj = note.value(QStringLiteral("BROJ PRIMKE")).toInt();
    const masterdata::RatePrompt noAnswer = [](const QString &) { return std::optional<QString>(); };
    const masterdata::Notice noNotice = [](const QString &) {};
    masterdata::ProvjeriTecaj(company, datum, QString(), ctx.askRate ? ctx.askRate : noAnswer,
                              ctx.inform ? ctx.inform : noNotice);
    const QVariant dobavljac = companyPartner(l, note.value(QStringLiteral("SIFRA DOBAVLJACA")));
    for (const Row &line : readRows(package,
             QStringLiteral("SELECT * FROM STAVKE_PRIMKI WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                            "ORDER BY RBR_STAVKE"),
             { paketSkladiste, ctx.godina, broj })) {
        const QString tip = line.value(QStringLiteral("TIP_STAVKE")).toString();
        QStringList columns { QStringLiteral("SKLADISTE"), QStringLiteral("GODINA"), QStringLiteral("BROJ_PRIMKE"),
            QStringLiteral("TIP_STAVKE"), QStringLiteral("Multiuser_sifra") };
        QVariantList values { ctx.skladiste, ctx.godina, 0, tip, multiuser };
        if (tip == QLatin1String("ART") || tip == QLatin1String("AMB")) {
            columns << QStringLiteral("SIFRA");
            values << (tip == QLatin1String("ART") ? companyCode(l.artikli, line.value(QStringLiteral("SIFRA")), articleMissing)
                                                   : companyCode(l.ambalaza, line.value(QStringLiteral("SIFRA")), packagingMissing));
        }
        for (const char *c : receivingLineColumns) {
            columns << QString::fromLatin1(c);
            values << line.value(QString::fromLatin1(c));
        }
        insertRow(company, QStringLiteral("STAVKE_PRIMKE_PRIVREMENO"), columns, values);
    }
    purchasing::NewReceivingNote n;
    n.skladiste = ctx.skladiste;
    n.godina = ctx.godina;
    n.datum = datum;
    n.sifraDobavljaca = dobavljac.toInt();
    n.dobavljac = partnerName(l, note.value(QStringLiteral("SIFRA DOBAVLJACA")));
    n.dokumentDobavljaca = note.value(QStringLiteral("DOKUMENT DOBAVLJACA")).toString();
    n.datumDokumentaDobavljaca = db::dateFromIso(note.value(QStringLiteral("DATUM DOKUMENTA DOBAVLJACA")));
    n.skladisnaMetoda = ctx.skladisnaMetoda;
    n.valuta = 1;
    n.datumValute = datum;
    n.multiuser = multiuser;
    n.tipPrimke = note.value(QStringLiteral("TIP_PRIMKE")).toInt();
    const int novi = purchasing::postReceivingNote(company, n, {}, false);
    company.exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"), { multiuser });
    return novi;
}

int importDeliveryNote(db::Database &company, db::Database &package, const ImportContext &ctx, const Lists &l,
                       int paketSkladiste, const Row &note, int multiuser)
{
    const QDate datum = db::dateFromIso(note.value(QStringLiteral("DATUM")));
    const int broj = note.value(QStringLiteral("BROJ_OTPREMNICE")).toInt();
    const QVariant partner = companyPartner(l, note.value(QStringLiteral("SIFRA_PARTNERA")));
    const stock::DocumentLines document { ctx.skladiste, 0, ctx.godina, 0, multiuser };
    QHash<QPair<int, int>, double> taken;
    QHash<QPair<int, int>, stock::SalesLine> onLot; // one line per article and lot, as a document holds it
    QList<QPair<int, int>> order;
    QList<stock::SalesLine> others;
    for (const Row &line : readRows(package,
             QStringLiteral("SELECT * FROM STAVKE_OTPREMNICA WHERE SKLADISTE = ? AND GODINA = ? AND "
                            "BROJ_OTPREMNICE = ? ORDER BY RBR_STAVKE"),
             { paketSkladiste, ctx.godina, broj })) {
        stock::SalesLine s;
        s.tipStavke = line.value(QStringLiteral("TIP_STAVKE")).toString();
        s.cijenaBezRabata = number(line, "CIJENA_BEZ_RABATA");
        s.vrijednostBezRabata = number(line, "VRIJEDNOST_BEZ_RABATA");
        s.rabatPosto = number(line, "RABAT_%");
        s.rabatIznos = number(line, "RABAT_IZNOS");
        s.cijena = number(line, "CIJENA_");
        s.vrijednost = number(line, "VRIJEDNOST_");
        s.grupaPoreza = line.value(QStringLiteral("GRUPA_POREZA")).toString();
        s.porezPosto = number(line, "POREZ_%");
        s.porezIznos = number(line, "POREZ_IZNOS");
        s.ukupno = number(line, "UKUPNO_");
        s.tipOporezivanja = line.value(QStringLiteral("TIP_OPOREZIVANJA")).toInt();
        s.opis = line.value(QStringLiteral("OPIS")).toString();
        s.rbr = line.value(QStringLiteral("RBR_STAVKE")).toInt();
        if (s.tipStavke == QLatin1String("ART")) {
            s.sifra = companyCode(l.artikli, line.value(QStringLiteral("SIFRA")), articleMissing);
            s.kolicina = number(line, "KOLICINA");
            const QString naziv = stock::nazivArtiklaPoSifri(company, s.sifra);
            const std::optional<Row> lot = firstLotWithGoods(company, ctx, s.sifra, taken);
            if (!lot)
                throw Error(QStringLiteral("Nedovoljna količina artikla '%1' na skladištu.").arg(naziv));
            s.brojPrimke = lot->value(QStringLiteral("BROJ_PRIMKE")).toInt();
            const QPair<int, int> key { s.sifra, s.brojPrimke };
            // The whole line leaves that one lot.
            if (core::round10(number(*lot, "KOLICINA") - taken.value(key)) < core::round10(s.kolicina))
                throw Error(QStringLiteral("Nedovoljna količina artikla '%1' na skladištu.").arg(naziv));
            taken[key] += s.kolicina;
            s.nabavnaCijena = number(*lot, "NABAVNA CIJENA");
            s.nabavnaVrijednost = s.kolicina * s.nabavnaCijena;
            // A second line of the article on the same lot joins the first,
            // as a document holds one line of an article and lot: its price
            // then follows from the sums, and the sale levels the whole.
            if (onLot.contains(key)) {
                stock::SalesLine &m = onLot[key];
                if (m.grupaPoreza != s.grupaPoreza)
                    throw Error(QStringLiteral("Grupa poreza '%1' nije ista kao za već upisani isti artikal.")
                                    .arg(s.grupaPoreza));
                if (m.tipOporezivanja != s.tipOporezivanja)
                    throw Error(QStringLiteral("Tip oporezivanja nije isti kao za već upisani isti artikal."));
                m = stock::spojeneStavke(m, s);
            } else {
                onLot.insert(key, s);
                order << key;
            }
            continue;
        }
        if (s.tipStavke == QLatin1String("AMB"))
            s.sifra = companyCode(l.ambalaza, line.value(QStringLiteral("SIFRA")), packagingMissing);
        if (s.tipStavke == QLatin1String("AMB") || s.tipStavke == QLatin1String("AMP")) {
            s.brojPrimke = line.value(QStringLiteral("BROJ_PRIMKE")).toInt();
            s.kolicina = number(line, "KOLICINA");
            s.nabavnaCijena = number(line, "NABAVNA_CIJENA");
            s.nabavnaVrijednost = number(line, "NABAVNA_VRIJEDNOST");
            s.rucPosto = number(line, "RUC_%");
            s.rucIznos = number(line, "RUC_IZNOS");
        }
        others << s;
    }
    for (const QPair<int, int> &key : order) {
        stock::SalesLine s = onLot.value(key);
        s.nabavnaVrijednost = s.kolicina * s.nabavnaCijena;
        // Goods that cost nothing leave no margin to divide by.
        s.rucPosto = core::round10(s.nabavnaVrijednost) == 0 ? 0 : s.vrijednostBezRabata / s.nabavnaVrijednost * 100;
        s.rucIznos = s.vrijednost - s.nabavnaVrijednost;
        stock::upisiPrivremenuStavku(company, document, s);
        stock::holdOnLot(company, ctx.skladiste, ctx.godina, s.brojPrimke, s.sifra, s.kolicina);
    }
    for (const stock::SalesLine &s : others)
        stock::upisiPrivremenuStavku(company, document, s);

    sales::SalesStockPosting posting;
    posting.vrsta = core::SalesDocument::Otpremnica;
    posting.skladiste = ctx.skladiste;
    posting.godina = ctx.godina;
    posting.skladisteZaliha = ctx.skladiste;
    posting.multiuser = multiuser;
    posting.broj = core::NoviBroj(company, core::Dokument::Otpremnica, ctx.skladiste, ctx.godina);
    posting.datum = datum;
    posting.kupac = partnerName(l, note.value(QStringLiteral("SIFRA_PARTNERA")));
    posting.skladisnaMetoda = ctx.skladisnaMetoda;
    posting.izmjenaUzOtpremnicu = true;
    const sales::SalesStockDocuments posted = sales::postSalesStock(company, posting);
    company.exec(
        QStringLiteral("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE, DATUM, SIFRA_PARTNERA, "
                       "\"UVJET PRODAJE\", \"ISPORUKA NAZIV\", \"ISPORUKA ADRESA\", \"ISPORUKA MJESTO\", "
                       "\"NACIN ISPORUKE\", \"ROBU PREUZEO\", NARUDZBENICA, IZMJENA_CIJENA, "
                       "MALOPRODAJNA_MEDUSKLADISNICA, MALOPRODAJNA_PRIMKA, \"DODATNI TEKST\", SKLADISTE_RACUNA, "
                       "IRA_RACUNA, GODINA_RACUNA, BROJ_RACUNA, RBR_TK) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { ctx.skladiste, ctx.godina, posting.broj, db::isoDate(datum), partner, note.value(QStringLiteral("UVJET PRODAJE")),
            note.value(QStringLiteral("ISPORUKA NAZIV")), note.value(QStringLiteral("ISPORUKA ADRESA")),
            note.value(QStringLiteral("ISPORUKA MJESTO")), note.value(QStringLiteral("NACIN ISPORUKE")),
            note.value(QStringLiteral("ROBU PREUZEO")), note.value(QStringLiteral("NARUDZBENICA")), posted.brojIzmjeneCijena,
            note.value(QStringLiteral("MALOPRODAJNA_MEDUSKLADISNICA")), note.value(QStringLiteral("MALOPRODAJNA_PRIMKA")),
            note.value(QStringLiteral("DODATNI TEKST")), note.value(QStringLiteral("SKLADISTE_RACUNA")),
            note.value(QStringLiteral("IRA_RACUNA")), note.value(QStringLiteral("GODINA_RACUNA")),
            note.value(QStringLiteral("BROJ_RACUNA")), posted.rbrTk });
    return posting.broj;
}

} // namespace velto::exchange::packages
