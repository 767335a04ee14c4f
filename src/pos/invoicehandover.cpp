#include "pos/invoicehandover.h"

#include "core/numbering.h"
#include "core/postingerror.h"
#include "core/taxedprices.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/transaction.h"
#include "db/values.h"
#include "ledgers/invoicepaymentrows.h"
#include "masterdata/namecheck.h"
#include "masterdata/newcardtypedialog.h"
#include "masterdata/partners.h"
#include "masterdata/taxgroups.h"
#include "pos/handoverfile.h"
#include "pos/receiptheader.h"
#include "pos/receiptpayment.h"
#include "pos/taxtreatment.h"
#include "reports/engine/boundedfile.h"
#include "stock/engine/salesline.h"

#include <QFile>
#include <QMap>

#include <memory>

#include <unistd.h>

namespace velto::pos {

namespace {

// Handed-over invoices belong to book 1 and are retail ones.
constexpr int handoverBook = 1;
constexpr int retailTerms = 1;

// The customer of that name, letter case not counting, whether customer or
// supplier; otherwise a new customer.
int kupacRacuna(db::Database &db, const PredaniRacun &r)
{
    const QVariant found = db.scalar(upitPoNazivu("PARTNERI"), { r.prezimeIme });
    if (found.isValid())
        return found.toInt();
    masterdata::NoviPartner p;
    p.naziv = r.prezimeIme;
    // A partner's address and town are never empty.
    p.adresa = r.adresa.isEmpty() ? QStringLiteral(" ") : r.adresa;
    p.mjesto = r.mjesto.isEmpty() ? QStringLiteral(" ") : r.mjesto;
    p.telefon = r.telefon;
    p.odgoda = QStringLiteral("0");
    p.kupac = true;
    p.dobavljac = false;
    return masterdata::upisiNovogPartnera(db, p);
}

// The group whose rate the handed-over prices include.
struct PdvGrupa
{
    int sifra = 0;
    double stopa = 0;
};

PdvGrupa pdvGrupa(db::Database &db)
{
    const std::optional<int> sifra = masterdata::zadanaGrupaPoreza(db);
    const std::optional<double> stopa = sifra ? core::stopaGrupePoreza(db, *sifra) : std::nullopt;
    if (!stopa)
        throw Error(QStringLiteral("Grupa poreza \"PDV\" nije upisana."));
    return { *sifra, *stopa };
}

// A service of the company's list as the line takes it.
struct Usluga
{
    int sifra = 0;
    double cijena = 0; // without tax, as stored
    QString grupa;
    double stopa = 0;
    int tipOporezivanja = 0;
};

// The service of that name with the price handed over, net of "PDV";
// added when the list lacks it.
Usluga uslugaRacuna(db::Database &db, const ObavljenaUsluga &obavljena, const PdvGrupa &pdv)
{
    const double neto = core::cijenaBezPoreza(obavljena.cijena, pdv.stopa);
    QSqlQuery found = db.select(upitPoNazivu("USLUGE", "SIFRA, GRUPA_P"), { obavljena.naziv });
    Usluga u;
    QVariant grupa;
    if (found.next()) {
        u.sifra = found.value(0).toInt();
        grupa = found.value(1);
        db.exec(QStringLiteral("UPDATE USLUGE SET CIJENA = ? WHERE SIFRA = ?"), { neto, u.sifra });
    } else {
        if (const auto refused = masterdata::provjeriNaziv(obavljena.naziv, "USLUGE"))
            throw Error(QStringLiteral("Usluga šifre \"%1\" iz datoteke računa: %2").arg(obavljena.sifra, *refused));
        u.sifra = int(db.insert(QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M, GRUPA_P, CIJENA, TRAJANJE_MINUTA) "
                                               "VALUES (?, ' ', ?, ?, 0)"),
            { obavljena.naziv, pdv.sifra, neto }));
        grupa = pdv.sifra;
    }
    u.cijena = db.scalar(QStringLiteral("SELECT CIJENA FROM USLUGE WHERE SIFRA = ?"), { u.sifra }).toDouble();
    // The line is a retail sale: it takes the treatment the till gives one,
    // so that the VAT return finds its row. The invoice's numbering has
    // found the retail terms already.
    const std::optional<TaxTreatment> tax
        = grupa.isNull() ? std::nullopt : taxTreatment(db, grupa.toInt(), retailTerms, false);
    if (!tax)
        throw Error(QStringLiteral("Usluzi \"%1\" nije upisana postojeća grupa poreza.").arg(obavljena.naziv));
    u.grupa = tax->grupa;
    u.stopa = tax->stopa;
    u.tipOporezivanja = tax->tipOporezivanja;
    return u;
}

