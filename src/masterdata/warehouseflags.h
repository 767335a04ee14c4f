#pragma once

namespace velto::masterdata {

// The four flags of a warehouse, in the order both warehouse windows show
// them.
struct KvacicaSkladista
{
    const char *caption;
    const char *column;
    const char *tip;
};

inline constexpr KvacicaSkladista kvacice[] = {
    {" Maloprodajno skladište", "MALOPRODAJA", "Kliknite ovdje ako je ovo maloprodajno skladište"},
    {" Dozvoljeni i veleprodajni i maloprodajni računi", "DOZVOLJENI_SVI_RACUNI",
     "Kliknite ovdje ako želite da u ovom skladištu bude dozvoljeno izdavanje i veleprodajnih i maloprodajnih "
     "računa"},
    {" Komisijsko skladište", "KOMISIJSKO_SKLADISTE", "Kliknite ovdje ako je ovo evidencijsko skladište tuđe robe"},
    {" Cijene iz artikala", "CijeneValuta",
     "Kliknite ovdje ukoliko za ovo skladište želite vući cijene iz osnovnih podataka o artiklima"},
};

} // namespace velto::masterdata
