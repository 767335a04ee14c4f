#include "books/vatreturnform.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"

namespace velto::books {

namespace {

// A row of both forms: the captions and columns of each (the later form's
// caption empty where it has no such row), and the rates the base box
// proposes its tax at.
struct RedakObaObrasca
{
    const char *oznaka;
    const char *naziv2006;
    const char *naziv2012;
    const char *osnovica;
    const char *porez;
    const char *praznaOsnovica;
    const char *prazniPorez;
    const char *stupci2006[2];
    const char *stupci2012[2];
    double prijedlog2006;
    double prijedlog2012;
};

// The form's rows as they stand from top to bottom, one every 3 % of the
// height from 13 %.
const RedakObaObrasca retci[] = {
    { "Label5", "Isporuke ukupno :", "Isporuke ukupno :", "Text_I_II", nullptr, nullptr, "Label26",
        { "I+II_UkupnoNeoporezivoIOporezivo" }, { "I+II_UkupnoNeoporezivoIOporezivo" }, 0, 0 },
    { "Label6", "I. Neoporezivo ukupno :", "I. Neoporezivo ukupno :", "Text_I", nullptr, nullptr, "Label27",
        { "I_UkupnoNeoporezivo" }, { "I_UkupnoNeoporezivo" }, 0, 0 },
    { "Label7", "I.1. Ne podliježe oporezivanju :", "I.1. Ne podliježe oporezivanju :", "Text_I_1", nullptr, nullptr,
        "Label28", { "I_1_NePodlijezeUkupno" }, { "I_1_NePodlijezeUkupno" }, 0, 0 },
    { "Label8", "I.2. Oslobođeno poreza ukupno :", "I.2. Oslobođeno poreza ukupno :", "Text_I_2", nullptr, nullptr,
        "Label29", { "I_2_OslobodenjeUkupno" }, { "I_2_OslobodenjeUkupno" }, 0, 0 },
    { "Label9", "I.2.1. Oslobođeno poreza (izvoz) :", "I.2.1. Oslobođeno poreza (izvoz) :", "Text_I_2_1", nullptr,
        nullptr, "Label30", { "I_2_1_Izvoz" }, { "I_2_1_Izvoz" }, 0, 0 },
    { "Label46", "I.2.2. Oslobođeno poreza (međ. prijevoz) :", "I.2.2. Oslobođeno poreza (čl. 11.b) :", "Text_I_2_1_a",
        nullptr, nullptr, "Label45", { "I_2_1_a_MedunarodniPrijevoz" }, { "I_2_2_cl11b" }, 0, 0 },
    { "Label10", "I.2.3. Oslobođeno poreza (tuzemstvo) :", "I.2.3. Oslobođeno poreza (tuzemstvo) :", "Text_I_2_2",
        nullptr, nullptr, "Label31", { "I_2_2_Tuzemstvo" }, { "I_2_3_Tuzemstvo" }, 0, 0 },
    { "Label40", "I.2.4. Oslobođeno poreza (ostalo) :", "I.2.4. Oslobođeno poreza (ostalo) :", "Text_I_2_3", nullptr,
        nullptr, "Label39", { "I_2_3_Ostalo" }, { "I_2_4_Ostalo" }, 0, 0 },
    { "Label11", "I.3. Isporuke po stopi od 0% :", "I.3. Isporuke po stopi od 0% :", "Text_I_3", nullptr, nullptr,
        "Label32", { "I_3_Stopa0" }, { "I_3_Stopa0" }, 0, 0 },
    { "Label12", "II. Oporezivo ukupno :", "II. Oporezivo ukupno :", "Text_II_O", "Text_II_P", nullptr, nullptr,
        { "II_UkupnoOporezivoOsnovica", "II_UkupnoOporezivoPorez" },
        { "II_UkupnoOporezivoOsnovica", "II_UkupnoOporezivoPorez" }, 0, 0 },
    { "Label13", "II.1. Izdani računi 10% :", "II.1. Izdani računi 10% :", "Text_II_1_O", "Text_II_1_P", nullptr,
        nullptr, { "II_1_IzdaniRacuniOsnovica10", "II_1_IzdaniRacuniPorez10" },
        { "II_1_IzdaniRacuniOsnovica10", "II_1_IzdaniRacuniPorez10" }, 0.10, 0.10 },
    { "Label14", "II.2. Izdani računi 22% :", "II.2. Izdani računi 22% i 23% :", "Text_II_2_O", "Text_II_2_P", nullptr,
        nullptr, { "II_2_IzdaniRacuniOsnovica22", "II_2_IzdaniRacuniPorez22" },
        { "II_2_IzdaniRacuniOsnovica22_23", "II_2_IzdaniRacuniPorez22_23" }, 0.22, 0.22 },
    { "Label42", "II.3. Izdani računi 23% :", "II.3. Izdani računi 25% :", "Text_II_2a_O", "Text_II_2a_P", nullptr,
        nullptr, { "II_2a_IzdaniRacuniOsnovica23", "II_2a_IzdaniRacuniPorez23" },
        { "II_3_IzdaniRacuniOsnovica25", "II_3_IzdaniRacuniPorez25" }, 0.23, 0.25 },
    { "Label15", "II.4. Nenaplaćeni izvoz :", nullptr, "Text_II_3_O", "Text_II_3_P", nullptr, nullptr,
        { "II_3_NenaplaceniIzvozOsnovica", "II_3_NenaplaceniIzvozPorez" }, {}, 0.22, 0 },
    { "Label16", "II.5. Oslobođenje izvoza :", "II.4. Oslobođenje izvoza :", "Text_II_4_O", "Text_II_4_P", nullptr,
        nullptr, { "II_4_NaknadnoOslobodenjeOsnovica", "II_4_NaknadnoOslobodenjePorez" },
        { "II_4_NaknadnoOslobodenjeOsnovica", "II_4_NaknadnoOslobodenjePorez" }, 0.22, 0.22 },
    { "Label17", "III. Pretporez ukupno :", "III. Pretporez ukupno :", "Text_III_O", "Text_III_P", nullptr, nullptr,
        { "III_UkupnoPretporezOsnovica", "III_UkupnoPretporezPorez" },
        { "III_UkupnoPretporezOsnovica", "III_UkupnoPretporezPorez" }, 0, 0 },
    { "Label18", "III.1. Primljeni računi 10% :", "III.1. Primljeni računi 10% :", "Text_III_1_O", "Text_III_1_P",
        nullptr, nullptr, { "III_1_PrimljeniRacuniOsnovica10", "III_1_PrimljeniRacuniPorez10" },
        { "III_1_PrimljeniRacuniOsnovica10", "III_1_PrimljeniRacuniPorez10" }, 0.10, 0.10 },
    { "Label19", "III.2. Primljeni računi 22% :", "III.2. Primljeni računi 22% i 23% :", "Text_III_2_O", "Text_III_2_P",
        nullptr, nullptr, { "III_2_PrimljeniRacuniOsnovica22", "III_2_PrimljeniRacuniPorez22" },
        { "III_2_PrimljeniRacuniOsnovica22_23", "III_2_PrimljeniRacuniPorez22_23" }, 0.22, 0.22 },
    { "Label43", "III.3. Primljeni računi 23% :", "III.3. Primljeni računi 25% :", "Text_III_2a_O", "Text_III_2a_P",
        nullptr, nullptr, { "III_2a_PrimljeniRacuniOsnovica23", "III_2a_PrimljeniRacuniPorez23" },
        { "III_3_PrimljeniRacuniOsnovica25", "III_3_PrimljeniRacuniPorez25" }, 0.23, 0.25 },
    { "Label20", "III.4. Pretporez pri uvozu :", "III.4. Pretporez pri uvozu :", "Text_III_3_O", "Text_III_3_P",
        nullptr, nullptr, { "III_3_UvozOsnovica", "III_3_UvozPorez" }, { "III_4_UvozOsnovica", "III_4_UvozPorez" },
        0.22, 0.22 },
    { "Label21", "III.5. Pretporez na inozemne usluge 10% :", "III.5. Pretporez na ino usluge 10% :", "Text_III_4_O",
        "Text_III_4_P", nullptr, nullptr, { "III_4_InozemneUslugeOsnovica10", "III_4_InozemneUslugePorez10" },
        { "III_5_InozemneUslugeOsnovica10", "III_5_InozemneUslugePorez10" }, 0.10, 0.10 },
    { "Label41",
        "III.6. Pretporez na inozemne usluge 22% :", "III.6. Pretporez na ino usluge 22% i 23% :", "Text_III_5_O",
        "Text_III_5_P", nullptr, nullptr, { "III_5_InozemneUslugeOsnovica22", "III_5_InozemneUslugePorez22" },
        { "III_6_InozemneUslugeOsnovica22_23", "III_6_InozemneUslugePorez22_23" }, 0, 0 },
    { "Label44", "III.7. Pretporez na inozemne usluge 23% :", "III.7. Pretporez na ino usluge 25% :", "Text_III_5a_O",
        "Text_III_5a_P", nullptr, nullptr, { "III_5a_InozemneUslugeOsnovica23", "III_5a_InozemneUslugePorez23" },
        { "III_7_InozemneUslugeOsnovica25", "III_7_InozemneUslugePorez25" }, 0, 0 },
    { "Label22", "III.8. Ispravci pretporeza :", "III.8. Ispravci pretporeza :", nullptr, "Text_III_6", "Label33",
        nullptr, { nullptr, "III_6_IspravciPretporeza" }, { nullptr, "III_8_IspravciPretporeza" }, 0, 0 },
    { "Label23", "IV. Porezna obveza :", "IV. Porezna obveza :", nullptr, "Text_IV", "Label34", nullptr,
        { nullptr, "IV_PoreznaObveza" }, { nullptr, "IV_PoreznaObveza" }, 0, 0 },
    { "Label24", "V. Prethodni obračun :", "V. Prethodni obračun :", nullptr, "Text_V", "Label35", nullptr,
        { nullptr, "V_PrethodniObracun" }, { nullptr, "V_PrethodniObracun" }, 0, 0 },
    { "Label25", "VI. Ukupno razlika :", "VI. Ukupno razlika :", nullptr, "Text_VI", "Label36", nullptr,
        { nullptr, "VI_Razlika" }, { nullptr, "VI_Razlika" }, 0, 0 },
};

QList<RedakObrasca> sastaviRetke(ObrazacPdv obrazac)
{
    const bool stari = obrazac == ObrazacPdv::Od2006;
    QList<RedakObrasca> sastavljeni;
    int mjesto = 0;
    for (const RedakObaObrasca &r : retci) {
        const double vrh = 0.13 + 0.03 * mjesto++;
        const char *naziv = stari ? r.naziv2006 : r.naziv2012;
        if (!naziv)
            continue; // its place stays empty
        const char *const *stupci = stari ? r.stupci2006 : r.stupci2012;
        RedakObrasca redak;
        redak.oznaka = QLatin1String(r.oznaka);
        redak.naziv = QString::fromUtf8(naziv);
        redak.vrh = vrh;
        redak.osnovica = QLatin1String(r.osnovica);
        redak.porez = QLatin1String(r.porez);
        redak.praznaOsnovica = QLatin1String(r.praznaOsnovica);
        redak.prazniPorez = QLatin1String(r.prazniPorez);
        redak.stupacOsnovice = QLatin1String(stupci[0]);
        redak.stupacPoreza = QLatin1String(stupci[1]);
        redak.prijedlogPoreza = stari ? r.prijedlog2006 : r.prijedlog2012;
        sastavljeni << redak;
    }
    return sastavljeni;
}

// A total and the boxes it adds (a sign of -1 takes one off).
struct Zbroj
{
    const char *polje;
    std::pair<const char *, int> pribrojnici[8]; // up to the first without a box
};

const Zbroj zbrojevi[] = {
    { "Text_I_2", { { "Text_I_2_1", 1 }, { "Text_I_2_1_a", 1 }, { "Text_I_2_2", 1 }, { "Text_I_2_3", 1 } } },
    { "Text_I", { { "Text_I_1", 1 }, { "Text_I_2", 1 }, { "Text_I_3", 1 } } },
    { "Text_II_O",
        { { "Text_II_1_O", 1 }, { "Text_II_2_O", 1 }, { "Text_II_2a_O", 1 }, { "Text_II_3_O", 1 },
            { "Text_II_4_O", 1 } } },
    { "Text_II_P",
        { { "Text_II_1_P", 1 }, { "Text_II_2_P", 1 }, { "Text_II_2a_P", 1 }, { "Text_II_3_P", 1 },
            { "Text_II_4_P", 1 } } },
    { "Text_I_II", { { "Text_I", 1 }, { "Text_II_O", 1 } } },
    { "Text_III_O",
        { { "Text_III_1_O", 1 }, { "Text_III_2_O", 1 }, { "Text_III_2a_O", 1 }, { "Text_III_3_O", 1 },
            { "Text_III_4_O", 1 }, { "Text_III_5_O", 1 }, { "Text_III_5a_O", 1 } } },
    { "Text_III_P",
        { { "Text_III_1_P", 1 }, { "Text_III_2_P", 1 }, { "Text_III_2a_P", 1 }, { "Text_III_3_P", 1 },
            { "Text_III_4_P", 1 }, { "Text_III_5_P", 1 }, { "Text_III_5a_P", 1 }, { "Text_III_6", 1 } } },
    { "Text_IV", { { "Text_II_P", 1 }, { "Text_III_P", -1 } } },
    { "Text_VI", { { "Text_IV", 1 }, { "Text_V", 1 } } },
};

double procitajIznos(ObrazacPdv obrazac, const QString &polje, const QString &tekst)
{
    if (const std::optional<double> iznos = core::readNumber(tekst))
        return *iznos;
    throw Error(QStringLiteral("U retku \"%1\" nije upisan broj.").arg(nazivRetka(obrazac, polje)));
}

} // namespace

ObrazacPdv obrazacZaRazdoblje(const QDate &zadnjiDan)
{
    return zadnjiDan < QDate(2012, 3, 1) ? ObrazacPdv::Od2006 : ObrazacPdv::Od2012;
}

QString prozorObrasca(ObrazacPdv obrazac)
{
    return obrazac == ObrazacPdv::Od2006 ? QStringLiteral("Form175") : QStringLiteral("Form202");
}

QString tablicaObrasca(ObrazacPdv obrazac)
{
    return obrazac == ObrazacPdv::Od2006 ? QStringLiteral("PDVObrasciOd2006")
                                         : QStringLiteral("PDVObrasciOd_01_03_2012");
}

const QList<RedakObrasca> &reciObrasca(ObrazacPdv obrazac)
{
    static const QList<RedakObrasca> stari = sastaviRetke(ObrazacPdv::Od2006);
    static const QList<RedakObrasca> novi = sastaviRetke(ObrazacPdv::Od2012);
    return obrazac == ObrazacPdv::Od2006 ? stari : novi;
}

QStringList poljaIznosa(ObrazacPdv obrazac)
{
    QStringList polja;
    for (const RedakObrasca &r : reciObrasca(obrazac))
        for (const QString &polje : { r.osnovica, r.porez })
            if (!polje.isEmpty())
                polja << polje;
    return polja;
}

QString nazivRetka(ObrazacPdv obrazac, const QString &polje)
{
    for (const RedakObrasca &r : reciObrasca(obrazac))
        if (r.osnovica == polje || r.porez == polje)
            return r.naziv;
    return polje;
}

QString tekstIznosa(double iznos)
{
    return core::formatNumber(core::round2(iznos), QStringLiteral("0.00"));
}

void IzracunajZbrojeve(ObrazacPdv obrazac, const std::function<QString(const QString &)> &procitaj,
    const std::function<void(const QString &, const QString &)> &upisi)
{
    const QStringList polja = poljaIznosa(obrazac);
    for (const Zbroj &z : zbrojevi) {
        double zbroj = 0;
        for (const auto &[pribrojnik, predznak] : z.pribrojnici) {
            if (!pribrojnik)
                break;
            const QString polje = QLatin1String(pribrojnik);
            if (polja.contains(polje))
                zbroj += predznak * procitajIznos(obrazac, polje, procitaj(polje));
        }
        upisi(QLatin1String(z.polje), tekstIznosa(zbroj));
    }
}

int SpremiObrazacPdv(db::Database &db, ObrazacPdv obrazac, int godina, const ZaglavljePdv &zaglavlje,
    const QDate &datumOd, const QDate &datumDo, const QHash<QString, QString> &polja)
{
    QStringList stupci { QStringLiteral("GODINA"), QStringLiteral("Rbr"), QStringLiteral("PorezniObveznik"),
        QStringLiteral("PoreznaIspostava"), QStringLiteral("SifraDjelatnosti"), db::sqlName(QStringLiteral("MB/JMBG")),
        QStringLiteral("DatumOd"), QStringLiteral("DatumDo") };
    QVariantList vrijednosti { godina, 0, zaglavlje.obveznik, zaglavlje.ispostava, zaglavlje.djelatnost, zaglavlje.oib,
        db::isoDate(datumOd), db::isoDate(datumDo) };
    for (const RedakObrasca &r : reciObrasca(obrazac))
        for (const auto &[polje, stupac] :
            { std::pair { r.osnovica, r.stupacOsnovice }, { r.porez, r.stupacPoreza } }) {
            if (polje.isEmpty())
                continue;
            stupci << db::sqlName(stupac);
            vrijednosti << procitajIznos(obrazac, polje, polja.value(polje));
        }

    db::Transaction posao(db);
    const QString tablica = tablicaObrasca(obrazac);
    const int rbr = db.scalar(QStringLiteral("SELECT COALESCE(MAX(Rbr), 0) + 1 FROM %1 WHERE GODINA = ?").arg(tablica),
                          { godina })
                        .toInt();
    vrijednosti[1] = rbr;
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(tablica, stupci.join(QStringLiteral(", ")), db::placeholders(stupci.size())),
        vrijednosti);
    posao.commit();
    return rbr;
}

} // namespace velto::books