// One service line of the invoice, performed once.
stock::SalesLine novaStavkaUsluge(const Usluga &u, double popust, const QString &napomena, int rbr)
{
    stock::SalesLine s;
    s.tipStavke = QStringLiteral("USL");
    s.sifra = u.sifra;
    s.kolicina = 1;
    // A service has no purchase value: all of its price is margin.
    s.rucPosto = 100;
    s.rucIznos = u.cijena;
    s.cijenaBezRabata = u.cijena;
    s.vrijednostBezRabata = u.cijena;
    s.rabatPosto = popust;
    s.rabatIznos = u.cijena * popust / 100;
    s.cijena = u.cijena * (1 - popust / 100);
    s.vrijednost = s.cijena;
    s.grupaPoreza = u.grupa;
    s.porezPosto = u.stopa;
    s.porezIznos = u.stopa / 100 * s.vrijednost;
    s.ukupno = s.vrijednost + s.porezIznos;
    s.tipOporezivanja = u.tipOporezivanja;
    s.opis = napomena;
    s.rbr = rbr;
    return s;
}

// The service performed again adds to its line; returns what the line's
// total grew by.
double dodajUslugu(stock::SalesLine &s, const Usluga &u, double popust, const QString &napomena)
{
    const double bezRabata = u.cijena * (1 - popust / 100);
    const double porez = s.porezPosto / 100 * bezRabata;
    s.kolicina += 1;
    s.rucIznos += u.cijena;
    s.vrijednostBezRabata += u.cijena;
    s.cijenaBezRabata = s.vrijednostBezRabata / s.kolicina;
    s.rabatIznos += u.cijena * popust / 100;
    s.vrijednost += bezRabata;
    s.cijena = s.vrijednost / s.kolicina;
    s.porezIznos += porez;
    s.ukupno += bezRabata + porez;
    s.opis += QStringLiteral(", ") + napomena;
    // A service given free keeps the discount it had.
    if (s.vrijednostBezRabata != 0)
        s.rabatPosto = 100 * s.rabatIznos / s.vrijednostBezRabata;
    return bezRabata + porez;
}

void upisiZaglavlje(db::Database &db, const UvozRacuna &uvoz, const PredaniRacun &r, int broj, int kupac, bool skida)
{
    const QVariant nijeRecen(QMetaType::fromType<QString>());
    ReceiptHeaderRow row;
    row.skladiste = uvoz.skladiste;
    row.godina = uvoz.godina;
    row.broj = broj;
    row.skida = skida;
    row.datum = r.datum;
    row.kupac = kupac;
    row.uvjetProdaje = retailTerms;
    row.isporukaNaziv = r.prezimeIme;
    row.isporukaAdresa = r.adresa;
    row.isporukaMjesto = r.mjesto;
    row.datumIsporuke = nijeRecen;
    row.nacinIsporuke = nijeRecen;
    row.dospijece = r.datum;
    row.nacinPlacanja = QStringLiteral("");
    row.korisnik = uvoz.korisnik;
    upisiZaglavljeRacuna(db, row, false);
}

// The card type of that name, added when missing; 0 when none is named.
int tipKarticeRacuna(db::Database &db, const QString &naziv)
{
    if (naziv.isEmpty())
        return 0;
    const QVariant found = db.scalar(upitPoNazivu("TIPOVI_KARTICA"), { naziv });
    return found.isValid() ? found.toInt() : masterdata::upisiTipKartice(db, naziv);
}

