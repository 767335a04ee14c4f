#include "production/productsreceivingnote.h"

#include "core/numbering.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "production/automaticworkorder.h"
#include "stock/engine/receivingnoterecords.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"

#include <QList>
#include <QSqlQuery>

namespace velto::production {

namespace {

struct ProductLine
{
    int skladiste = 0;
    int godina = 0;
    int sifra = 0;
    double kolicina = 0;
    double nabavnaCijena = 0;
    double cijena = 0;
    double maloprodajnaMarza = 0;
    double vrijednost = 0; // at the selling price without tax
};

QList<ProductLine> productLines(db::Database &db, int multiuser)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT SKLADISTE, GODINA, SIFRA, KOLICINA, NABAVNA_CIJENA, CIJENA, "
                                         "MALOPRODAJNA_MARZA, VRIJEDNOST FROM STAVKE_PRIMKE_PRIVREMENO "
                                         "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART' ORDER BY RBR_STAVKE"),
        { multiuser });
    QList<ProductLine> lines;
    while (q.next())
        lines.append({ q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toDouble(),
            q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble(), q.value(7).toDouble() });
    return lines;
}

} // namespace

int KnjiziPrimkuGotovihProizvoda(db::Database &db, const AutomaticWorkOrder &p)
{
    return core::postingStep(knjizenjePrimkeProizvoda, [&] {
        const QList<ProductLine> lines = productLines(db, p.multiuserRadniNalog);
        if (lines.isEmpty())
            throw Error(QStringLiteral("Nema gotovih proizvoda za primku radnog naloga."));
        const QDate danas = QDate::currentDate();
        const QString nazivSkladista
            = db.scalar(QStringLiteral("SELECT NAZIV FROM SKLADISTA WHERE SIFRA = ?"), { p.skladiste }).toString();
        const int broj = core::NoviBrojPrimke(db, p.skladiste, p.godina, stock::PrimkaMeduskladisnice);

        // The header first: a product's posting under "Zadnja cijena" may
        // record a price change on it.
        stock::ReceivingNoteHeader header;
        header.skladiste = p.skladiste;
        header.godina = p.godina;
        header.brojPrimke = broj;
        header.datum = danas;
        header.dokumentDobavljaca = QStringLiteral("Radni nalog br. %1/Skladište:%2")
                                        .arg(core::NoviBroj(db, core::Dokument::RadniNalog, p.skladiste, p.godina))
                                        .arg(nazivSkladista);
        header.datumDokumentaDobavljaca = danas;
        header.skladisnaMetoda = p.skladisnaMetoda;
        header.valuta = 1;
        header.datumValute = p.datum;
        header.tipPrimke = stock::PrimkaMeduskladisnice;
        stock::KnjiziZaglavljePrimke(db, header);

        // The products come in at their selling value without tax.
        double vrijednost = 0;
        for (const ProductLine &l : lines)
            vrijednost += l.vrijednost;
        stock::appendWholesaleRow(db,
            { p.skladiste, p.godina, QStringLiteral("PRIMKA"), broj, danas,
                QStringLiteral("PRIMKA-RAD.NALOG %1 %2").arg(broj).arg(nazivSkladista), vrijednost, 0, 0, 0 });

        stock::KnjiziStavkePrimke(db, broj, p.multiuserRadniNalog);
        for (const ProductLine &l : lines)
            stock::KnjiziNabavuArtikla(db, l.skladiste, l.godina, broj, l.sifra, l.kolicina, l.nabavnaCijena, l.cijena,
                l.maloprodajnaMarza, p.datum, p.skladisnaMetoda);
        db.exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"),
            { p.multiuserRadniNalog });
        return broj;
    });
}

} // namespace velto::production
