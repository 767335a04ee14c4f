#include "purchasing/receivingnotelines.h"

#include "core/money.h"
#include "db/database.h"
#include "db/error.h"
#include "purchasing/receivingpackaging.h"
#include "stock/engine/averageprices.h"
#include "stock/engine/receivingnoterecords.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"

#include <QSqlQuery>

namespace velto::purchasing {

namespace {

// The lines of later documents that take goods from a lot, each found by
// its lot index.
struct LotUse
{
    const char *table;
    const char *article;
    const char *kind; // the article lines of a table that holds other kinds too
};

constexpr LotUse lotUses[] = {
    {"STAVKE_RACUNA", "SIFRA", "ART"},
    {"STAVKE_OTPREMNICA", "SIFRA", "ART"},
    {"STAVKE_MEDUSKLADISNICA", "SIFRA_ARTIKLA", nullptr},
    {"STAVKE_RASHODA", "SIFRA_ARTIKLA", nullptr},
    {"STAVKE_ODJAVA", "SIFRA_ARTIKLA", nullptr},
    {"STAVKE_IZDATNICA", "SIFRA_ARTIKLA", nullptr},
    {"STAVKE_POVRATNICA", "SIFRA_ARTIKLA", nullptr},
    {"STAVKE_SPECIFIKACIJA", "SIFRA_ARTIKLA", nullptr},
    {"STAVKE_RADNIH_NALOGA", "SIFRA_ARTIKLA", nullptr},
    {"STAVKE_RADNIH_NALOGA_DORADA", "SIFRA_ARTIKLA", nullptr},
    {"STAVKE_POVRATNICA_DOBAVLJACIMA", "SIFRA_ARTIKLA", nullptr},
    {"STAVKE_MALOPRODAJNE_MEDUSKLADISNICE", "SIFRA_ARTIKLA", nullptr},
    {"STAVKE_INVENTURA", "SIFRA_ARTIKLA", nullptr},
};

bool lotUsedLater(db::Database &db, int skladiste, int godina, int lot, int sifraArtikla)
{
    for (const LotUse &use : lotUses) {
        QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                     "AND %2 = ?")
                          .arg(QLatin1String(use.table), QLatin1String(use.article));
        QVariantList values{skladiste, godina, lot, sifraArtikla};
        if (use.kind) {
            sql += QStringLiteral(" AND TIP_STAVKE = ?");
            values << QLatin1String(use.kind);
        }
        if (db.scalar(sql, values).toInt() > 0)
            return true;
    }
    return false;
}

// The rows of one note's lines: the posted table by its key, or the
// temporary one by the code.
QString lineFilter(const NoteLines &note, QVariantList &values)
{
    if (note.posted()) {
        values << note.skladiste << note.godina << note.brojPrimke;
        return QStringLiteral("STAVKE_PRIMKI WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ?");
    }
    values << note.multiuser;
    return QStringLiteral("STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?");
}

} // namespace

void PromijeniRedniBrojStavke(db::Database &db, const NoteLines &note, int sifraArtikla, int rbrStavke)
{
    if (note.posted())
        db.exec(QStringLiteral("UPDATE STAVKE_PRIMKI SET RBR_STAVKE = ? WHERE SKLADISTE = ? AND GODINA = ? "
                               "AND BROJ_PRIMKE = ? AND TIP_STAVKE = 'ART' AND SIFRA = ?"),
                {rbrStavke, note.skladiste, note.godina, note.brojPrimke, sifraArtikla});
    else
        db.exec(QStringLiteral("UPDATE STAVKE_PRIMKE_PRIVREMENO SET RBR_STAVKE = ? WHERE Multiuser_sifra = ? "
                               "AND TIP_STAVKE = 'ART' AND SIFRA = ?"),
                {rbrStavke, note.multiuser, sifraArtikla});
}

void ObrisiPrivremenuStavkuArtikla(db::Database &db, const NoteLines &note, int sifraArtikla)
{
    QVariantList values;
    const QString rows = lineFilter(note, values);
    values << sifraArtikla;
    db.exec(QStringLiteral("DELETE FROM ") + rows + QStringLiteral(" AND TIP_STAVKE = 'ART' AND SIFRA = ?"), values);
}

void ObrisiStavkuAmbalaze(db::Database &db, const NoteLines &note, int rbrStavke)
{
    QVariantList values;
    const QString rows = lineFilter(note, values);
    values << rbrStavke;
    db.exec(QStringLiteral("DELETE FROM ") + rows + QStringLiteral(" AND TIP_STAVKE = 'AMB' AND RBR_STAVKE = ?"),
            values);
}

