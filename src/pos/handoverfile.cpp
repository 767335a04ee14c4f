/*
 * Turns an XML invoice file into a PredaniRacun, or throws an Error that names what is wrong with
 * it. readFile makes one pass over the content and hands each element and text to the Containers
 * that are open; it refuses only what concerns the file as a whole, such as its depth, its entry
 * counts or broken XML. Whether a wanted element is present, short enough or a number is judged
 * later, when procitajPredaniRacun asks a Container for it. The names of the services are filled
 * in last, from the sender's own list.
 */
#include "pos/handoverfile.h"

#include "core/numberformat.h"
#include "db/error.h"
#include "reports/engine/boundedfile.h"
#include "state/programfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>


namespace velto::pos {

namespace {

// What no invoice needs: the file is read as it streams, so these bound
// the memory and time that a wrong or hostile file can take.
constexpr qint64 maxFileSize = 10 * reports::megabyte;
constexpr int maxDepth = 64;
constexpr qsizetype maxEntries = 10000; // of ObavljeneUsluge and of Usluge each
constexpr qsizetype maxText = 255; // names, address, phone, payment, codes
constexpr qsizetype maxNote = 1000;
// Blanks around a value that the length of its text does not count.
constexpr qsizetype blankAllowance = 1024;
constexpr double maxPrice = 1e9;

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The first element of each wanted name beneath one container, its text
// gathered while the reader passes through it.
class Container
{
public:
    // limit counts characters after trimming; blankAllowance is added to it only while the text is
    // being gathered.
    struct Wanted
    {
        QLatin1StringView name;
        qsizetype limit;
    };

    Container(std::initializer_list<Wanted> wanted, QString where)
        : m_where(std::move(where))
    {
        for (const Wanted &w : wanted) {
            Value v;
            v.name = w.name;
            v.limit = w.limit;
            m_values.append(v);
        }
    }

    // Depths count from 1 at the root element, so 0 can stand for a container that was never
    // opened.
    void open(int depth) { m_depth = depth; }
    bool isOpen() const { return m_depth > 0; }

    // An element starts beneath the open container.
    void start(QStringView name, int depth)
    {
        if (!isOpen())
            return;
        for (Value &v : m_values) {
            // Once found, a name is not taken again, so a repeated element neither replaces nor
            // extends the first one's text. The match holds at any depth beneath the container,
            // not just for its direct children.
            if (!v.found && name == v.name) {
                v.found = true;
                v.depth = depth;
            }
        }
    }

    void characters(QStringView text)
    {
        for (Value &v : m_values) {
            // Depth 0 means the reader is outside the element. Inside it, the text of nested
            // elements is gathered as well, since only the element's own end tag resets the depth.
            if (v.depth == 0)
                continue;
            // Text can arrive in several pieces, so the bound is checked before each is added.
            // With a limit of 255 at most 1279 characters are kept; a piece that would exceed this
            // is dropped and the flag stays set, so that text() refuses the value instead of
            // returning it cut short.
            if (v.text.size() + text.size() > v.limit + blankAllowance)
                v.tooLong = true;
            else
                v.text += text;
        }
    }

    // Must be given the depth of the element that is closing, the same number start() or open()
    // got for it; elements nested deeper then leave the value open.
    void end(int depth)
    {
        for (Value &v : m_values) {
            if (v.depth == depth)
                v.depth = 0;
        }
        // -1 closes the container for good: isOpen() is false, and no element has that depth.
        if (depth == m_depth)
            m_depth = -1;
    }

    // The element's text without surrounding blanks.
    QString text(QLatin1StringView name) const
    {
        const Value &v = value(name);
        // The length is judged after trimming: 200 letters among 500 blanks pass a limit of 255,
        // while 300 letters fit the gathered text but are refused here.
        const QString text = v.text.trimmed();
        if (v.tooLong || text.size() > v.limit)
            throw Error(QStringLiteral("Element \"%1\"%2 u datoteci računa je predug (više od %3 znakova).")
                            .arg(name, m_where)
                            .arg(v.limit));
        return text;
    }

    // An empty element counts as no number unless readNumber accepts it; there is no default for a
    // missing or unreadable value.
    double number(QLatin1StringView name) const
    {
        const QString value = text(name);
        const std::optional<double> read = core::readNumber(value);
        if (!read)
            throw Error(
                QStringLiteral("Element \"%1\"%2 u datoteci računa nije broj: \"%3\".").arg(name, m_where, value));
        return *read;
    }

