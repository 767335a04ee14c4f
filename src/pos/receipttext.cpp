/*
 * Turns posted receipts into the fixed-width text lines of a POS printer. A selection of one
 * receipt or many is a condition with its values; three statements built on it read headers, lines
 * and payments, which are put together in memory by receipt number. One writer per receipt then
 * sets the text from top to foot, in a fixed order, as totals, currency and entry numbering carry
 * over between its steps. Company, warehouse, customer and code names come from a cache shared by
 * the whole print. Missing master data throws an Error, and then no text is returned.
 */
#include "pos/receipttext.h"

#include "core/domesticcurrency.h"
#include "core/money.h"
#include "core/numberformat.h"
#include "core/taxedprices.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "pos/postextlayout.h"

#include <QHash>
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace velto::pos {

namespace {

const QString doubleSeparator(posReportWidth, u'=');

// One row of the lines statement. Price, discount amount and value are without tax; ukupno
// includes it.
struct ReceiptLine
{
    QString tip;
    int sifra = 0;
    double kolicina = 0;
    double cijenaBezRabata = 0;
    double rabatPosto = 0;
    double rabatIznos = 0;
    // After the discount: computeTotals adds rabatIznos back to get the value before it.
    double vrijednost = 0;
    double porezPosto = 0;
    double porezIznos = 0;
    double ukupno = 0;
    bool artikalNaden = false; // an article line's article is there
    QVariant nazivArtikla;
    // ARTIKLI.OPIS, which the receipt prints in its "Šifra" column; sifra itself appears only in
    // error messages.
    QVariant opisArtikla;
};

// A receipt as its statements read it: the header, its lines in order and
// its payments.
struct ReceiptRows
{
    int broj = 0;
    QDate datum;
    QDateTime vrijeme;
    QString korisnik;
    int partner = 0;
    QList<ReceiptLine> lines;
    QList<std::pair<QString, double>> payments;
};

// Entries get the two-line form at the top of the receipt and packaging its own section below. A
// line of neither kind would be printed nowhere, yet still count in the totals and the tax table.
bool isEntry(const ReceiptLine &l)
{
    return l.tip == u"ART" || l.tip == u"USL";
}

bool isPackaging(const ReceiptLine &l)
{
    return l.tip == u"AMB" || l.tip == u"AMP";
}

// Four columns, so 12 becomes "12" and two blanks; with a name of 22 and 14 more for code and
// discount, an entry's first line is 40 columns wide.
QString entryNumber(int number)
{
    return QString::number(number).leftJustified(4, u' ');
}

// A discount below the tenth decimal is taken as none.
bool hasDiscount(double rabatPosto)
{
    return core::round10(rabatPosto) != 0;
}

QString discountText(double rabatPosto)
{
    return core::formatNumber(rabatPosto, QStringLiteral("0")) + u'%';
}

// Blanks before a centred text: half of the room left, an exact half
// rounded to the even number; a text wider than the line gets none.
int centringBlanks(qsizetype length)
{
    // With 6 columns left it gives 3; with 5 left, half is 2.5 and gives 2; with 7 left, 3.5 gives
    // 4.
    const qsizetype room = posReportWidth - length;
    if (room <= 0)
        return 0;
    const qsizetype half = room / 2;
    return int(room % 2 == 0 || half % 2 == 0 ? half : half + 1);
}

// The second line of an entry: quantity, tax rate, unit price with tax and
// the value before the line's discount.
QString priceLine(double kolicina, double porezPosto, double cijena)
{
    // The columns 9 + 9 + 10 + 12 make 40. The value is the price as passed times the quantity,
    // not the printed price times the printed quantity.
    return rightAligned(posQuantity(kolicina), 9) + rightAligned(posAmount(porezPosto), 9) + rightAligned(posAmount(cijena), 10)
        + rightAligned(posAmount(cijena * kolicina), 12);
}

// Sums of one tax rate. computeTotals fills popust and osnovica, writeTaxes fills osnovica, porez
// and ukupno; what a caller does not fill stays 0.
struct RateSums
{
    double popust = 0;
    double osnovica = 0;
    double porez = 0;
    double ukupno = 0;
};

// What the receipts of one print share: the company, the warehouse of the
// settings, the domestic currency, the customers and the names and
// packaging their lines name, each read once.
class ReceiptHeading
{
public:
    ReceiptHeading(db::Database &db, int sifraSkladista)
        : m_db(db)
        , m_sifraSkladista(sifraSkladista)
    { }

    const QSqlRecord &firma()
    {
        // An empty record means not read yet. When the query finds no row the function throws
        // before storing anything, so a later call asks the database again.
        if (m_firma.isEmpty()) {
            QSqlQuery q = m_db.exec(QStringLiteral("SELECT NAZIV, ADRESA, MJESTO, OIB, \"MB/JMBG\", TELEFON, "
                                                   "OZNAKA_NA_RACUNU FROM PODACI_FIRME"));
            if (!q.next())
                throw Error(QStringLiteral("Podaci o firmi nisu upisani."));
            m_firma = q.record();
        }
        return m_firma;
    }

    const QSqlRecord &skladiste()
    {
        if (m_skladiste.isEmpty()) {
            QSqlQuery q = m_db.exec(
                QStringLiteral("SELECT NAZIV, ADRESA FROM SKLADISTA WHERE SIFRA = ?"), { m_sifraSkladista });
            if (!q.next())
                throw Error(QStringLiteral("Skladište %1 nije pronađeno.").arg(m_sifraSkladista));
            m_skladiste = q.record();
        }
        return m_skladiste;
    }

    const QString &valuta()
    {
        if (m_valuta.isNull())
            m_valuta = core::nazivDomaceValute(m_db);
        return m_valuta;
    }

    const QSqlRecord &kupac(int partner)
    {
        // Customers are kept by code, so a range of receipts for the same customer reads PARTNERI
        // once. The reference points into the map; copy the record if it has to outlive the
        // heading.
        auto it = m_kupci.find(partner);
        if (it == m_kupci.end()) {
            QSqlQuery q = m_db.exec(
                QStringLiteral("SELECT NAZIV, ADRESA, MJESTO, OIB, \"MB/JMBG\" FROM PARTNERI WHERE SIFRA = ?"),
                { partner });
            if (!q.next())
                throw Error(QStringLiteral("Partner %1 s računa nije pronađen.").arg(partner));
            it = m_kupci.insert(partner, q.record());
        }
        return *it;
    }

    // The name in a code table (services, packaging) of a code a line names.
    QVariant name(const char *codeTable, int sifra, const QString &what)
    {
        // The table name is part of the key because services and packaging number their codes
        // separately: "USLUGE 5" and "AMBALAZA 5" are different names.
        const QString key = QString::fromLatin1(codeTable) + u' ' + QString::number(sifra);
        auto it = m_names.find(key);
        if (it == m_names.end()) {
            QSqlQuery q = m_db.exec(
                QStringLiteral("SELECT NAZIV FROM %1 WHERE SIFRA = ?").arg(QLatin1String(codeTable)), { sifra });
            if (!q.next())
                throw Error(QStringLiteral("%1 %2 s računa nije pronađena.").arg(what).arg(sifra));
            // A null name is kept as null and left to the caller, whose required() turns it into
            // an error; only a code without a row throws here.
            it = m_names.insert(key, q.value(0));
        }
        return *it;
    }

    // The packaging issued with each unit of the article and its quantity.
    const QList<std::pair<int, double>> &packagingOf(int artikal)
    {
        // An article without packaging is stored as an empty list, so it is not asked for again.
        // The reference is to a hash entry, which inserting another article may move: finish with
        // it before the next call.
        auto it = m_packaging.find(artikal);
        if (it == m_packaging.end()) {
            QList<std::pair<int, double>> packaging;
            QSqlQuery q = m_db.exec(upitAmbalazeArtikla(), { artikal });
            while (q.next())
                packaging << std::pair { q.value(0).toInt(), q.value(1).toDouble() };
            it = m_packaging.insert(artikal, packaging);
        }
        return *it;
    }

private:
    db::Database &m_db;
    const int m_sifraSkladista;
    QSqlRecord m_firma;
    QSqlRecord m_skladiste;
    QString m_valuta;
    QMap<int, QSqlRecord> m_kupci;
    QHash<QString, QVariant> m_names;
    QHash<int, QList<std::pair<int, double>>> m_packaging;
};

// The detailed tables have the ordinary tables' names with a suffix, so one set of statements
// serves both.
QString table(const char *ordinary, bool detaljno)
{
    return QString::fromLatin1(ordinary) + (detaljno ? QStringLiteral("_DETALJNO") : QString());
}

// The receipts of the selection, their lines and payments read by one
// statement each, in the order of their numbers.
QList<ReceiptRows> readReceipts(db::Database &db, const PosReceipts &receipts)
{
    QList<ReceiptRows> rows;
    // Receipt number to position in rows. Lines and payments are matched by number alone, so a
    // selection must stay within one warehouse, book and year, where a number stands for one
    // receipt.
    QHash<int, qsizetype> byNumber;
    QSqlQuery h = db.exec(upitZaglavljaPosRacuna(receipts), receipts.values);
    while (h.next()) {
        ReceiptRows r;
        r.broj = h.value(0).toInt();
        r.datum = db::dateFromIso(h.value(1));
        r.vrijeme = db::dateTimeFromIso(h.value(2));
        r.korisnik = h.value(3).toString();
        r.partner = h.value(4).toInt();
        byNumber.insert(r.broj, rows.size());
        rows << r;
    }
    if (rows.isEmpty())
        return rows;
    // All three statements must use the same condition and values: value() gives 0 for a number
    // missing from the hash, which would put the row on the first receipt.
    QSqlQuery q = db.exec(upitStavkiPosRacuna(receipts), receipts.values);
    while (q.next()) {
        ReceiptLine l;
        l.tip = q.value(1).toString();
        l.sifra = q.value(2).toInt();
        l.kolicina = q.value(3).toDouble();
        l.cijenaBezRabata = q.value(4).toDouble();
        l.rabatPosto = q.value(5).toDouble();
        l.rabatIznos = q.value(6).toDouble();
        l.vrijednost = q.value(7).toDouble();
        l.porezPosto = q.value(8).toDouble();
        l.porezIznos = q.value(9).toDouble();
        l.ukupno = q.value(10).toDouble();
        // Column 11 is the joined article's own code, null when the join found none. That tells a
        // missing article from one whose name is null; for lines other than ART it is null as
        // well.
        l.artikalNaden = !q.value(11).isNull();
        l.nazivArtikla = q.value(12);
        l.opisArtikla = q.value(13);
        rows[byNumber.value(q.value(0).toInt())].lines << l;
    }
    QSqlQuery p = db.exec(upitNaplatePosRacuna(receipts), receipts.values);
    while (p.next())
        rows[byNumber.value(p.value(0).toInt())].payments << std::pair { p.value(1).toString(), p.value(2).toDouble() };
    return rows;
}

// Writes one receipt, once: the totals and the entry counter only ever grow, so a second write()
// on the same object would add to them. It keeps a reference to the heading, which must outlive
// it.
class ReceiptWriter
{
public:
    ReceiptWriter(ReceiptHeading &heading, const ReceiptRows &receipt, const PosReceiptSettings &settings)
        : m_heading(heading)
        , m_settings(settings)
        , m_out(PosReportSettings { settings.sifraSkladista, 0, settings.lineFeedNumber, settings.codePage })
        , m_broj(receipt.broj)
        , m_datum(receipt.datum)
        , m_vrijeme(receipt.vrijeme)
        , m_korisnik(receipt.korisnik)
        , m_partner(receipt.partner)
        , m_lines(receipt.lines)
        , m_payments(receipt.payments)
        , m_hasIssuedPackaging(std::any_of(
              m_lines.cbegin(), m_lines.cend(), [](const ReceiptLine &l) { return l.tip == u"AMB"; }))
    { }

    QStringList write()
    {
        // Read first, since the labels of the totals and payments contain it.
        m_valuta = m_heading.valuta();
        writeHeader();
        writeEntries();
        writeTotals();
        writeTaxes();
        writePackaging();
        writePayments();
        writeFoot();
        return m_out.finished();
    }

private:
    // Lines with names and headings go through text(); the dashes, totals, tax table and footer go
    // through plain().
    void converted(const QString &line) { m_out.text(line); }
    void asIs(const QString &line) { m_out.plain(line); }

    // Refuses a null only; an empty text passes and prints as an empty line or field. The second
    // argument completes the message shown to the user.
    static QString required(const QVariant &value, const QString &what)
    {
        if (value.isNull())
            throw Error(QStringLiteral("Za ispis računa nedostaje %1.").arg(what));
        return value.toString();
    }

    void writeHeader()
    {
        // The records are read by position, in the column order of their SELECT in ReceiptHeading;
        // a change there must be followed here.
        const QSqlRecord &firma = m_heading.firma();
        const QSqlRecord &skladiste = m_heading.skladiste();
        const QSqlRecord &kupac = m_heading.kupac(m_partner);

        const QString naziv = required(firma.value(0), QStringLiteral("naziv firme"));
        // The customer is told from the general retail customer by name, not by code. A named one
        // gets the block with address and tax numbers, and the company's OZNAKA_NA_RACUNU beside
        // its name.
        const bool imenovaniKupac = kupac.value(0).toString() != kupacUMaloprodajiNaziv;
        if (imenovaniKupac)
            converted(cutPadded(naziv, 36) + u' ' + firma.value(6).toString());
        else
            converted(naziv.left(posReportWidth));
        converted(required(firma.value(1), QStringLiteral("adresa firme")));
        converted(required(firma.value(2), QStringLiteral("mjesto firme")));
        // OIB, MB and telephone may be null: the label is then printed with nothing after it.
        converted(QStringLiteral("OIB:") + firma.value(3).toString());
        converted(QStringLiteral("MB:") + firma.value(4).toString());
        converted(QStringLiteral("Tel.:") + firma.value(5).toString());
        converted(required(skladiste.value(0), QStringLiteral("naziv skladišta")));
        converted(required(skladiste.value(1), QStringLiteral("adresa skladišta")));

        QString broj = QStringLiteral("RAČUN br.:%1 Datum:%2").arg(m_broj).arg(core::formatDate(m_datum));
        if (m_settings.ispisVremena)
            broj += QStringLiteral("  ") + m_vrijeme.time().toString(QStringLiteral("HH:mm"));
        converted(broj);
        converted(QStringLiteral("Prodavač:") + m_korisnik);
        if (imenovaniKupac) {
            converted(QStringLiteral("Kupac:") + kupac.value(0).toString());
            converted(QStringLiteral("      ") + kupac.value(1).toString().left(34) + u',' + kupac.value(2).toString());
            converted(QStringLiteral("  OIB:") + kupac.value(3).toString());
            converted(QStringLiteral("   MB:") + kupac.value(4).toString());
        }
    }

    // Ukupno, Popust and Za platiti: the values before and after discount
    // and the discount, each with the tax of its rate.
    void computeTotals()
    {
        // Summed by rate first and taxed afterwards, over all lines, packaging included. A value
        // of 80 after a discount of 20 at 25% gives the factor 1.25: Ukupno 125, Popust 25, Za
        // platiti 100.
        QMap<double, RateSums> byRate;
        for (const ReceiptLine &l : std::as_const(m_lines)) {
            byRate[l.porezPosto].popust += l.rabatIznos;
            byRate[l.porezPosto].osnovica += l.vrijednost;
        }
        for (auto it = byRate.cbegin(); it != byRate.cend(); ++it) {
            const double factor = 1 + it.key() / 100;
            m_ukupno += (it->osnovica + it->popust) * factor;
            m_popust += it->popust * factor;
            m_zaPlatiti += it->osnovica * factor;
        }
    }

    void writeEntries()
    {
        // Must come before the heading, which has the "Pop.%" column only when the receipt carries
        // a discount; writeTotals uses the same sums later.
        computeTotals();
        if (m_popust != 0)
            converted(QStringLiteral("Rbr.Naziv                 Šifra    Pop.%"));
        else
            converted(QStringLiteral("Rbr.Naziv                 Šifra"));
        converted(QStringLiteral(" Količina   Porez%    Cijena       Iznos"));
        asIs(posDashes);
        for (const ReceiptLine &l : std::as_const(m_lines)) {
            if (!isEntry(l))
                continue;
            const bool article = l.tip == u"ART";
            // The counter is a member because writePackaging goes on with it: after three entries
            // the first packaging line is number 4.
            QString first = entryNumber(++m_entries);
            if (article) {
                if (!l.artikalNaden)
                    throw Error(QStringLiteral("Artikal %1 s računa nije pronađen.").arg(l.sifra));
                const QString naziv = required(l.nazivArtikla, QStringLiteral("naziv artikla %1").arg(l.sifra));
                first += articleNameAndCode(naziv, l.opisArtikla, l.rabatPosto);
            } else {
                const QString naziv = required(
                    name("USLUGE", l.sifra, QStringLiteral("Usluga")), QStringLiteral("naziv usluge %1").arg(l.sifra));
                // With popustUslugeUvijek a service shows its discount even at 0%; an article
                // shows one only when it has one.
                first += hasDiscount(l.rabatPosto) || m_settings.popustUslugeUvijek
                    ? cutPadded(naziv, 22) + rightAligned(discountText(l.rabatPosto), 14)
                    : naziv.left(22);
            }
            converted(first);
            // An article's unit price includes the packaging issued with it, although
            // writePackaging lists that packaging again in its own section. The price is before
            // the line's discount, which shows only as a percentage above.
            const double cijena = core::cijenaSPorezom(l.cijenaBezRabata, l.porezPosto) + (article ? packagingOf(l.sifra) : 0);
            converted(priceLine(l.kolicina, l.porezPosto, cijena));
        }
        asIs(posDashes);
    }

    // Fills the 14 columns after the name. Without a discount the code may take them all; with one
    // it is cut to 8 and the discount is aligned right in the rest, so a code of 5 letters leaves
    // it 9 columns. Without a code, 8 blanks and 6 columns keep the discount in the same place.
    static QString articleNameAndCode(const QString &naziv, const QVariant &sifra, double rabatPosto)
    {
        const bool discount = hasDiscount(rabatPosto);
        if (sifra.isNull())
            return discount ? cutPadded(naziv, 22) + QString(8, u' ') + rightAligned(discountText(rabatPosto), 6)
                            : naziv.left(22);
        if (!discount)
            return cutPadded(naziv, 22) + sifra.toString().left(14);
        const QString code = sifra.toString().left(8);
        return cutPadded(naziv, 22) + code + rightAligned(discountText(rabatPosto), 14 - int(code.size()));
    }

    QVariant name(const char *codeTable, int sifra, const QString &what)
    {
        return m_heading.name(codeTable, sifra, what);
    }

    // The price with tax of the packaging issued with each unit of the
    // article, as the receipt's packaging lines charge it.
    double packagingOf(int artikal)
    {
        double iznos = 0;
        // Without packaging issued on the receipt an article charges none.
        if (!m_hasIssuedPackaging)
            return iznos;
        // Two pieces of a packaging per article, issued on a line of 24 pieces totalling 12.00,
        // cost 2 * (12.00 / 24) = 1.00 for each unit. Lines with quantity 0 are passed over, as
        // they would divide by zero.
        for (const auto &[ambalaza, kolicina] : m_heading.packagingOf(artikal))
            for (const ReceiptLine &l : std::as_const(m_lines))
                if (l.tip == u"AMB" && l.sifra == ambalaza && l.kolicina != 0)
                    iznos += kolicina * (l.ukupno / l.kolicina);
        return iznos;
    }

    // "UKUPNO kn :" in a kuna company, "UKUPNO EUR :" in a euro one: the
    // label in the first 18 columns, the amount in the other 22.
    QString currencyLabel(const QString &text) const { return text + u' ' + m_valuta + QStringLiteral(" :"); }

    void writeTotals()
    {
        // The totals were summed in computeTotals; without a discount Ukupno already is the amount
        // to pay, so the other two lines are left out.
        asIs(rightAligned(currencyLabel(QStringLiteral("UKUPNO")), 18) + rightAligned(posAmount(m_ukupno), 22));
        if (m_popust != 0) {
            asIs(rightAligned(currencyLabel(QStringLiteral("Popust")), 18) + rightAligned(posAmount(m_popust), 22));
            asIs(rightAligned(currencyLabel(QStringLiteral("Za platiti")), 18)
                + rightAligned(posAmount(m_zaPlatiti), 22));
        }
        asIs(posDashes);
    }

    void writeTaxes()
    {
        // Packaging is left out here but counted in the totals above, so with packaging on the
        // receipt the table adds up to a different sum. The amounts are those stored with the
        // lines, not recomputed from the rate; the map lists the rates in ascending order.
        QMap<double, RateSums> byRate;
        for (const ReceiptLine &l : std::as_const(m_lines)) {
            if (isPackaging(l))
                continue;
            RateSums &sums = byRate[l.porezPosto];
            sums.osnovica += l.vrijednost;
            sums.porez += l.porezIznos;
            sums.ukupno += l.ukupno;
        }
        asIs(QStringLiteral("Porez%   Osnovica      Porez      Ukupno"));
        for (auto it = byRate.cbegin(); it != byRate.cend(); ++it)
            asIs(rightAligned(posAmount(it.key()), 6) + rightAligned(posAmount(it->osnovica), 11) + rightAligned(posAmount(it->porez), 11)
                + rightAligned(posAmount(it->ukupno), 12));
    }

    // Returned packaging alone is listed without the heading.
    void writePackaging()
    {
        if (m_hasIssuedPackaging) {
            asIs(posDashes);
            converted(QStringLiteral("Ambalaža:"));
            asIs(posDashes);
        }
        for (const ReceiptLine &l : std::as_const(m_lines)) {
            if (!isPackaging(l))
                continue;
            const QString naziv = required(name("AMBALAZA", l.sifra, QStringLiteral("Ambalaža")),
                QStringLiteral("naziv ambalaže %1").arg(l.sifra));
            converted(entryNumber(++m_entries) + naziv.left(22));
            converted(priceLine(l.kolicina, l.porezPosto, core::cijenaSPorezom(l.cijenaBezRabata, l.porezPosto)));
        }
        // Printed also when there is no packaging, as it closes the tax table too and sets the
        // payments apart.
        asIs(doubleSeparator);
    }

    void writePayments()
    {
        // One line per kind, in the order of Croatian letters.
        QMap<QByteArray, std::pair<QString, double>> byKind;
        for (const auto &[tip, iznos] : m_payments) {
            // The sort key gives the order; the kind's own bytes after the zero keep two kinds
            // apart whose sort keys are equal. Payments of the same kind are added: 50 and 20 in
            // cash print as one line of 70.
            auto &kind = byKind[db::croatianSortKey(tip) + '\0' + tip.toUtf8()];
            kind.first = tip;
            kind.second += iznos;
        }
        // The kind is cut so that the label keeps to its 18 columns: to 9
        // letters beside "kn", to 8 beside "EUR".
        const qsizetype kindWidth = std::max<qsizetype>(0, 18 - 4 - currencyLabel(QString()).size());
        for (const auto &[tip, iznos] : std::as_const(byKind))
            converted(rightAligned(currencyLabel(QStringLiteral("Pl. ") + tip.left(kindWidth)), 18)
                + rightAligned(posAmount(iznos), 22));
    }

    void writeFoot()
    {
        const QString &tekst = m_settings.dodatniTekst;
        // Only the additional text is centred; the footer goes out exactly as set.
        converted(QString(centringBlanks(tekst.size()), u' ') + tekst);
        asIs(m_settings.podnozje);
    }

    ReceiptHeading &m_heading;
    const PosReceiptSettings m_settings;
    PosText m_out;

    const int m_broj;
    const QDate m_datum;
    const QDateTime m_vrijeme;
    const QString m_korisnik;
    const int m_partner;
    QString m_valuta; // the domestic currency's name

    // Must stay declared before m_hasIssuedPackaging, whose initialiser reads it: members are
    // initialised in the order of declaration.
    const QList<ReceiptLine> m_lines;
    const QList<std::pair<QString, double>> m_payments;
    double m_ukupno = 0;
    double m_popust = 0;
    double m_zaPlatiti = 0;
    const bool m_hasIssuedPackaging;
    int m_entries = 0;
};

} // namespace

PosReceipts posRacun(const PosReceiptKey &key)
{
    // The values follow the order of the question marks. The condition names its columns through
    // the alias R, which each of the three statements gives to the receipt table.
    return { key.detaljno,
        QStringLiteral("R.SKLADISTE = ? AND R.IRA = ? AND R.GODINA = ? AND R.\"BROJ RACUNA\" = ?"),
        { key.skladiste, key.ira, key.godina, key.broj } };
}

QString upitZaglavljaPosRacuna(const PosReceipts &receipts)
{
    // The condition holds the statement's only question marks, so the selection's values bind as
    // they are. The same goes for the lines and payments statements.
    return QStringLiteral("SELECT R.\"BROJ RACUNA\", R.DATUM, R.DATUM_I_VRIJEME_KNJIZENJA, R.KORISNIK, "
                          "R.\"SIFRA PARTNERA\" FROM %1 R WHERE %2 ORDER BY R.\"BROJ RACUNA\"")
        .arg(table("RACUNI", receipts.detaljno), receipts.uvjet);
}

// Joined on every column of the lines' index, so that each receipt finds
// its lines along it.
QString upitStavkiPosRacuna(const PosReceipts &receipts)
{
    // The article is joined for ART lines only, as a service or packaging code may equal an
    // article's. The LEFT JOIN keeps a line whose article is gone, so that the writer can report
    // it instead of dropping it.
    return QStringLiteral(
        "SELECT S.BROJ_RACUNA, S.TIP_STAVKE, S.SIFRA, S.KOLICINA, S.CIJENA_BEZ_RABATA, S.\"RABAT_%\", S.RABAT_IZNOS, "
        "S.VRIJEDNOST_, S.\"POREZ_%\", S.POREZ_IZNOS, S.UKUPNO_, A.SIFRA, A.NAZIV, A.OPIS FROM %1 R "
        "INNER JOIN %2 S ON S.SKLADISTE = R.SKLADISTE AND S.IRA = 1 AND S.GODINA = R.GODINA "
        "AND S.BROJ_RACUNA = R.\"BROJ RACUNA\" "
        "LEFT JOIN ARTIKLI A ON S.TIP_STAVKE = 'ART' AND A.SIFRA = S.SIFRA "
        "WHERE %3 ORDER BY S.BROJ_RACUNA, S.RBR_STAVKE")
        .arg(table("RACUNI", receipts.detaljno), table("STAVKE_RACUNA", receipts.detaljno), receipts.uvjet);
}

QString upitNaplatePosRacuna(const PosReceipts &receipts)
{
    // Needs no ORDER BY, as writePayments groups and sorts the kinds itself.
    return QStringLiteral("SELECT N.\"Broj računa\", N.Tip, N.Iznos FROM %1 R INNER JOIN %2 N "
                          "ON N.\"Skladište\" = R.SKLADISTE AND N.IRA = R.IRA AND N.Godina = R.GODINA "
                          "AND N.\"Broj računa\" = R.\"BROJ RACUNA\" WHERE %3")
        .arg(table("RACUNI", receipts.detaljno), table("NAPLATA", receipts.detaljno), receipts.uvjet);
}

QString upitAmbalazeArtikla()
{
    return QStringLiteral("SELECT Ambalaza, Kolicina FROM ARTIKLI_AMBALAZA WHERE Artikal = ?");
}

QList<QStringList> tekstoviPosRacuna(db::Database &db, const PosReceipts &receipts, const PosReceiptSettings &settings)
{
    // One heading for the whole selection, so shared data is read once. Creating it reads nothing:
    // an empty selection returns an empty list without touching the company's data.
    ReceiptHeading heading(db, settings.sifraSkladista);
    QList<QStringList> texts;
    for (const ReceiptRows &receipt : readReceipts(db, receipts))
        texts << ReceiptWriter(heading, receipt, settings).write();
    return texts;
}

QStringList tekstPosRacuna(db::Database &db, const PosReceiptKey &key, const PosReceiptSettings &settings)
{
    const QList<QStringList> texts = tekstoviPosRacuna(db, posRacun(key), settings);
    // An empty selection is no error for a range, but a receipt asked for by its key has to exist.
    if (texts.isEmpty())
        throw Error(QStringLiteral("Račun %1/%2 (skladište %3, knjiga %4) nije pronađen.")
                        .arg(key.broj)
                        .arg(key.godina)
                        .arg(key.skladiste)
                        .arg(key.ira));
    return texts.first();
}

} // namespace velto::pos