int knjiziPredaniRacun(db::Database &db, const UvozRacuna &uvoz, const PredaniRacun &r, int kupac)
{
    QSqlQuery knjiga = db.select(QStringLiteral("SELECT SKIDA FROM KNJIGE_IRA WHERE SIFRA = ?"), { handoverBook });
    if (!knjiga.next())
        throw Error(QStringLiteral("Knjiga izlaznih računa %1 nije upisana.").arg(handoverBook));
    const bool skida = db::isYes(knjiga.value(0));
    const int broj = core::NoviBrojMaloprodajnogRacuna(db, uvoz.skladiste, uvoz.godina, handoverBook);
    upisiZaglavlje(db, uvoz, r, broj, kupac, skida);

    const PdvGrupa pdv = pdvGrupa(db);
    QList<stock::SalesLine> stavke;
    QMap<int, qsizetype> stavkaUsluge;
    double ukupno = 0;
    for (const ObavljenaUsluga &obavljena : r.usluge) {
        const Usluga u = uslugaRacuna(db, obavljena, pdv);
        const auto line = stavkaUsluge.constFind(u.sifra);
        if (line == stavkaUsluge.constEnd()) {
            stavkaUsluge.insert(u.sifra, stavke.size());
            stavke << novaStavkaUsluge(u, obavljena.popustPosto, obavljena.napomena, int(stavke.size() + 1));
            ukupno += stavke.last().ukupno;
        } else {
            ukupno += dodajUslugu(stavke[*line], u, obavljena.popustPosto, obavljena.napomena);
        }
    }
    for (const stock::SalesLine &s : std::as_const(stavke))
        stock::upisiStavkuRacuna(db, { uvoz.skladiste, handoverBook, uvoz.godina, broj, 0 }, s);

    const int kartica = tipKarticeRacuna(db, r.tipKartice);
    ledgers::UplataRacuna uplata;
    uplata.skladiste = uvoz.skladiste;
    uplata.godina = uvoz.godina;
    uplata.ira = handoverBook;
    uplata.brojRacuna = broj;
    uplata.partner = kupac;
    uplata.tip = r.nacinPlacanja;
    uplata.datum = r.datum;
    uplata.iznos = ukupno;
    if (r.nacinPlacanja == QStringLiteral("kartica"))
        uplata.tipKartice = kartica;
    ledgers::upisiUplatuRacuna(db, uplata);
    return broj;
}

// The hand-over on its way into the books. The file is first taken from
// where the sender writes it, so that the sender's next file cannot take
// its place while it is posted; just before the commit a note names the
// invoice it became. An import killed on the way leaves the taken file:
// with a note whose invoice is in the books it was posted and goes; else
// it waits, and is posted before the sender's next file.
class HandedOverFile
{
public:
    explicit HandedOverFile(const QString &path)
        : m_path(path)
        , m_taken(path + QStringLiteral(".knjizi"))
        , m_note(path + QStringLiteral(".knjizeno"))
    { }

    bool present() const { return QFile::exists(m_taken) || QFile::exists(m_path); }

    // Whether a file waits to be posted; the remains of a posted one are
    // removed.
    bool waits(db::Database &db)
    {
        if (QFile::exists(m_taken) && !takenWasPosted(db))
            return true;
        QFile::remove(m_taken);
        // Once the taken file is gone a note is left over from a finished
        // import.
        QFile::remove(m_note);
        return QFile::exists(m_path);
    }

    // Takes the file to post: the one taken and left unposted, else the
    // sender's.
    void take(db::Database &db)
    {
        if (!waits(db))
            return; // reading the sender's tells that there is none
        if (QFile::exists(m_taken)) {
            m_leftOver = true;
            return;
        }
        QFile file(m_path);
        if (!file.rename(m_taken))
            throw Error(QStringLiteral("Datoteka računa %1 se ne može preuzeti.").arg(m_path), file.errorString());
        m_takenNow = true;
    }

