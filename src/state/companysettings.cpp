#include "state/companysettings.h"

#include "core/domesticcurrency.h"
#include "db/database.h"
#include "db/error.h"
#include "state/configurationtable.h"
#include "state/programstate.h"

#include <QDate>


namespace velto {

namespace {

const QString stockMethodKey = QStringLiteral("Vođenje skladišta");
const QString yearKey = QStringLiteral("Godina koja se knjiži");

} // namespace

void UcitajPostavkeTvrtke(db::Database &db, ProgramState &s, CompanySettingsMenus &menus,
                          const std::function<void(const QString &)> &inform)
{
    Konfiguracija r(db, QStringLiteral("DA"));
    auto flag = [&r](const char *key, bool absent = false) { return r.flag(QString::fromUtf8(key)).value_or(absent); };
    auto text = [&r](const char *key) { return r.text(QString::fromUtf8(key)).value_or(QString()); };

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

    s.DodatniTekst = text("Fiksni dodatni tekst");
    s.ProdajaVozila = flag("Prodaja vozila");
    s.ArtikliDodatniPodaci = flag("Artikli dodatni podaci");
    s.DjelatniciITrajanjeUsluga = flag("Djelatnici i trajanje usluga");
    if (!s.DjelatniciITrajanjeUsluga)
        menus.hideEmployeeItems = true;
    s.SkracenaKalkulacija = flag("Skraćena kalkulacija");
    s.PrethodniPodaciUKalkulaciji = flag("Prethodni podaci artikla u kalkulaciji");
    s.AutomatskiRadniNalozi = flag("Automatski radni nalozi");
    s.NaknadnoSkidanjeArtikalaPos = flag("Naknadno skidanje artikala POS");
    s.SumiranjeMaloprodajnihRacuna = flag("Sumiranje maloprodajnih računa");
    if (s.SumiranjeMaloprodajnihRacuna) {
        // Summed receipts take their goods later, so the later deduction
        // must be on too.
        const QString laterKey = QStringLiteral("Naknadno skidanje artikala POS");
        s.NaknadnoSkidanjeArtikalaPos = r.value(laterKey).has_value();
        if (s.NaknadnoSkidanjeArtikalaPos)
            r.write(laterKey, QStringLiteral("DA"));
    }
    s.SumiranjeMeduskladisnicaIPrimki = flag("Sumiranje međuskladišnica i primki");
    s.VanjskiIzvorArtikala = flag("Vanjski izvor artikala");
    s.VanjskiIzvorArtikalaPutanja = text("Vanjski izvor artikala - putanja baze");
    s.VanjskiIzvorArtikalaSkladiste = r.number(QStringLiteral("Vanjski izvor artikala - šifra skladišta")).value_or(0);
    s.PrikazCijenaUValuti = flag("Prikaz cijena u valuti");
    s.ZatvaranjeProzoraNakonStavke = flag("Zatvaranje prozora nakon upisa stavke", true);
    menus.wordDokumentiVisible = flag("Word dokumenti");
    s.DodatniZavisniTroskovi = flag("Dodatni zavisni troškovi");
    s.IspisVremenaNaPosRacunu = flag("Ispis vremena na POS računu");
    s.KoristenjeAmbalaze = flag("Ambalaža");
    s.SpecifikacijeUsluga = flag("Specifikacije usluga");
    s.IzborPrimkeUPosKasi = flag("Izbor primke u POS kasi");

    s.DomacaValuta = core::nazivDomaceValute(db);
}

} // namespace velto
