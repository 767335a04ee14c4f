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

#include <QMap>
#include <QSqlQuery>

#include <algorithm>

namespace velto::pos {

namespace {

const QString doubleSeparator(posReportWidth, u'=');

struct ReceiptLine
{
    QString tip;
    int sifra = 0;
    double kolicina = 0;
    double cijenaBezRabata = 0;
    double rabatPosto = 0;
    double rabatIznos = 0;
    double vrijednost = 0;
    double porezPosto = 0;
    double porezIznos = 0;
    double ukupno = 0;
};

bool isEntry(const ReceiptLine &l)
{
    return l.tip == u"ART" || l.tip == u"USL";
}

bool isPackaging(const ReceiptLine &l)
{
    return l.tip == u"AMB" || l.tip == u"AMP";
}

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
    return rightAligned(posQuantity(kolicina), 9) + rightAligned(posAmount(porezPosto), 9) + rightAligned(posAmount(cijena), 10)
        + rightAligned(posAmount(cijena * kolicina), 12);
}

struct RateSums
{
    double popust = 0;
    double osnovica = 0;
    double porez = 0;
    double ukupno = 0;
};

class ReceiptWriter
{
public:
    ReceiptWriter(db::Database &db, const PosReceiptKey &key, const PosReceiptSettings &settings)
        : m_db(db)
        , m_key(key)
        , m_settings(settings)
        , m_out(PosReportSettings { settings.sifraSkladista, 0, settings.lineFeedNumber, settings.codePage })
    { }