    // Where the taken file is read, and how the messages name it: as the
    // sender wrote it, unless an earlier import left it.
    QString readFrom() const { return m_leftOver || m_takenNow ? m_taken : m_path; }
    QString shownAs() const { return m_leftOver ? m_taken : m_path; }

    // Written through to the disk before the commit: after a kill it tells
    // whether the commit happened.
    void noteInvoice(db::Database &db, const UvozRacuna &uvoz, int broj)
    {
        const QString posted = db.scalar(QStringLiteral("SELECT DATUM_I_VRIJEME_KNJIZENJA FROM RACUNI WHERE "
                                                        "SKLADISTE = ? AND IRA = ? AND GODINA = ? AND \"BROJ RACUNA\" = ?"),
                                          { uvoz.skladiste, handoverBook, uvoz.godina, broj })
                                   .toString();
        const QByteArray note = QStringList { db.path(), QString::number(uvoz.skladiste), QString::number(uvoz.godina),
            QString::number(broj), posted }
                                    .join(u'\n')
                                    .toUtf8();
        QFile file(m_note);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(note) != note.size() || !file.flush()
            || ::fsync(file.handle()) != 0)
            throw Error(QStringLiteral("Datoteka %1 se ne može zapisati.").arg(m_note), file.errorString());
    }

    void posted()
    {
        QFile::remove(m_taken);
        QFile::remove(m_note);
    }

    // Back where the sender left it, unless the sender has written the
    // next one there meanwhile: then it waits under its taken name.
    void notPosted()
    {
        QFile::remove(m_note);
        if (QFile::exists(m_taken) && !QFile::exists(m_path))
            QFile::rename(m_taken, m_path);
    }

private:
    bool takenWasPosted(db::Database &db)
    {
        QStringList note;
        try {
            note = QString::fromUtf8(reports::readBoundedFile(m_note, reports::maxTextBytes)).split(u'\n');
        } catch (const Error &) {
            return false;
        }
        if (note.size() != 5)
            return false;
        std::unique_ptr<db::Database> other;
        if (note[0] != db.path())
            other = std::make_unique<db::Database>(note[0]);
        return (other ? *other : db)
            .scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? "
                                   "AND \"BROJ RACUNA\" = ? AND DATUM_I_VRIJEME_KNJIZENJA = ?"),
                { note[1].toInt(), handoverBook, note[2].toInt(), note[3].toInt(), note[4] })
            .toInt()
            > 0;
    }

    QString m_path;
    QString m_taken;
    QString m_note;
    bool m_leftOver = false;
    bool m_takenNow = false;
};

} // namespace

QString upitPoNazivu(const char *table, const char *columns)
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4 ORDER BY SIFRA")
        .arg(QLatin1String(columns), QLatin1String(table), db::croatianKey(QStringLiteral("NAZIV")),
            db::croatianKey(QStringLiteral("?")));
}

bool cekaPredaniRacun(db::Database &db, const QString &datoteka)
{
    return HandedOverFile(datoteka).waits(db);
}

bool imaPredanogRacuna(const QString &datoteka)
{
    return HandedOverFile(datoteka).present();
}

UvezeniRacun UveziRacunIzXml(db::Database &db, const UvozRacuna &uvoz)
{
    return core::postingStep(uvozRacunaStep, [&] {
        HandedOverFile file(uvoz.datoteka);
        file.take(db);
        try {
            const PredaniRacun r = procitajPredaniRacun(file.readFrom(), file.shownAs());
            db::Transaction transaction(db);
            UvezeniRacun uvezeni;
            uvezeni.kupac = kupacRacuna(db, r);
            uvezeni.broj = knjiziPredaniRacun(db, uvoz, r, uvezeni.kupac);
            file.noteInvoice(db, uvoz, uvezeni.broj);
            transaction.commit();
            file.posted();
            return uvezeni;
        } catch (...) {
            file.notPosted();
            throw;
        }
    });
}

} // namespace velto::pos
