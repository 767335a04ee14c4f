/*
 * Builds the whole menu bar from one flat table and keeps it searchable by name. The constructor
 * walks the table once, using each line's depth to find the menu it belongs to and the depth of
 * the next line to decide whether it is a menu itself. Every line leaves a QAction in m_actions,
 * and lines that open a menu are also kept in m_menus. The lookups action() and menu() read those
 * two maps and answer null for what they do not hold. Nothing is connected to a slot here; the
 * code only creates the actions and makes them findable.
 */
#include "app/mainmenus.h"

#include "kit/accesskeys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QHash>

#include <vector>

namespace velto::app {

namespace {

// One line of the menu tree: its depth (0 = a menu of the bar), its name
// and its caption ("-" draws a separator line; "&" marks the letter that
// opens a menu of the bar with Alt; the items inside take theirs from
// their captions). A line is a menu when the next line lies deeper.
struct MenuRow
{
    // May grow by only one from a line to the next, though it can drop by any number. The first
    // line must be 0, and a line at 0 needs a deeper line after it, because plain items and
    // separators are added to a parent menu without a test for null.
    int level;
    // The key for both lookups, and the object name of the action. It need not be unique for
    // items: "Stanje1" stands on five lines, told apart by their order. Letters count exactly, so
    // "URA_Izvještaj" is found only with its "š", while "KPI_Izvjestaj" is written without one.
    const char *name;
    // UTF-8 text, as is the name, since both hold Croatian letters. A lone "-" is compared as a
    // whole, so a caption that merely contains a dash, such as "Ispis računa od - do", remains an
    // ordinary item.
    const char *caption;
};

// clang-format off
const MenuRow menuTree[] = {
    {0, "Poduzeca", "&Poduzeća"},
        {1, "Otvori", "Otvori"},
        {1, "Zatvori", "Zatvori"},
        {1, "Upis_novog", "Upis novog"},
        {1, "Odrzavanje_baze_podataka", "Održavanje baze podataka"},
        {1, "r45", "-"},
        {1, "Baza1", "1"},
        {1, "Baza2", "2"},
        {1, "Baza3", "3"},
        {1, "Izlaz", "Izlaz"},
    {0, "Sifarnici", "&Osnovni podaci"},
        {1, "Skladista", "Skladišta"},
        {1, "Partneri1", "Partneri"},
            {2, "Sifarnici_Partneri", "Partneri pojedinačno"},
            {2, "Partneri_tablica", "Partneri tablično"},
            {2, "Ispis_partnera", "Ispis partnera"},
        {1, "Artikli1", "Artikli"},
            {2, "Sifarnici_artikli", "Artikli pojedinačno"},
            {2, "Artikli_tablica", "Artikli tablično"},
        {1, "Sifarnici_usluge", "Usluge"},
        {1, "Sifarnici_ambalaza", "Ambalaža"},
        {1, "Sifarnici_grupe_artikala", "Grupe artikala"},
        {1, "Sifarnici_grupe_poreza", "Grupe poreza"},
        {1, "Sifarnici_uvjeti_prodaje", "Uvjeti prodaje"},
        {1, "Sifarnici_nacini_isporuke", "Načini isporuke"},
        {1, "Sifarnici_knjige_ira", "Knjige IRA"},
        {1, "Sifarnici_knjige_ura", "Knjige URA"},
        {1, "Sifarnici_valute", "Valute"},
        {1, "Sifarnici_Tipovi_kartica", "Tipovi kartica"},
        {1, "Sifarnici_Djelatnici", "Djelatnici"},
        {1, "Sifarnici_sastavnice", "Sastavnice"},
        {1, "Podaci_poduzeca", "Podaci poduzeća"},
        {1, "Sifarnici_Korisnici", "Korisnici"},
    {0, "Knjizenje", "&Knjiženje"},
        {1, "Knjizenje_primka", "Primka"},
        {1, "Knjizenje_racun", "Račun"},
        {1, "Knjizenje_kasa", "POS Kasa"},
        {1, "Knjizenje_otpremnica", "Otpremnica"},
        {1, "Racuni_iz_otpremnica", "Računi iz otpremnica"},
        {1, "Knjizenje_izmjena_cijena", "Izmjena cijena"},
        {1, "Knjizenje_meduskladisnica", "Međuskladišnica"},
        {1, "Knjizenje_povratnica_dobavljacu", "Povratnica dobavljaču"},
        {1, "Knjizenje_radni_nalog", "Radni nalog"},
        {1, "Knjizenje_radni_nalog_dorada", "Radni nalog dorada"},
        {1, "Knjizenje_specifikacija", "Specifikacija"},
        {1, "Knjizenje_rashod", "Rashod"},
        {1, "Knjizenje_odjava", "Odjava"},
        {1, "Knjizenje_izdatnica", "Izdatnica"},
        {1, "Knjizenje_povratnica", "Povratnica"},
        {1, "Knjizenje_ponuda", "Ponuda"},
        {1, "Knjizenje_predracun", "Predračun"},
        {1, "Knjizenje_situacija", "Situacija"},
        {1, "Knjizenje_narudzbenica", "Narudžbenica"},
        {1, "Knjizenje_rezervacija", "Rezervacija"},
        {1, "Dopis", "Dopis"},
        {1, "Word_dokumenti", "Word dokumenti"},
        {1, "Knjizenje_zapisnik_porez", "Zapisnici o promjeni grupe poreza"},
        {1, "Knjizenje_inventura", "Inventura"},
        {1, "Prijenos", "Prijenos u novu godinu"},
    {0, "Izvjestaji", "&Izvještaji"},
        {1, "Pregledi", "Pregledi"},
            {2, "Pregledi_primke", "Primke"},
            {2, "Pregledi_racuni", "Računi"},
            {2, "Pregledi_otpremnice", "Otpremnice"},
            {2, "Pregledi_izmjene_cijena", "Izmjene cijena"},
            {2, "Pregledi_meduskladisnice", "Međuskladišnice"},
            {2, "Pregledi_povratnice_dobavljacima", "Povratnice dobavljačima"},
            {2, "Pregledi_radni_nalozi", "Radni nalozi"},
            {2, "Pregledi_radni_nalozi_dorada", "Radni nalozi dorada"},
            {2, "Pregledi_specifikacije", "Specifikacije"},
            {2, "Pregledi_rashodi", "Rashodi"},
            {2, "Pregledi_odjave", "Odjave"},
            {2, "Pregledi_izdatnice", "Izdatnice"},
            {2, "Pregledi_povratnice", "Povratnice"},
            {2, "Pregledi_ponude", "Ponude"},
            {2, "Pregledi_predracuni", "Predračuni"},
            {2, "Pregledi_situacije", "Situacije"},
            {2, "Pregledi_narudzbenice", "Narudžbenice"},
            {2, "Pregledi_rezervacije", "Rezervacije"},
            {2, "Pregledi_inventure", "Inventure"},
            {2, "Pregledi_dopisi", "Dopisi"},
            {2, "Pregledi_storna", "Storno dokumenti"},
        {1, "Knjiga_izlaznih_racuna", "Knjige izlaznih računa"},
            {2, "IRA_ukupno", "Izvještaj ukupno"},
            {2, "IRA_ukupno_po_danima", "Izvještaj ukupno - maloprodaja sumarno po danima"},
            {2, "IRA_DP", "Izvještaj plaćenih računa po datumima plaćanja"},
            {2, "IRA_DP_po_danima", "Izvještaj plaćenih računa po datumima plaćanja - maloprodaja sumarno po danima"},
        {1, "Knjiga_ulaznih_racuna", "Knjige ulaznih računa"},
            {2, "URA_Upis", "Upis"},
            {2, "URA_Izvještaj", "Izvještaj ukupno"},
            {2, "URA_Izvjestaj_po_placanju", "Izvještaj plaćenih računa po datumima plaćanja"},
            {2, "URA_R2", "Izvještaj plaćenih R-2 računa po datumima plaćanja"},
        {1, "KPI", "Knjiga primitaka i izdataka"},
            {2, "KPI_Upis", "Upis"},
            {2, "KPI_Izvjestaj", "Izvještaj"},
            {2, "KPI_Izvjestaj_po_tipovima_upisa", "Izvještaj po tipovima upisa"},
        {1, "Knjiga_prometa", "Knjiga prometa"},
        {1, "PDI", "Popis dugotrajne imovine"},
            {2, "PDI_Upis", "Upis"},
            {2, "PDI_Izvjestaj", "Izvještaj"},
        {1, "Knjiga_popisa", "Knjiga popisa"},
            {2, "kp1", "Sumarni izvještaj"},
            {2, "kp1_sum", "Sumarni izvještaj - maloprodaja sumarno po danima"},
            {2, "kp2", "Donosi i prijenosi na stranama"},
        {1, "Rekapitulacije", "Rekapitulacije"},
            {2, "Rekapitulacija_primki", "Rekapitulacija primki"},
                {3, "Rek_prim_uk", "Ukupno"},
                {3, "Rek_prim_dob", "Sortirano po dobavljačima"},
                {3, "Rek_prim_dob_art", "Po dobavljačima i artiklima"},
            {2, "Rekapitulacija_racuna", "Rekapitulacija veleprodajnih računa"},
                {3, "Rek_vrac_uk", "Ukupno"},
                {3, "Rek_vrac_kup", "Sortirano po kupcima"},
                {3, "Rek_vrac_uvjeti_p", "Po uvjetima prodaje"},
                {3, "Racuni_od_do", "Ispis računa od - do"},
            {2, "Rekapitulacija_izmjena_cijena", "Rekapitulacija izmjena cijena"},
            {2, "Rekapitulacija_meduskladisnica", "Rekapitulacija međuskladišnica"},
            {2, "Rekapitulacija_povratnica_dobavljacima", "Rekapitulacija povratnica dobavljačima"},
            {2, "Rekapitulacija_radnih_naloga", "Rekapitulacija radnih naloga"},
            {2, "Rekapitulacija_radnih_naloga_dorada", "Rekapitulacija radnih naloga dorada"},
            {2, "Rekapitulacija_specifikacija", "Rekapitulacija specifikacija"},
            {2, "Rekapitulacija_rashoda", "Rekapitulacija rashoda"},
            {2, "Rekapitulacija_odjava", "Rekapitulacija odjava"},
            {2, "Rekapitulacija_izdatnica", "Rekapitulacija izdatnica"},
            {2, "Rekapitulacija_povratnica", "Rekapitulacija povratnica"},
            {2, "Rekapitulacija_inventura", "Rekapitulacija inventura"},
            {2, "Rekapitulacija_maloprodajnih_racuna", "Rekapitulacija maloprodajnih računa"},
                {3, "Rekapitulacija_maloprodajnih_racuna_Ukupno", "Ukupno"},
                {3, "Rekapitulacija_maloprodajnih_racuna_Po_danima", "Po danima"},
                {3, "Maloprodajni_racuni_od_do", "Ispis računa od - do"},
            {2, "Rekapitulacija_po_situacijama", "Rekapitulacija po situacijama"},
            {2, "Rekapitulacija_svih_dokumenata", "Rekapitulacija svih dokumenata"},
            {2, "Rekapitulacija_kartica_artikala", "Rekapitulacija kartica artikala"},
            {2, "Trgovacka_knjiga", "Trgovačka knjiga"},
            {2, "Trgovacka_knjiga_veleprodaje", "Trgovačka knjiga veleprodaje - pregled"},
            {2, "Trgovacka_knjiga_maloprodaje", "Trgovačka knjiga maloprodaje - pregled"},
            {2, "Rekapitulacija_poreza_po_dokumentima", "Rekapitulacija poreza po dokumentima"},
            {2, "Rekapitulacija_artikala_po_racunima", "Rekapitulacija artikala po računima"},
            {2, "Rekapitulacija_povratne_ambalaze", "Rekapitulacija povratne ambalaže"},
            {2, "Odjava_artikala_po_meduskladisnicama", "Odjava artikala po međuskladišnicama"},
            {2, "Rekapitulacija_vremena_po_djelatnicima", "Rekapitulacija vremena po djelatnicima"},
            {2, "Rekapitulacija_ponuda", "Rekapitulacija ponuda"},
            {2, "Obracun_poreza", "Obračun poreza"},
                {3, "ObracunPorezaMaloprodajaArtikli", "Po artiklima u maloprodaji"},
                {3, "ObracunPorezaVeleprodajaArtikli", "Po artiklima u veleprodaji"},
                {3, "ObracunPorezaMaloprodajaUsluge", "Po uslugama u maloprodaji"},
                {3, "ObracunPorezaVeleprodajaUsluge", "Po uslugama u veleprodaji"},
        {1, "PDV_obrasci", "PDV obrasci"},
            {2, "PDV_obrasci_Prijava", "Prijava"},
            {2, "PDV_obrasci_Pregled", "Pregled"},
        {1, "Blagajnicki_izvjestaj", "Blagajnički izvještaj"},
            {2, "Blag_izv1", "Izvještaj"},
            {2, "Blag_izv_Uplatnice", "Uplatnice"},
            {2, "Blag_izv_Isplatnice", "Isplatnice"},
        {1, "Kartice_artikala", "Kartice artikala"},
        {1, "Prodaja", "Prodaja"},
            {2, "veleprodaja", "Veleprodaja"},
                {3, "v_artikli", "artikli"},
                    {4, "v_artikli_detaljno", "detaljno"},
                    {4, "v_artikli_grupe", "sortirano po grupama artikala"},
                {3, "v_usluge", "usluge"},
            {2, "maloprodaja", "Maloprodaja"},
                {3, "m_artikli", "artikli"},
                    {4, "m_artikli_detaljno", "detaljno"},
                    {4, "m_artikli_grupe", "sortirano po grupama artikala"},
                {3, "m_usluge", "usluge"},
            {2, "Prodaja_ukupno", "Ukupno"},
                {3, "Prodaja_po_kupcima", "po najboljim kupcima"},
                    {4, "Prodaja_po_kupcima_zarada", "Zarada"},
                    {4, "Prodaja_po_kupcima_promet", "Promet"},
                {3, "Prodaja_po_art_usl", "po najboljim artiklima / uslugama"},
                    {4, "Prodaja_po_artiklima_zarada", "Zarada"},
                    {4, "Prodaja_po_art_usl_promet", "Promet"},
                {3, "Prodaja_po_kol_mj", "po količini i mjesecima"},
        {1, "Dodatni_ispisi", "Dodatni ispisi"},
            {2, "Ispis_deklaracija1", "Ispis deklaracija"},
            {2, "Ispis_min_zal", "Ispis ispod min. zalihe"},
            {2, "Ispis_koverti", "Ispis kuverti"},
            {2, "Zaduzenost_ambalaze", "Zaduženost ambalaže"},
        {1, "Evidencija_placanja", "Saldakonti"},
            {2, "PL_IFA", "Izlazni računi"},
                {3, "Izlazni_racuni_kartice", "Kartice kupaca"},
                {3, "Izlazni_racuni_kartice_za_izabrano_skladiste", "Kartice kupaca za izabrano skladište"},
                {3, "Evidencija_pregled_IFA", "Upis plaćanja izlaznih računa"},
                {3, "Dugovi", "Dugovi"},
                    {4, "Dugovi_svi", "Svi"},
                    {4, "Dugovi_dospijece", "Po datumu dospijeća"},
                    {4, "Dugovi_datum", "Po datumu računa"},
                    {4, "Dugovi_uvjet_prodaje", "Po uvjetima prodaje"},
                    {4, "Dugovi_nacin_placanja", "Po načinima plaćanja"},
                {3, "Naplaceni_iznosi", "Naplaćeni iznosi"},
                    {4, "Naplaceni_iznosi_svi", "Svi"},
                    {4, "Naplaceni_iznosi_po_datumu_pl", "Po datumu plaćanja"},
            {2, "PL_UFA", "Ulazni računi"},
                {3, "Ulazni_racuni_kartice", "Kartice dobavljača"},
                {3, "Evidencija_pregled_UFA", "Upis plaćanja ulaznih računa"},
                {3, "Evidencija_pregled_UFA_VP", "Upis plaćanja ulaznih računa za vlastitu potrošnju"},
                {3, "Dugovi_UFA", "Dugovi"},
                    {4, "Dugovi_svi_UFA", "Svi"},
                    {4, "Dugovi_dospijece_UFA", "Po datumu dospijeća"},
                    {4, "Dugovi_datum_UFA", "Po datumu računa"},
                {3, "Placeni_iznosi_UFA", "Plaćeni iznosi"},
                    {4, "Placeni_iznosi_svi_UFA", "Svi"},
                    {4, "Placeni_iznosi_po_datumu_pl_UFA", "Po datumu plaćanja"},
        {1, "Grafikoni", "Grafikoni"},
            {2, "Grafikon_prodaje_po_artiklima", "Grafikon prodaje po artiklima kroz tekuću godinu"},
                {3, "Graf_art_god_kolicina", "po količini"},
                {3, "Graf_art_god_zarada", "po zaradi"},
                {3, "Graf_art_god_promet", "po prometu"},
            {2, "Grafikon_prodaje_po_kupcima", "Grafikon prodaje po kupcima kroz tekuću godinu"},
                {3, "Graf_kup_god_zarada", "po zaradi"},
                {3, "Graf_kup_god_promet", "po prometu"},
            {2, "Graf_10_naj_art", "Grafikon 10 najboljih artikala"},
                {3, "Graf_10_naj_art_kolicina", "po količini"},
                {3, "Graf_10_naj_art_zarada", "po zaradi"},
                {3, "Graf_10_naj_art_promet", "po prometu"},
            {2, "Graf_10_naj_kup", "Grafikon 10 najboljih kupaca"},
                {3, "Graf_10_naj_kup_zarada", "po zaradi"},
                {3, "Graf_10_naj_kup_promet", "po prometu"},
        {1, "Cjenici", "Cjenici"},
            {2, "Cjenik_artikala", "Cjenik artikala"},
            {2, "Cjenik_usluga", "Cjenik usluga"},
        {1, "Stanje_na_skladistu", "Stanje na skladištu"},
            {2, "Stanje1", "abecedno"},
            {2, "Stanje1", "na dan"},
            {2, "Stanje1", "izbor artikala po nazivu"},
            {2, "Stanje1", "izbor artikala po šifri"},
            {2, "Stanje1", "samo prodajne cijene"},
            {2, "Stanje2", "sortirano po primkama"},
            {2, "Stanje3", "sortirano po grupama proizvoda"},
    {0, "Prozori", "P&rozori"},
        {1, "Pomoćne_trake", "Pomoćne trake"},
        {1, "Poslozi_0", "Posloži redom"},
        {1, "Poslozi_1", "Posloži horizontalno"},
        {1, "Poslozi_2", "Posloži vertikalno"},
    {0, "Pomoc", "Po&moć"},
        {1, "Pomoc_pomoc", "Pomoć"},
        {1, "O_programu", "O programu"},
};
// clang-format on

} // namespace

// The bar must not be null. A short trace: "Sifarnici" at depth 0 becomes a menu of the bar,
// "Skladista" an item in it, and "Partneri1" a menu in it, because the next line has depth 2. Its
// three items follow. "Artikli1" is back at depth 1, so "Partneri1" is dropped from the open menus
// and the new menu goes into "Sifarnici" again.
MainMenus::MainMenus(QMenuBar *bar)
{
    // Works as a stack: index 0 holds the current menu of the bar, index 1 the menu opened inside
    // it, and so on. Its last entry is where the next line is added.
    std::vector<QMenu *> open; // the menu of each level above the current line
    const int count = int(std::size(menuTree));
    for (int i = 0; i < count; ++i) {
        const MenuRow &row = menuTree[i];
        // Decoded explicitly as UTF-8, so the result does not depend on how a plain char pointer
        // would be converted.
        const QString name = QString::fromUtf8(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        // Closes the menus that have ended. After an item at depth 4, a line at depth 1 cuts the
        // stack from four entries to one, leaving just the menu of the bar. For the first line
        // inside a new menu the size already fits and nothing changes. A line that skipped a depth
        // would instead add a null entry here and so lose its parent.
        open.resize(row.level);
        // Null only for a line at depth 0, whose parent is the bar and not a menu.
        QMenu *parent = open.empty() ? nullptr : open.back();
        QAction *action = nullptr;
        // The table has no mark for menus; the next line decides. "Partneri1" at 1 is followed by
        // depth 2 and becomes a menu, while "Ispis_partnera" at 2 is followed by depth 1 and is an
        // item. The count test comes first so that the last line does not read past the table.
        // Inserting or moving a line can therefore turn its neighbour from an item into a menu or
        // back.
        if (i + 1 < count && menuTree[i + 1].level > row.level) {
            // The Qt parent owns the menu, since addMenu does not take ownership of a menu passed
            // to it. Deleting the bar thus deletes the whole tree. The cast gives both branches of
            // the choice one common pointer type.
            auto *menu = new QMenu(caption, parent ? static_cast<QWidget *>(parent) : bar);
            menu->setObjectName(name);
            // The action returned stands for the menu in its parent. It is stored below like any
            // other, so hiding or disabling a whole menu works through action() too.
            action = parent ? parent->addMenu(menu) : bar->addMenu(menu);
            // One entry for each name: a second menu with the same name would replace the first,
            // which could then no longer be found and would miss its access keys below. Repeated
            // names are therefore for items only.
            m_menus.insert(name, menu);
            // Pushed after the parent was read, so the menu becomes the parent of the following
            // deeper lines and not of itself.
            open.push_back(menu);
        } else if (caption == QLatin1String("-")) {
            // Reached only when no deeper line follows, as the menu test comes first. A separator
            // is an action as well and gets its name and number below, so "r45" can be looked up
            // and hidden like an item.
            action = parent->addSeparator();
        } else {
            // The parent menu creates and owns the action.
            action = parent->addAction(caption);
        }
        // The first use of a name creates an empty list. The reference is used up within this
        // pass, before another name can be inserted into the map.
        QList<QAction *> &group = m_actions[name];
        action->setObjectName(name);
        // The number within the name, counted from 1 and taken before the action is appended. The
        // five "Stanje1" lines get 1 to 5 in table order, so "na dan" is 2; a name used once gets
        // 1. Object name and data together identify a line for code that holds just the action.
        // Reordering lines with the same name changes their numbers.
        action->setData(int(group.size()) + 1);
        // Appending keeps the list in table order, so the position is always one less than the
        // number stored in the action.
        group.append(action);
    }
    // Runs after the walk because each menu must have all its actions before letters are shared
    // out among them. The bar itself is not in m_menus, so its entries keep the letters marked in
    // their captions. The const view lets the loop read the map without detaching it.
    for (QMenu *menu : std::as_const(m_menus))
        kit::giveAccessKeys(menu->actions());
}

// The index counts from 1, like the number stored in the action's data. For example, "Stanje1"
// with 3 gives the line "izbor artikala po nazivu". For a menu's name, 1 gives the action that
// opens it.
QAction *MainMenus::action(const QString &name, int index) const
{
    // No case needs a test of its own: an unknown name yields an empty list, and a position
    // outside the list yields null. Index 0 becomes -1 and index 6 for "Stanje1" becomes 5, both
    // outside. A caller that may pass a wrong name or number has to check the result.
    return m_actions.value(name).value(index - 1, nullptr);
}

// Finds only lines that became menus: "Partneri1" gives its menu, while "Skladista", a plain item,
// gives null although action() knows it.
QMenu *MainMenus::menu(const QString &name) const
{
    // The pointer stays owned by the menu tree, so the caller must not delete it.
    return m_menus.value(name, nullptr);
}

} // namespace velto::app