    QStringList write()
    {
        readHeader();
        m_valuta = core::nazivDomaceValute(m_db);
        readLines();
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
    void converted(const QString &line) { m_out.text(line); }
    void asIs(const QString &line) { m_out.plain(line); }

    QString table(const char *ordinary) const
    {
        return QString::fromLatin1(ordinary) + (m_key.detaljno ? QStringLiteral("_DETALJNO") : QString());
    }

    QString receiptName() const
    {
        return QStringLiteral("%1/%2 (skladište %3, knjiga %4)")
            .arg(m_key.broj)
            .arg(m_key.godina)
            .arg(m_key.skladiste)
            .arg(m_key.ira);
    }

    static QString required(const QVariant &value, const QString &what)
    {
        if (value.isNull())
            throw Error(QStringLiteral("Za ispis računa nedostaje %1.").arg(what));
        return value.toString();
    }

    void readHeader()
    {
        QSqlQuery h = m_db.exec(QStringLiteral("SELECT SKLADISTE, GODINA, \"BROJ RACUNA\", DATUM, "
                                               "DATUM_I_VRIJEME_KNJIZENJA, KORISNIK, \"SIFRA PARTNERA\" FROM %1 "
                                               "WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND \"BROJ RACUNA\" = ?")
                                    .arg(table("RACUNI")),
            { m_key.skladiste, m_key.ira, m_key.godina, m_key.broj });
        if (!h.next())
            throw Error(QStringLiteral("Račun %1 nije pronađen.").arg(receiptName()));
        m_broj = h.value(2).toInt();
        m_datum = db::dateFromIso(h.value(3));
        m_vrijeme = db::dateTimeFromIso(h.value(4));
        m_korisnik = h.value(5).toString();
        m_partner = h.value(6).toInt();
    }

    void readLines()
    {
        QSqlQuery q = m_db.exec(upitStavkiPosRacuna(m_key.detaljno), { m_key.skladiste, m_key.godina, m_key.broj });
        while (q.next()) {
            ReceiptLine l;
            l.tip = q.value(0).toString();
            l.sifra = q.value(1).toInt();
            l.kolicina = q.value(2).toDouble();
            l.cijenaBezRabata = q.value(3).toDouble();
            l.rabatPosto = q.value(4).toDouble();
            l.rabatIznos = q.value(5).toDouble();
            l.vrijednost = q.value(6).toDouble();
            l.porezPosto = q.value(7).toDouble();
            l.porezIznos = q.value(8).toDouble();
            l.ukupno = q.value(9).toDouble();
            m_lines << l;
        }
    }

    void writeHeader()
    {
        QSqlQuery firma = m_db.exec(QStringLiteral("SELECT NAZIV, ADRESA, MJESTO, OIB, \"MB/JMBG\", TELEFON, "
                                                   "OZNAKA_NA_RACUNU FROM PODACI_FIRME"));
        if (!firma.next())
            throw Error(QStringLiteral("Podaci o firmi nisu upisani."));
        QSqlQuery skladiste = m_db.exec(
            QStringLiteral("SELECT NAZIV, ADRESA FROM SKLADISTA WHERE SIFRA = ?"), { m_settings.sifraSkladista });
        if (!skladiste.next())
            throw Error(QStringLiteral("Skladište %1 nije pronađeno.").arg(m_settings.sifraSkladista));
        QSqlQuery kupac
            = m_db.exec(QStringLiteral("SELECT NAZIV, ADRESA, MJESTO, OIB, \"MB/JMBG\" FROM PARTNERI WHERE SIFRA = ?"),
                { m_partner });
        if (!kupac.next())
            throw Error(QStringLiteral("Partner %1 s računa nije pronađen.").arg(m_partner));

        const QString naziv = required(firma.value(0), QStringLiteral("naziv firme"));
        const bool imenovaniKupac = kupac.value(0).toString() != kupacUMaloprodajiNaziv;
        if (imenovaniKupac)
            converted(cutPadded(naziv, 36) + u' ' + firma.value(6).toString());
        else
            converted(naziv.left(posReportWidth));
        converted(required(firma.value(1), QStringLiteral("adresa firme")));
        converted(required(firma.value(2), QStringLiteral("mjesto firme")));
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
        computeTotals();
        if (m_popust != 0)
            converted(QStringLiteral("Rbr.Naziv                 Šifra    Pop.%"));
        else
            converted(QStringLiteral("Rbr.Naziv                 Šifra"));
        converted(QStringLiteral(" Količina   Porez%    Cijena       Iznos"));
        asIs(posDashes);
        for (const ReceiptLine &l : std::as_const(m_lines)) {
            if (l.tip == u"AMB")
                m_hasIssuedPackaging = true;
            if (!isEntry(l))
                continue;
            const bool article = l.tip == u"ART";
            QString first = entryNumber(++m_entries);
            if (article) {
                QSqlQuery a = m_db.exec(QStringLiteral("SELECT NAZIV, OPIS FROM ARTIKLI WHERE SIFRA = ?"), { l.sifra });
                if (!a.next())
                    throw Error(QStringLiteral("Artikal %1 s računa nije pronađen.").arg(l.sifra));
                const QString naziv = required(a.value(0), QStringLiteral("naziv artikla %1").arg(l.sifra));
                first += articleNameAndCode(naziv, a.value(1), l.rabatPosto);
            } else {
                const QString naziv = required(
                    name("USLUGE", l.sifra, QStringLiteral("Usluga")), QStringLiteral("naziv usluge %1").arg(l.sifra));
                first += hasDiscount(l.rabatPosto) || m_settings.popustUslugeUvijek
                    ? cutPadded(naziv, 22) + rightAligned(discountText(l.rabatPosto), 14)
                    : naziv.left(22);
            }
            converted(first);
            const double cijena = core::cijenaSPorezom(l.cijenaBezRabata, l.porezPosto) + (article ? packagingOf(l.sifra) : 0);
            converted(priceLine(l.kolicina, l.porezPosto, cijena));
        }
        asIs(posDashes);
    }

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
        QSqlQuery q = m_db.exec(
            QStringLiteral("SELECT NAZIV FROM %1 WHERE SIFRA = ?").arg(QLatin1String(codeTable)), { sifra });
        if (!q.next())
            throw Error(QStringLiteral("%1 %2 s računa nije pronađena.").arg(what).arg(sifra));
        return q.value(0);
    }

