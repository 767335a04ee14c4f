#include "state/companysettings.h"

#include "core/domesticcurrency.h"
#include "db/database.h"
#include "db/error.h"
#include "state/configurationtable.h"
#include "state/programstate.h"

#include <QDate>

#include <utility>


namespace velto {

namespace {

const QString stockMethodKey = QStringLiteral("Vođenje skladišta");
const QString yearKey = QStringLiteral("Godina koja se knjiži");
const QString summingKey = QStringLiteral("Sumiranje maloprodajnih računa");
const QString deferredKey = QStringLiteral("Naknadno skidanje artikala POS");

// Whether a stored stock method keeps the stock by "FIFO": any value but
// the average and the last price, since the reading repairs it so.
bool vodiSePoFifo(const QString &skladisnaMetoda)
{
    return skladisnaMetoda != u"Prosječna cijena" && skladisnaMetoda != u"Zadnja cijena";
}

// The reason as the middle of a sentence.
QString reason(const QString &sentence)
{
    return sentence.left(1).toLower() + sentence.mid(1);
}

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
    s.NaknadnoSkidanjeArtikalaPos = r.flag(deferredKey).value_or(false);
    s.SumiranjeMaloprodajnihRacuna = r.flag(summingKey).value_or(false);
    if (s.SumiranjeMaloprodajnihRacuna) {
        // Summed receipts take their goods later, so the later deduction
        // must be on too.
        s.NaknadnoSkidanjeArtikalaPos = r.value(deferredKey).has_value();
        if (s.NaknadnoSkidanjeArtikalaPos)
            r.write(deferredKey, QStringLiteral("DA"));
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

void provjeriPostavkuTvrtke(db::Database &db, const QString &naziv, const QString &vrijednost)
{
    const Konfiguracija r(db, QStringLiteral("DA"));
    const bool on = vrijednost == u"DA";
    if (naziv == summingKey || naziv == deferredKey) {
        if (!on || !vodiSePoFifo(r.value(stockMethodKey).value_or(QVariant()).toString()))
            return;
        throw Error(QStringLiteral("\"%1\" nije moguće uključiti: %2")
                        .arg(naziv, reason(naziv == summingKey ? sumiranjeFifo : naknadnoSkidanjeFifo)));
    }
    if (naziv != stockMethodKey || !vodiSePoFifo(vrijednost))
        return;
    for (const auto &[key, why] :
        { std::pair { summingKey, sumiranjeFifo }, std::pair { deferredKey, naknadnoSkidanjeFifo } })
        if (r.flag(key).value_or(false))
            throw Error(QStringLiteral("Skladište nije moguće voditi po FIFO metodi dok je uključeno \"%1\": %2")
                            .arg(key, reason(why)));
}

} // namespace velto