    // A number within [0, most]; a minus sign, also on a zero, is refused:
    // no invoice line holds a negative price or discount.
    double number(QLatin1StringView name, double most, const QString &what) const
    {
        const double read = number(name);
        // The text is checked for its sign because -0 is not less than 0, and the negated
        // comparison also refuses a value that is not a number, for which every comparison is
        // false.
        if (read < 0 || text(name).startsWith(u'-') || !(read <= most))
            throw Error(QStringLiteral("Element \"%1\"%2 u datoteci računa nije %3: \"%4\".")
                            .arg(name, m_where, what, text(name)));
        return read;
    }

    // Checks presence only: an empty element passes, and the length is not looked at.
    void require(QLatin1StringView name) const { value(name); }

private:
    // One wanted element and what has been gathered of it; found stays true after the element
    // ends, while depth returns to 0.
    struct Value
    {
        QLatin1StringView name;
        qsizetype limit = 0;
        QString text;
        int depth = 0; // while the reader is inside the element
        bool found = false;
        bool tooLong = false;
    };

    // The name must be one of those the container was built with, because the end of the loop
    // counts as unreachable. A wanted element that the file lacks throws here, so every reader of
    // a value also checks that it exists.
    const Value &value(QLatin1StringView name) const
    {
        for (const Value &v : m_values) {
            if (v.name == name) {
                if (!v.found)
                    throw Error(QStringLiteral("U datoteci računa nedostaje element \"%1\"%2.").arg(name, m_where));
                return v;
            }
        }
        Q_UNREACHABLE();
    }

