#include "pos/handoverfile.h"

#include "core/numberformat.h"
#include "db/error.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QStandardPaths>

namespace velto::pos {

namespace {

// The elements of one container and the place the messages name.
class XmlContainer
{
public:
    XmlContainer(const QDomElement &element, QString where)
        : m_element(element)
        , m_where(std::move(where))
    { }

    // The first element of this name beneath the container, at any depth.
    QDomElement element(const QString &name) const
    {
        const QDomElement found = m_element.elementsByTagName(name).item(0).toElement();
        if (found.isNull())
            throw Error(QStringLiteral("U datoteci računa nedostaje element \"%1\"%2.").arg(name, m_where));
        return found;
    }

    QString text(const QString &name) const { return element(name).text().trimmed(); }

    double number(const QString &name) const
    {
        const QString value = text(name);
        const std::optional<double> read = core::readNumber(value);
        if (!read)
            throw Error(
                QStringLiteral("Element \"%1\"%2 u datoteci računa nije broj: \"%3\".").arg(name, m_where, value));
        return *read;
    }

private:
    QDomElement m_element;
    QString m_where;
};

// The first element of this name anywhere in the document.
QDomElement documentElement(const QDomDocument &document, const QString &name)
{
    const QDomElement found = document.elementsByTagName(name).item(0).toElement();
    if (found.isNull())
        throw Error(QStringLiteral("U datoteci računa nedostaje element \"%1\".").arg(name));
    return found;
}

// The date before the "T" of the XML date-time form.
QDate datumIzDatoteke(const QString &value)
{
    const qsizetype t = value.indexOf(QLatin1Char('T'));
    const QDate datum = t < 0 ? QDate() : QDate::fromString(value.left(t), Qt::ISODate);
    if (!datum.isValid())
        throw Error(QStringLiteral("Element \"Datum\" u datoteci računa nije datum i vrijeme (gggg-mm-ddThh:mm:ss): "
                                   "\"%1\".")
                        .arg(value));
    return datum;
}

// The children of Racun are elements and nothing else.
void provjeriSadrzajRacuna(const QDomElement &racun)
{
    for (QDomNode child = racun.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement())
            throw Error(QStringLiteral("Element \"Racun\" u datoteci računa smije sadržavati samo elemente, a sadrži "
                                       "i %1 \"%2\".")
                            .arg(child.isComment() ? QStringLiteral("komentar") : QStringLiteral("tekst"),
                                child.nodeValue().trimmed()));
    }
}

QList<QDomElement> children(const QDomElement &parent, const QString &name)
{
    QList<QDomElement> found;
    for (QDomElement e = parent.firstChildElement(name); !e.isNull(); e = e.nextSiblingElement(name))
        found << e;
    return found;
}

// The sender's list pairs a code with a name; of several entries of one
// code the last counts.
QString nazivUsluge(const QList<QDomElement> &popis, const QString &sifra, int redni)
{
    QString naziv;
    bool found = false;
    for (qsizetype i = 0; i < popis.size(); ++i) {
        const XmlContainer usluga(popis[i], QStringLiteral(" u %1. elementu \"Usluge\"").arg(i + 1));
        if (usluga.text(QStringLiteral("Sifra")) != sifra)
            continue;
        naziv = usluga.text(QStringLiteral("Naziv"));
        found = true;
    }
    // Booking it under another service's name would bill the wrong work.
    if (!found)
        throw Error(QStringLiteral("Šifra \"%1\" %2. obavljene usluge nije među elementima \"Usluge\" datoteke računa: "
                                   "nije poznat naziv usluge.")
                        .arg(sifra)
                        .arg(redni));
    return naziv;
}

} // namespace

QString datotekaPredanogRacuna(const QString &postavka)
{
    if (!postavka.isEmpty())
        return postavka;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("velto_racun.xml"));
}

PredaniRacun procitajPredaniRacun(const QString &putanja)
{
    QFile file(putanja);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(
            QStringLiteral("Datoteka računa %1 ne postoji ili se ne može pročitati.").arg(putanja), file.errorString());
    QDomDocument document;
    QString why;
    int line = 0;
    int column = 0;
    if (!document.setContent(&file, &why, &line, &column))
        throw Error(QStringLiteral("Datoteka računa %1 nije ispravna XML datoteka (redak %2, stupac %3).")
                        .arg(putanja)
                        .arg(line)
                        .arg(column),
            why);

    const QDomElement racunElement = documentElement(document, QStringLiteral("Racun"));
    const XmlContainer zaglavlje(
        documentElement(document, QStringLiteral("Zaglavlje")), QStringLiteral(" u elementu \"Zaglavlje\""));
    const XmlContainer racun(racunElement, QStringLiteral(" u elementu \"Racun\""));

    PredaniRacun r;
    r.datum = datumIzDatoteke(zaglavlje.text(QStringLiteral("Datum")));
    r.prezimeIme = racun.text(QStringLiteral("PrezimeIme"));
    r.adresa = racun.text(QStringLiteral("Adresa"));
    r.mjesto = racun.text(QStringLiteral("Mjesto"));
    r.telefon = racun.text(QStringLiteral("Telefon"));
    r.nacinPlacanja = racun.text(QStringLiteral("NacinPlacanja"));
    r.tipKartice = racun.text(QStringLiteral("TipKartice"));
    provjeriSadrzajRacuna(racunElement);

    const QList<QDomElement> popis = children(racunElement, QStringLiteral("Usluge"));
    const QList<QDomElement> obavljene = children(racunElement, QStringLiteral("ObavljeneUsluge"));
    if (obavljene.isEmpty())
        throw Error(QStringLiteral("U datoteci računa nema nijedne obavljene usluge (element \"ObavljeneUsluge\")."));
    for (qsizetype i = 0; i < obavljene.size(); ++i) {
        const XmlContainer obavljena(obavljene[i], QStringLiteral(" u %1. elementu \"ObavljeneUsluge\"").arg(i + 1));
        ObavljenaUsluga u;
        u.sifra = obavljena.text(QStringLiteral("Sifra"));
        u.cijena = obavljena.number(QStringLiteral("Cijena"));
        u.popustPosto = obavljena.number(QStringLiteral("PopustPosto"));
        u.napomena = obavljena.text(QStringLiteral("Napomena"));
        r.usluge << u;
    }
    // Every entry of the sender's list names its code, also one no
    // performed service uses.
    for (qsizetype i = 0; i < popis.size(); ++i)
        XmlContainer(popis[i], QStringLiteral(" u %1. elementu \"Usluge\"").arg(i + 1))
            .element(QStringLiteral("Sifra"));
    for (qsizetype i = 0; i < r.usluge.size(); ++i)
        r.usluge[i].naziv = nazivUsluge(popis, r.usluge[i].sifra, int(i + 1));
    return r;
}

} // namespace velto::pos
