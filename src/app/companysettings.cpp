#include "app/companysettings.h"

#include "app/state/programstate.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"

#include <QDate>

#include <cmath>

namespace velto::app {

namespace {

const QString stockMethodKey = QStringLiteral("Vođenje skladišta");
const QString yearKey = QStringLiteral("Godina koja se knjiži");

class CompanyReader
{
public:
    explicit CompanyReader(db::Database &db)
        : m_db(db)
    {
    }

    std::optional<QVariant> value(const QString &key)
    {
        QSqlQuery q = m_db.exec(QStringLiteral("SELECT Vrijednost FROM Konfiguracija WHERE Naziv = ?"), {key});
        if (!q.next())
            return std::nullopt;
        return q.value(0);
    }

    void write(const QString &key, const QString &value)
    {
        m_db.exec(QStringLiteral("UPDATE Konfiguracija SET Vrijednost = ? WHERE Naziv = ?"), {value, key});
    }

    void add(const QString &key, const QString &value)
    {
        m_db.exec(QStringLiteral("INSERT INTO Konfiguracija (Naziv, Vrijednost) VALUES (?, ?)"), {key, value});
    }

    // A flag is on only for the exact text "DA"; a missing row gives `absent`.
    bool flag(const QString &key, bool absent = false)
    {
        const auto v = value(key);
        return v ? v->toString() == u"DA" : absent;
    }

    void number(const QString &key, int &target, int absent)
    {
        const auto v = value(key);
        if (!v) {
            target = absent;
            return;
        }
        bool ok = false;
        const double parsed = core::parseNumber(v->toString(), &ok);
        if (!ok || v->isNull() || std::abs(parsed) > 2147483647.0)
            throw Error(QStringLiteral("Neispravna vrijednost postavke \"%1\": %2").arg(key, v->toString()));
        target = int(std::lround(parsed));
    }

    void text(const QString &key, QString &target)
    {
        const auto v = value(key);
        if (!v) {
            target.clear();
            return;
        }
        if (v->isNull())
            throw Error(QStringLiteral("Postavka \"%1\" nema vrijednosti.").arg(key));
        target = v->toString();
    }

private:
    db::Database &m_db;
};

} // namespace

void UcitajPostavkeTvrtke(db::Database &db, ProgramState &s, CompanySettingsMenus &menus,
                          const std::function<void(const QString &)> &inform)
{
    CompanyReader r(db);

    const auto method = r.value(stockMethodKey);
    if (!method)
        throw Error(QStringLiteral("U postavkama tvrtke nema postavke \"%1\".").arg(stockMethodKey));
    const QString m = method->toString();
    if (m == u"Prosječna cijena" || m == u"Zadnja cijena" || m == u"FIFO") {
        s.SkladisnaMetoda = m;
    } else {
        inform(QStringLiteral("Skladišna metoda nije ispravno postavljena, bit će postavljena FIFO metoda."));
        s.SkladisnaMetoda = QStringLiteral("FIFO");
        r.write(stockMethodKey, s.SkladisnaMetoda);
    }

    const QString thisYear = QString::number(QDate::currentDate().year());
    const auto year = r.value(yearKey);
    bool numeric = false;
    const int stored = year ? year->toString().trimmed().toInt(&numeric) : 0;
    if (numeric) {
        s.GodinaKnjizenja = stored;
    } else {
        inform(QStringLiteral("Nije određena godina koja se knjiži i bit će postavljena tekuća godina."));
        s.GodinaKnjizenja = thisYear.toInt();
        if (year)
            r.write(yearKey, thisYear);
        else
            r.add(yearKey, thisYear);
    }

    r.text(QStringLiteral("Fiksni dodatni tekst"), s.DodatniTekst);
    s.ProdajaVozila = r.flag(QStringLiteral("Prodaja vozila"));
    s.ArtikliDodatniPodaci = r.flag(QStringLiteral("Artikli dodatni podaci"));
    s.DjelatniciITrajanjeUsluga = r.flag(QStringLiteral("Djelatnici i trajanje usluga"));
    if (!s.DjelatniciITrajanjeUsluga)
        menus.hideEmployeeItems = true;
    s.SkracenaKalkulacija = r.flag(QStringLiteral("Skraćena kalkulacija"));
    s.PrethodniPodaciUKalkulaciji = r.flag(QStringLiteral("Prethodni podaci artikla u kalkulaciji"));
    s.AutomatskiRadniNalozi = r.flag(QStringLiteral("Automatski radni nalozi"));
    s.NaknadnoSkidanjeArtikalaPos = r.flag(QStringLiteral("Naknadno skidanje artikala POS"));
    s.SumiranjeMaloprodajnihRacuna = r.flag(QStringLiteral("Sumiranje maloprodajnih računa"));
    if (s.SumiranjeMaloprodajnihRacuna) {
        // Summed receipts take their goods later, so the later deduction
        // must be on too.
        const QString laterKey = QStringLiteral("Naknadno skidanje artikala POS");
        s.NaknadnoSkidanjeArtikalaPos = r.value(laterKey).has_value();
        if (s.NaknadnoSkidanjeArtikalaPos)
            r.write(laterKey, QStringLiteral("DA"));
    }
    s.SumiranjeMeduskladisnicaIPrimki = r.flag(QStringLiteral("Sumiranje međuskladišnica i primki"));
    s.VanjskiIzvorArtikala = r.flag(QStringLiteral("Vanjski izvor artikala"));
    r.text(QStringLiteral("Vanjski izvor artikala - putanja baze"), s.VanjskiIzvorArtikalaPutanja);
    r.number(QStringLiteral("Vanjski izvor artikala - šifra skladišta"), s.VanjskiIzvorArtikalaSkladiste, 0);
    s.PrikazCijenaUValuti = r.flag(QStringLiteral("Prikaz cijena u valuti"));
    s.ZatvaranjeProzoraNakonStavke = r.flag(QStringLiteral("Zatvaranje prozora nakon upisa stavke"), true);
    menus.wordDokumentiVisible = r.flag(QStringLiteral("Word dokumenti"));
    s.DodatniZavisniTroskovi = r.flag(QStringLiteral("Dodatni zavisni troškovi"));
    s.IspisVremenaNaPosRacunu = r.flag(QStringLiteral("Ispis vremena na POS računu"));
    s.KoristenjeAmbalaze = r.flag(QStringLiteral("Ambalaža"));
    s.SpecifikacijeUsluga = r.flag(QStringLiteral("Specifikacije usluga"));
    s.IzborPrimkeUPosKasi = r.flag(QStringLiteral("Izbor primke u POS kasi"));

    QSqlQuery currency = db.exec(QStringLiteral("SELECT NAZIV FROM VALUTE WHERE SIFRA = 1"));
    if (!currency.next())
        throw Error(QStringLiteral("Nema domaće valute (šifra 1) u tablici valuta."));
    s.DomacaValuta = currency.value(0).toString();
}

} // namespace velto::app