    QList<Value> m_values;
    // Begins with a blank, as the messages put it straight after the quoted element name.
    QString m_where;
    int m_depth = 0; // the container's own, while the reader is inside it
};

Container racunContainer()
{
    return Container({ { QLatin1StringView("PrezimeIme"), maxText }, { QLatin1StringView("Adresa"), maxText },
                         { QLatin1StringView("Mjesto"), maxText }, { QLatin1StringView("Telefon"), maxText },
                         { QLatin1StringView("NacinPlacanja"), maxText },
                         { QLatin1StringView("TipKartice"), maxText } },
        QStringLiteral(" u elementu \"Racun\""));
}

// redni counts from 1 and appears only in messages, so that the user can find the entry in the
// file.
Container obavljenaContainer(qsizetype redni)
{
    return Container({ { QLatin1StringView("Sifra"), maxText }, { QLatin1StringView("Cijena"), maxText },
                         { QLatin1StringView("PopustPosto"), maxText }, { QLatin1StringView("Napomena"), maxNote } },
        QStringLiteral(" u %1. elementu \"ObavljeneUsluge\"").arg(redni));
}

Container uslugaContainer(qsizetype redni)
{
    return Container({ { QLatin1StringView("Sifra"), maxText }, { QLatin1StringView("Naziv"), maxText } },
        QStringLiteral(" u %1. elementu \"Usluge\"").arg(redni));
}

// What the reader gathers in one pass: the first Racun and Zaglavlje
// anywhere, and the services that are Racun's own children.
struct ReadFile
{
    bool racunFound = false;
    bool zaglavljeFound = false;
    Container racun = racunContainer();
    Container zaglavlje { { { QLatin1StringView("Datum"), maxText } }, QStringLiteral(" u elementu \"Zaglavlje\"") };
    QList<Container> obavljene;
    QList<Container> popis;
    // The first thing directly in Racun that is no element.
    QString notElement;
};

// Reads the file as it streams. The document type is refused, so no
// entity is ever declared, and none is expanded or fetched.
ReadFile readFile(const QString &from, const QString &putanja)
{
    // from is the file that is opened, putanja the name the messages show for it; the two can
    // differ.
    if (!QFileInfo::exists(from))
        throw Error(QStringLiteral("Datoteka računa %1 ne postoji.").arg(shown(putanja)));
    const QByteArray content = reports::readBoundedFile(from, maxFileSize, putanja);

    ReadFile r;
    QXmlStreamReader xml(content);
    int depth = 0;
    int racunDepth = 0;
    // Earlier services are already closed, so the last of each list is enough. The pointers are
    // collected anew for every token, because appending to a list can move its containers.
    // Containers not open at the moment are included and ignore what they are given.
    const auto open = [&] {
        QList<Container *> all { &r.racun, &r.zaglavlje };
        if (!r.obavljene.isEmpty())
            all << &r.obavljene.last();
        if (!r.popis.isEmpty())
            all << &r.popis.last();
        return all;
    };
    // With Racun at depth 1, the text inside its child PrezimeIme is read at depth 2 and so does
    // not count as lying directly in Racun.
    const auto directlyInRacun = [&] { return r.racun.isOpen() && depth == racunDepth; };
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            // Counted before anything else, so the root has depth 1 and the containers below see
            // the element's own depth.
            if (++depth > maxDepth)
                throw Error(QStringLiteral("Datoteka računa %1 ima elemente ugniježđene dublje od %2 razina: nije "
                                           "proknjižena.")
                                .arg(shown(putanja))
                                .arg(maxDepth));
            const QStringView name = xml.name();
            // Runs before this element opens a container of its own, so a container is offered
            // only what lies beneath it.
            for (Container *c : open())
                c->start(name, depth);
            // Service entries count only as direct children of the first Racun; elements of the
            // same name deeper down or elsewhere open no container.
            if (r.racun.isOpen() && depth == racunDepth + 1) {
                QList<Container> *list = name == u"ObavljeneUsluge" ? &r.obavljene
                    : name == u"Usluge"                             ? &r.popis
                                                                    : nullptr;
                // Checked before the append, so entry 10000 is still taken and the next one
                // refuses the file.
                if (list && list->size() >= maxEntries)
                    throw Error(QStringLiteral("Datoteka računa %1 ima više od %2 elemenata \"%3\": nije proknjižena.")
                                    .arg(shown(putanja))
                                    .arg(maxEntries)
                                    .arg(name));
                // The size before the append plus 1 is the new entry's number in the messages.
                if (list == &r.obavljene)
                    r.obavljene << obavljenaContainer(r.obavljene.size() + 1);
                else if (list)
                    r.popis << uslugaContainer(r.popis.size() + 1);
                if (list)
                    list->last().open(depth);
            } else if (!r.racunFound && name == u"Racun") {
                r.racunFound = true;
                racunDepth = depth;
                r.racun.open(depth);
            }
            // Not an else branch: Zaglavlje may stand inside Racun as well as beside it, and a
            // direct child of Racun has already gone through the branch above.
            if (!r.zaglavljeFound && name == u"Zaglavlje") {
                r.zaglavljeFound = true;
                r.zaglavlje.open(depth);
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            // The containers must be told before depth is lowered, since they compare it with the
            // depth recorded at the start tag.
            for (Container *c : open())
                c->end(depth);
            --depth;
            break;
        case QXmlStreamReader::Characters:
            // Line breaks and indentation between the elements are allowed. Only the first
            // offending text is kept, and it is reported by procitajPredaniRacun, after the pass.
            if (directlyInRacun() && !xml.isWhitespace() && r.notElement.isEmpty())
                r.notElement = QStringLiteral("tekst \"%1\"").arg(xml.text().trimmed().left(maxText));
            for (Container *c : open())
                c->characters(xml.text());
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            // Comments and processing instructions elsewhere in the file are passed over and add
            // nothing to a gathered text.
            if (directlyInRacun() && r.notElement.isEmpty())
                r.notElement = xml.tokenType() == QXmlStreamReader::Comment
                    ? QStringLiteral("komentar \"%1\"").arg(xml.text().trimmed().left(maxText))
                    : QStringLiteral("tekst \"%1\"").arg(xml.processingInstructionData().trimmed().left(maxText));
            break;
        case QXmlStreamReader::DTD:
            throw Error(QStringLiteral("Datoteka računa %1 sadrži definiciju tipa dokumenta (DOCTYPE), koju datoteka "
                                       "računa ne smije imati: nije proknjižena.")
                            .arg(shown(putanja)));
        case QXmlStreamReader::EntityReference:
            throw Error(QStringLiteral("Datoteka računa %1 sadrži nepoznati entitet \"&%2;\": nije proknjižena.")
                            .arg(shown(putanja), xml.name()));
        default:
            break;
        }
    }
    // The loop also ends on a parse error, for instance in a truncated file. Without this check
    // the values gathered up to that point would pass for a complete invoice.
    if (xml.hasError())
        throw Error(QStringLiteral("Datoteka računa %1 nije ispravna XML datoteka (redak %2, stupac %3).")
                        .arg(shown(putanja))
                        .arg(xml.lineNumber())
                        .arg(xml.columnNumber()),
            xml.errorString());
    return r;
}

// The date before the "T" of the XML date-time form.
QDate datumIzDatoteke(const QString &value)
{
    const qsizetype t = value.indexOf(QLatin1Char('T'));
    // 2024-03-05T10:20:00 has its T at index 10, so 2024-03-05 is parsed. The part after the T is
    // not examined, and a value without a T is refused even when it is a valid date.
    const QDate datum = t < 0 ? QDate() : QDate::fromString(value.left(t), Qt::ISODate);
    if (!datum.isValid())
        throw Error(QStringLiteral("Element \"Datum\" u datoteci računa nije datum i vrijeme (gggg-mm-ddThh:mm:ss): "
                                   "\"%1\".")
                        .arg(value));
    return datum;
}

// The sender's list pairs a code with a name; of several entries of one
// code the last counts.
QString nazivUsluge(const QList<Container> &popis, const QString &sifra, int redni)
{
    QString naziv;
    bool found = false;
    for (const Container &usluga : popis) {
        // Codes are compared as trimmed text, so 01 and 1 are different services.
        if (usluga.text(QLatin1StringView("Sifra")) != sifra)
            continue;
        // There is no break, so a later entry of the same code overwrites the name. The name is
        // read only for matching entries; one whose code no service uses may lack its Naziv.
        naziv = usluga.text(QLatin1StringView("Naziv"));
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
    // A path from the settings is taken as it is; only an empty one leads to the fixed file name
    // in the data folder.
    if (!postavka.isEmpty())
        return postavka;
    return QDir(dataFolder()).filePath(QStringLiteral("velto_racun.xml"));
}

PredaniRacun procitajPredaniRacun(const QString &putanja, const QString &ime)
{
    // An empty ime makes the messages name the path itself.
    const ReadFile file = readFile(putanja, ime.isEmpty() ? putanja : ime);
    if (!file.racunFound)
        throw Error(QStringLiteral("U datoteci računa nedostaje element \"Racun\"."));
    if (!file.zaglavljeFound)
        throw Error(QStringLiteral("U datoteci računa nedostaje element \"Zaglavlje\"."));

    PredaniRacun r;
    // The checks run in this order and the first failure is the one reported, so a bad date hides
    // any trouble in the customer's data or the services.
    r.datum = datumIzDatoteke(file.zaglavlje.text(QLatin1StringView("Datum")));
    r.prezimeIme = file.racun.text(QLatin1StringView("PrezimeIme"));
    r.adresa = file.racun.text(QLatin1StringView("Adresa"));
    r.mjesto = file.racun.text(QLatin1StringView("Mjesto"));
    r.telefon = file.racun.text(QLatin1StringView("Telefon"));
    r.nacinPlacanja = file.racun.text(QLatin1StringView("NacinPlacanja"));
    r.tipKartice = file.racun.text(QLatin1StringView("TipKartice"));
    // Every text of Racun has been read by now, so a missing or overlong element is reported
    // before stray content.
    if (!file.notElement.isEmpty())
        throw Error(QStringLiteral("Element \"Racun\" u datoteci računa smije sadržavati samo elemente, a sadrži i %1.")
                        .arg(file.notElement));

    if (file.obavljene.isEmpty())
        throw Error(QStringLiteral("U datoteci računa nema nijedne obavljene usluge (element \"ObavljeneUsluge\")."));
    for (const Container &obavljena : file.obavljene) {
        ObavljenaUsluga u;
        u.sifra = obavljena.text(QLatin1StringView("Sifra"));
        // Both bounds are allowed: a price of 0 and one of exactly maxPrice pass.
        u.cijena = obavljena.number(QLatin1StringView("Cijena"), maxPrice,
            QStringLiteral("cijena od 0 do %1").arg(core::formatNumber(maxPrice, QStringLiteral("#,##0"))));
        u.popustPosto = obavljena.number(
            QLatin1StringView("PopustPosto"), 100, QStringLiteral("popust od 0 do 100 posto"));
        u.napomena = obavljena.text(QLatin1StringView("Napomena"));
        r.usluge << u;
    }
    // Every entry of the sender's list names its code, also one no
    // performed service uses.
    for (const Container &usluga : file.popis)
        usluga.require(QLatin1StringView("Sifra"));
    // Runs once all services are read and every list entry is known to have a code; i + 1 gives
    // the message the same numbering from 1 that the containers use.
    for (qsizetype i = 0; i < r.usluge.size(); ++i)
        r.usluge[i].naziv = nazivUsluge(file.popis, r.usluge[i].sifra, int(i + 1));
    return r;
}

} // namespace velto::pos