void UpisiAmbalazuNaPrimku(db::Database &db, const NoteLines &note, int brojPrimke, int sifraAmbalaze,
                           double kolicina)
{
    const QVariant cijena = db.scalar(QStringLiteral("SELECT CIJENA FROM AMBALAZA WHERE SIFRA = ?"), {sifraAmbalaze});
    if (!cijena.isValid())
        throw Error(QStringLiteral("Nije izabrana ambalaža !"));
    const QString table = note.posted() ? QStringLiteral("STAVKE_PRIMKI") : QStringLiteral("STAVKE_PRIMKE_PRIVREMENO");
    const QVariant highest =
        note.posted()
            ? db.scalar(QStringLiteral("SELECT MAX(RBR_STAVKE) FROM STAVKE_PRIMKI WHERE SKLADISTE = ? AND GODINA = ? "
                                       "AND BROJ_PRIMKE = ?"),
                        {note.skladiste, note.godina, note.brojPrimke})
            : db.scalar(QStringLiteral("SELECT MAX(RBR_STAVKE) FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ? "
                                       "AND SKLADISTE = ? AND GODINA = ?"),
                        {note.multiuser, note.skladiste, note.godina});
    const int rbr = highest.isNull() ? 1 : highest.toInt() + 1;
    writePackagingLine(db, table, note.skladiste, note.godina, note.posted() ? note.brojPrimke : brojPrimke,
                       sifraAmbalaze, kolicina, cijena.toDouble(), rbr,
                       note.posted() ? std::nullopt : std::optional<int>(note.multiuser));
}

void ObrisiStavkuPrimke(db::Database &db, int skladiste, int godina, int brojPrimke, int sifraArtikla)
{
    QSqlQuery line = db.exec(QStringLiteral("SELECT KOLICINA, VRIJEDNOST, CIJENA FROM STAVKE_PRIMKI WHERE SKLADISTE = ? "
                                            "AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA = ? AND TIP_STAVKE = 'ART'"),
                             {skladiste, godina, brojPrimke, sifraArtikla});
    if (!line.next())
        throw Error(QStringLiteral("Artikal nije na primci broj %1.").arg(brojPrimke));
    const double kolicina = line.value(0).toDouble();
    const double vrijednost = line.value(1).toDouble();
    const double cijena = line.value(2).toDouble();

    // The lot is the one the note was posted into, whatever the company's
    // method is now.
    const stock::PostedNoteHeader note = stock::postedNoteHeader(db, skladiste, godina, brojPrimke);
    const QString &metoda = note.skladisnaMetoda;
    const int lot = metoda == stock::metodaFifo ? brojPrimke : 0;
    if (lot != 0 && lotUsedLater(db, skladiste, godina, lot, sifraArtikla))
        throw Error(QStringLiteral("Robu ove stavke već je preuzeo kasniji dokument, stavka se ne može izbrisati."));
    const double naSkladistu = db.scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = ? AND "
                                                        "GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                                         {skladiste, godina, lot, sifraArtikla})
                                   .toDouble();
    if (!core::coversQuantity(naSkladistu, kolicina))
        throw Error(QStringLiteral("Brisanjem stavke stanje artikla na skladištu palo bi ispod nule."));
    // Under "Zadnja cijena" the goods left at the lot's selling price; one
    // that a later receipt changed leaves a difference that no document
    // would carry.
    if (metoda == stock::metodaZadnjaCijena) {
        const double lotPrice = db.scalar(QStringLiteral("SELECT \"VELEPRODAJNA CIJENA\" FROM NABAVE "
                                                         "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = 0 "
                                                         "AND SIFRA_ARTIKLA = ?"),
                                          {skladiste, godina, sifraArtikla})
                                    .toDouble();
        if (!core::samePrice(lotPrice, cijena))
            throw Error(QStringLiteral("Prodajna cijena artikla promijenila se nakon ove primke, stavka se ne može "
                                       "izbrisati."));
    }

    db.exec(QStringLiteral("DELETE FROM STAVKE_PRIMKI WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                           "AND SIFRA = ? AND TIP_STAVKE = 'ART'"),
            {skladiste, godina, brojPrimke, sifraArtikla});
    db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = ?, KOLICINA_PRIVREMENO = KOLICINA_PRIVREMENO - ? "
                           "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            {core::sumQuantities(naSkladistu, -kolicina), kolicina, skladiste, godina, lot, sifraArtikla});
    if (note.rbrTk != 0)
        stock::addToWholesaleRow(db, skladiste, godina, note.rbrTk, -vrijednost, 0);
    // The single lot's prices are averages that counted the line: the year
    // is replayed without it, the selling price too where it is averaged.
    if (lot == 0)
        stock::PreracunajCijeneArtikla(db, skladiste, godina, sifraArtikla, metoda == stock::metodaProsjecnaCijena);
}

} // namespace velto::purchasing
