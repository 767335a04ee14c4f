#include "state/companysettings.h"

#include "core/domesticcurrency.h"
#include "db/columnlimits.h"
#include "db/database.h"
#include "db/error.h"
#include "state/configurationtable.h"
#include "state/programstate.h"
#include "state/settingkinds.h"

#include <QDate>

#include <limits>
#include <utility>

namespace velto {

namespace {

Setting companyFlag(const char *key)
{
    return Setting::yesNo(key, QStringLiteral("DA"), QStringLiteral("NE"));
}

const Setting skladisnaMetoda { .key = QStringLiteral("Vođenje skladišta"),
    .kind = Setting::Kind::OneOf,
    .values = { QStringLiteral("Prosječna cijena"), QStringLiteral("Zadnja cijena"), QStringLiteral("FIFO") } };
// One of the years a company's documents are dated in: their dates and
// numbers are made of it.
const Setting godinaKnjizenja
    = Setting::wholeNumber("Godina koja se knjiži", db::firstCompanyYear, db::lastCompanyYear);
const Setting dodatniTekst = Setting::text("Fiksni dodatni tekst");
const Setting prodajaVozila = companyFlag("Prodaja vozila");
const Setting artikliDodatniPodaci = companyFlag("Artikli dodatni podaci");
const Setting djelatniciITrajanjeUsluga = companyFlag("Djelatnici i trajanje usluga");
const Setting skracenaKalkulacija = companyFlag("Skraćena kalkulacija");
const Setting prethodniPodaciUKalkulaciji = companyFlag("Prethodni podaci artikla u kalkulaciji");
const Setting automatskiRadniNalozi = companyFlag("Automatski radni nalozi");
const Setting naknadnoSkidanje = companyFlag("Naknadno skidanje artikala POS");
const Setting sumiranjeRacuna = companyFlag("Sumiranje maloprodajnih računa");
const Setting sumiranjeMeduskladisnica = companyFlag("Sumiranje međuskladišnica i primki");
const Setting vanjskiIzvor = companyFlag("Vanjski izvor artikala");
const Setting vanjskiIzvorPutanja = Setting::text("Vanjski izvor artikala - putanja baze");
const Setting vanjskiIzvorSkladiste
    = Setting::wholeNumber("Vanjski izvor artikala - šifra skladišta", 0, std::numeric_limits<int>::max());
const Setting prikazCijenaUValuti = companyFlag("Prikaz cijena u valuti");
const Setting zatvaranjeProzora = companyFlag("Zatvaranje prozora nakon upisa stavke");
const Setting wordDokumenti = companyFlag("Word dokumenti");
const Setting dodatniZavisniTroskovi = companyFlag("Dodatni zavisni troškovi");
const Setting ispisVremena = companyFlag("Ispis vremena na POS računu");
const Setting ambalaza = companyFlag("Ambalaža");
const Setting specifikacijeUsluga = companyFlag("Specifikacije usluga");
const Setting izborPrimke = companyFlag("Izbor primke u POS kasi");
// Written by the year-end transfer; no reading acts on it.
const Setting bazaSaViseGodina = companyFlag("Baza sa više godina");

const QList<const Setting *> &companyTable()
{
    static const QList<const Setting *> table { &skladisnaMetoda, &godinaKnjizenja, &dodatniTekst, &prodajaVozila,
        &artikliDodatniPodaci, &djelatniciITrajanjeUsluga, &skracenaKalkulacija, &prethodniPodaciUKalkulaciji,
        &automatskiRadniNalozi, &naknadnoSkidanje, &sumiranjeRacuna, &sumiranjeMeduskladisnica, &vanjskiIzvor,
        &vanjskiIzvorPutanja, &vanjskiIzvorSkladiste, &prikazCijenaUValuti, &zatvaranjeProzora, &wordDokumenti,
        &dodatniZavisniTroskovi, &ispisVremena, &ambalaza, &specifikacijeUsluga, &izborPrimke, &bazaSaViseGodina };
    return table;
}

// Whether a stored stock method keeps the stock by "FIFO": any value but
// the average and the last price, since the reading repairs it so.
bool vodiSePoFifo(const QString &metoda)
{
    return metoda != u"Prosječna cijena" && metoda != u"Zadnja cijena";
}

// The reason as the middle of a sentence.
QString reason(const QString &sentence)
{
    return sentence.left(1).toLower() + sentence.mid(1);
}

} // namespace

const Setting *companySetting(const QString &key)
{
    return findSetting(companyTable(), key);
}

void UcitajPostavkeTvrtke(db::Database &db, ProgramState &s, CompanySettingsMenus &menus,
                          const std::function<void(const QString &)> &inform)
{
    Konfiguracija r(db);
    auto flag = [&r](const Setting &setting, bool absent = false) { return r.flag(setting).value_or(absent); };
    auto text = [&r](const Setting &setting) { return r.text(setting).value_or(QString()); };

    const QString &stockMethodKey = skladisnaMetoda.key;
    const auto method = r.value(stockMethodKey);
    if (!method)
        throw Error(QStringLiteral("U postavkama tvrtke nema postavke \"%1\".").arg(stockMethodKey));
    const QString m = method->toString();
    if (skladisnaMetoda.values.contains(m)) {
        s.SkladisnaMetoda = m;
    } else {
        inform(QStringLiteral("Skladišna metoda nije ispravno postavljena, bit će postavljena FIFO metoda."));
        s.SkladisnaMetoda = QStringLiteral("FIFO");
        r.write(stockMethodKey, s.SkladisnaMetoda);
    }

    const QString &yearKey = godinaKnjizenja.key;
    const QString thisYear = QString::number(QDate::currentDate().year());
    const auto year = r.value(yearKey);
    bool numeric = false;
    const int stored = year ? year->toString().trimmed().toInt(&numeric) : 0;
    if (numeric && db::isCompanyYear(stored)) {
        s.GodinaKnjizenja = stored;
    } else {
        inform(QStringLiteral("Nije određena godina koja se knjiži i bit će postavljena tekuća godina."));
        s.GodinaKnjizenja = thisYear.toInt();
        if (year)
            r.write(yearKey, thisYear);
        else
            r.add(yearKey, thisYear);
    }

    s.DodatniTekst = text(dodatniTekst);
    s.ProdajaVozila = flag(prodajaVozila);
    s.ArtikliDodatniPodaci = flag(artikliDodatniPodaci);
    s.DjelatniciITrajanjeUsluga = flag(djelatniciITrajanjeUsluga);
    if (!s.DjelatniciITrajanjeUsluga)
        menus.hideEmployeeItems = true;
    s.SkracenaKalkulacija = flag(skracenaKalkulacija);
    s.PrethodniPodaciUKalkulaciji = flag(prethodniPodaciUKalkulaciji);
    s.AutomatskiRadniNalozi = flag(automatskiRadniNalozi);
    s.NaknadnoSkidanjeArtikalaPos = flag(naknadnoSkidanje);
    s.SumiranjeMaloprodajnihRacuna = flag(sumiranjeRacuna);
    if (s.SumiranjeMaloprodajnihRacuna) {
        // Summed receipts take their goods later, so the later deduction
        // must be on too.
        s.NaknadnoSkidanjeArtikalaPos = r.value(naknadnoSkidanje.key).has_value();
        if (s.NaknadnoSkidanjeArtikalaPos)
            r.write(naknadnoSkidanje.key, naknadnoSkidanje.values.first());
    }
    s.SumiranjeMeduskladisnicaIPrimki = flag(sumiranjeMeduskladisnica);
    s.VanjskiIzvorArtikala = flag(vanjskiIzvor);
    s.VanjskiIzvorArtikalaPutanja = text(vanjskiIzvorPutanja);
    s.VanjskiIzvorArtikalaSkladiste = r.number(vanjskiIzvorSkladiste).value_or(0);
    s.PrikazCijenaUValuti = flag(prikazCijenaUValuti);
    s.ZatvaranjeProzoraNakonStavke = flag(zatvaranjeProzora, true);
    menus.wordDokumentiVisible = flag(wordDokumenti);
    s.DodatniZavisniTroskovi = flag(dodatniZavisniTroskovi);
    s.IspisVremenaNaPosRacunu = flag(ispisVremena);
    s.KoristenjeAmbalaze = flag(ambalaza);
    s.SpecifikacijeUsluga = flag(specifikacijeUsluga);
    s.IzborPrimkeUPosKasi = flag(izborPrimke);

    s.DomacaValuta = core::nazivDomaceValute(db);
}

void provjeriPostavkuTvrtke(db::Database &db, const QString &naziv, const QString &vrijednost)
{
    const Konfiguracija r(db);
    const bool on = vrijednost == sumiranjeRacuna.values.first();
    const QString stockMethod = r.value(skladisnaMetoda.key).value_or(QVariant()).toString();
    if ((naziv == sumiranjeRacuna.key || naziv == naknadnoSkidanje.key) && on && vodiSePoFifo(stockMethod))
        throw Error(QStringLiteral("\"%1\" nije moguće uključiti: %2")
                        .arg(naziv, reason(naziv == sumiranjeRacuna.key ? sumiranjeFifo : naknadnoSkidanjeFifo)));
    if (naziv == skladisnaMetoda.key && vodiSePoFifo(vrijednost))
        for (const auto &[setting, why] :
            { std::pair { &sumiranjeRacuna, sumiranjeFifo }, std::pair { &naknadnoSkidanje, naknadnoSkidanjeFifo } })
            if (r.flag(*setting).value_or(false))
                throw Error(QStringLiteral("Skladište nije moguće voditi po FIFO metodi dok je uključeno \"%1\": %2")
                                .arg(setting->key, reason(why)));
    if (const Setting *setting = companySetting(naziv))
        checkValue(*setting, vrijednost);
}

} // namespace velto