    // The price with tax of the packaging issued with each unit of the
    // article, as the receipt's packaging lines charge it.
    double packagingOf(int artikal)
    {
        double iznos = 0;
        QSqlQuery q = m_db.exec(upitAmbalazeArtikla(), { artikal });
        while (q.next())
            for (const ReceiptLine &l : std::as_const(m_lines))
                if (l.tip == u"AMB" && l.sifra == q.value(0).toInt() && l.kolicina != 0)
                    iznos += q.value(1).toDouble() * (l.ukupno / l.kolicina);
        return iznos;
    }

    // "UKUPNO kn :" in a kuna company, "UKUPNO EUR :" in a euro one: the
    // label in the first 18 columns, the amount in the other 22.
    QString currencyLabel(const QString &text) const { return text + u' ' + m_valuta + QStringLiteral(" :"); }

    void writeTotals()
    {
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
        asIs(doubleSeparator);
    }

    void writePayments()
    {
        QSqlQuery q
            = m_db.exec(upitNaplatePosRacuna(m_key.detaljno), { m_key.skladiste, m_key.ira, m_key.godina, m_key.broj });
        // One line per kind, in the order of Croatian letters.
        QMap<QByteArray, std::pair<QString, double>> byKind;
        while (q.next()) {
            const QString tip = q.value(0).toString();
            auto &kind = byKind[db::croatianSortKey(tip) + '\0' + tip.toUtf8()];
            kind.first = tip;
            kind.second += q.value(1).toDouble();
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
        converted(QString(centringBlanks(tekst.size()), u' ') + tekst);
        asIs(m_settings.podnozje);
    }

    db::Database &m_db;
    const PosReceiptKey m_key;
    const PosReceiptSettings m_settings;
    PosText m_out;

    int m_broj = 0;
    QDate m_datum;
    QDateTime m_vrijeme;
    QString m_korisnik;
    int m_partner = 0;
    QString m_valuta; // the domestic currency's name

    QList<ReceiptLine> m_lines;
    double m_ukupno = 0;
    double m_popust = 0;
    double m_zaPlatiti = 0;
    bool m_hasIssuedPackaging = false;
    int m_entries = 0;
};

} // namespace

QString upitStavkiPosRacuna(bool detaljno)
{
    return QStringLiteral(
        "SELECT TIP_STAVKE, SIFRA, KOLICINA, CIJENA_BEZ_RABATA, \"RABAT_%\", RABAT_IZNOS, VRIJEDNOST_, "
        "\"POREZ_%\", POREZ_IZNOS, UKUPNO_ FROM %1 WHERE SKLADISTE = ? AND IRA = 1 AND GODINA = ? "
        "AND BROJ_RACUNA = ? ORDER BY RBR_STAVKE")
        .arg(detaljno ? QLatin1String("STAVKE_RACUNA_DETALJNO") : QLatin1String("STAVKE_RACUNA"));
}

QString upitNaplatePosRacuna(bool detaljno)
{
    return QStringLiteral("SELECT Tip, Iznos FROM %1 WHERE \"Skladište\" = ? AND IRA = ? AND Godina = ? "
                          "AND \"Broj računa\" = ?")
        .arg(detaljno ? QLatin1String("NAPLATA_DETALJNO") : QLatin1String("NAPLATA"));
}

QString upitAmbalazeArtikla()
{
    return QStringLiteral("SELECT Ambalaza, Kolicina FROM ARTIKLI_AMBALAZA WHERE Artikal = ?");
}

QStringList tekstPosRacuna(db::Database &db, const PosReceiptKey &key, const PosReceiptSettings &settings)
{
    return ReceiptWriter(db, key, settings).write();
}

} // namespace velto::pos
