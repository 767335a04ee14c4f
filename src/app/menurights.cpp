/*
 * Holds the tables that tie rights to menu items and toolbar buttons, and the function that
 * applies them. PrimijeniPravaKorisnika reads the user's row once, then sets the administrator's
 * items, the governed items and buttons, and last the rights kept in the program state, all from
 * that one row. The main window must exist before the call, and the state must already name the
 * user and the database. Both enabled and disabled are written, so a later call replaces what an
 * earlier one set.
 */
#include "app/menurights.h"

#include "app/endprogram.h"
#include "app/veltomain.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "state/programstate.h"
#include "state/userrights.h"

#include <QAction>
#include <QPushButton>

namespace velto::app {

// Built on the first call and kept for the rest of the run, so the reference stays valid. The
// names are looked up in the window and the result is used unchecked: each must be the exact name
// of an existing item or button.
const QList<PravoIzbornika> &pravaIzbornika()
{
    // clang-format off
    static const QList<PravoIzbornika> table = {
        {"Sifarnici", {"Sifarnici"}, {"SSCommand3", "SSCommand4", "SSCommand5", "SSCommand16"}},
        {"Knjizenje", {"Knjizenje"}, {}},
        {"Primka", {"Knjizenje_primka", "Pregledi_primke"}, {"SSCommand6"}},
        {"Racun", {"Knjizenje_racun", "Pregledi_racuni"}, {"SSCommand7"}},
        {"POS", {"Knjizenje_kasa"}, {}},
        {"Otpremnica", {"Knjizenje_otpremnica", "Racuni_iz_otpremnica", "Pregledi_otpremnice"}, {}},
        {"Izmjena cijena", {"Knjizenje_izmjena_cijena", "Pregledi_izmjene_cijena"}, {"SSCommand8"}},
        {"Meduskladisnica", {"Knjizenje_meduskladisnica", "Pregledi_meduskladisnice"}, {"SSCommand9"}},
        {"Povratnica dobavljacu", {"Knjizenje_povratnica_dobavljacu", "Pregledi_povratnice_dobavljacima"}, {}},
        {"Radni nalog", {"Knjizenje_radni_nalog", "Pregledi_radni_nalozi"}, {}},
        {"Radni nalog dorada", {"Knjizenje_radni_nalog_dorada", "Pregledi_radni_nalozi_dorada"}, {}},
        {"Specifikacija", {"Knjizenje_specifikacija", "Pregledi_specifikacije"}, {}},
        {"Rashod", {"Knjizenje_rashod", "Pregledi_rashodi"}, {}},
        {"Odjava", {"Knjizenje_odjava", "Pregledi_odjave"}, {}},
        {"Ponuda", {"Knjizenje_ponuda", "Pregledi_ponude"}, {}},
        {"Predracun", {"Knjizenje_predracun", "Pregledi_predracuni"}, {}},
        {"Narudzbenica", {"Knjizenje_narudzbenica", "Pregledi_narudzbenice"}, {}},
        {"Rezervacija", {"Knjizenje_rezervacija", "Pregledi_rezervacije"}, {}},
        {"Inventura", {"Knjizenje_inventura", "Pregledi_inventure"}, {}},
        {"Dopis", {"Dopis", "Pregledi_dopisi"}, {}},
        {"Prijenos", {"Prijenos"}, {}},
        {"Promjene", {"Pregledi"}, {}},
        {"URA IRA", {"Knjiga_izlaznih_racuna", "Knjiga_ulaznih_racuna", "PDV_obrasci"}, {"SSCommand11"}},
        {"Obrt", {"KPI", "Knjiga_prometa", "PDI"}, {}},
        {"Knjiga popisa", {"Knjiga_popisa"}, {"SSCommand10"}},
        {"Rekapitulacije", {"Rekapitulacije"}, {}},
        {"Blagajnicki izvjestaj", {"Blagajnicki_izvjestaj"}, {}},
        {"Kartice artikala", {"Kartice_artikala"}, {}},
        {"Prodaja", {"Prodaja"}, {}},
        {"Dodatni ispisi", {"Dodatni_ispisi"}, {}},
        {"Saldakonti kupaca", {"PL_IFA"}, {}},
        {"Saldakonti dobavljaca", {"PL_UFA"}, {}},
        {"Grafikoni", {"Grafikoni"}, {"SSCommand13"}},
        {"Cjenici", {"Cjenici"}, {"SSCommand12"}},
        {"Stanje na skladistu", {"Stanje_na_skladistu"}, {}},
    };
    // clang-format on
    return table;
}

// A record, not a switch: PrimijeniPravaKorisnika does not read it, so adding a name here enables
// nothing.
const IzborBezPrava &izborBezPrava()
{
    // clang-format off
    static const IzborBezPrava open = {
        {"Poduzeca", "Otvori", "Zatvori", "Upis_novog", "Baza1", "Baza2", "Baza3", "Izlaz",
         "Knjizenje_izdatnica", "Knjizenje_povratnica", "Knjizenje_situacija", "Word_dokumenti",
         "Knjizenje_zapisnik_porez",
         "Izvjestaji", "Pregledi_izdatnice", "Pregledi_povratnice", "Pregledi_situacije", "Pregledi_storna",
         "Evidencija_placanja",
         "Prozori", "Pomoćne_trake", "Poslozi_0", "Poslozi_1", "Poslozi_2",
         "Pomoc", "Pomoc_pomoc", "O_programu"},
        {"SSCommand1", "SSCommand2", "SSCommand14", "SSCommand15"},
        {"F1"},
    };
    // clang-format on
    return open;
}

// Each of these depends on the user's name, not on a right column.
const QStringList &stavkeAdministratora()
{
    static const QStringList items = {QStringLiteral("Odrzavanje_baze_podataka"), QStringLiteral("Sifarnici_Korisnici")};
    return items;
}

void PrimijeniPravaKorisnika()
{
    VeltoMain *window = glavniProzor();
    Q_ASSERT(window);
    ProgramState &s = state();
    // Two facts are kept apart: `read` says that the query went through, `red` that it found the
    // user. An empty `red` alone could mean either a missing user or a failed read.
    std::optional<QSqlRecord> red;
    bool read = false;
    try {
        // Lives inside the try block, so it is destroyed before the handler runs and the error
        // message does not appear under the busy cursor.
        kit::BusyCursor busy;
        db::Database db(s.PutanjaBaze);
        red = redKorisnika(db, s.Korisnik);
        read = true;
    } catch (const Error &error) {
        kit::showError(window, error);
    }
    // Only a successful read without a row proves that the user is missing. After a failed read
    // the function goes on with `red` empty, which makes given() false for every column.
    if (read && !red) {
        kit::inform(window, QStringLiteral("Neispravan username ili password."));
        ZavrsiProgramOdmah();
        return;
    }
    // What could not be read is not given: a company whose users cannot be
    // read opens with every governed item closed.
    const auto given = [&red](const QString &stupac) { return red && imaPravo(*red, stupac); };
    // The name alone is not enough: with no row read, even the administrator's items stay closed.
    const bool admin = red && s.Korisnik == administrator;
    for (const QString &stavka : stavkeAdministratora())
        window->menuAction(stavka)->setEnabled(admin);
    // This one is hidden from other users as well, while the database maintenance item is only
    // greyed.
    window->menuAction(QStringLiteral("Sifarnici_Korisnici"))->setVisible(admin);
    for (const PravoIzbornika &pravo : pravaIzbornika()) {
        // One answer serves the whole row: with "Racun" given, Knjizenje_racun, Pregledi_racuni
        // and SSCommand7 open together, and without it all three close.
        const bool enabled = given(pravo.stupac);
        for (const QString &stavka : pravo.stavke)
            window->menuAction(stavka)->setEnabled(enabled);
        for (const QString &gumb : pravo.gumbi)
            window->toolbarButton(gumb)->setEnabled(enabled);
    }
    // Each entry pairs a column with a pointer to a member of ProgramState, through which the
    // field is set. These fields too become false when the row could not be read.
    for (const PravoStanja &pravo : pravaStanja())
        s.*pravo.pravo = given(pravo.stupac);
}

} // namespace velto::app
