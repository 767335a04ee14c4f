#pragma once

#include "db/companylocation.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace velto {

// The program-wide record of this program instance: the open company, the
// logged-on user and their rights, the multiuser codes, the current
// warehouse, the company's and the workstation's settings, and what dialogs
// hand back. It lives from start to exit and nothing of it is saved; the
// settings come back from their databases at every start and opening.
//
// Everything runs on the user-interface thread, so fields are read and
// written directly. Only the readers named in each group write it.
struct ProgramState
{
    // Open company database: where it is (empty = none open), the connect
    // text (empty or ";pwd=" and the password) and the password as typed.
    db::CompanyLocation PutanjaBaze;
    QString ConnectBaze;
    QString PasswordBaze;

    // User and rights.
    QString Korisnik;
    bool VidljiveNabavneCijene = false;
    bool DozvoljenaPromjenaCijene = false;
    bool DozvoljenZKase = false;
    bool DozvoljenoKnjizenje = false; // also corrects and deletes in the lists no right governs

    // Multiuser codes of this instance, drawn when the warehouse is chosen.
    int MultiuserSifra = 0;
    int MultiuserSifraProizvodnje = 0;
    int MultiuserSifraMeduskladisnice = 0;

    // Current warehouse and its flags.
    int SifraSkladista = 0;
    QString NazivSkladista;
    int SifraSkladistaZaliha = 0;
    int SifraSkladistaRadnihNaloga = 0;
    bool MaloprodajnoSkladiste = false;
    bool DozvoljeniSviRacuni = false;
    bool CijeneIzArtikala = false;

    // Company data.
    QString FormatBrojeva;
    // How article lists read (NAZIV1) and are ordered: by name until the
    // company's choice is read. The order writes names as CROATIAN_KEY(...)
    // (db/croatian.h).
    QString PrikazArtikalaPolja = QStringLiteral("*, NAZIV, NAZIV AS NAZIV1");
    QString PrikazArtikalaRaspored = QStringLiteral("CROATIAN_KEY(NAZIV)");
    QString ReportVeleprodajnogRacuna;
    QString ReportMaloprodajnogRacuna;
    QString ReportRacunaZaVozilo;

    // Company settings.
    int GodinaKnjizenja = 0;
    QString SkladisnaMetoda;
    QString DodatniTekst;
    bool ProdajaVozila = false;
    bool ArtikliDodatniPodaci = false;
    bool DjelatniciITrajanjeUsluga = false;
    bool SkracenaKalkulacija = false;
    bool PrethodniPodaciUKalkulaciji = false;
    bool AutomatskiRadniNalozi = false;
    bool NaknadnoSkidanjeArtikalaPos = false;
    bool SumiranjeMaloprodajnihRacuna = false;
    bool SumiranjeMeduskladisnicaIPrimki = false;
    bool VanjskiIzvorArtikala = false;
    QString VanjskiIzvorArtikalaPutanja;
    int VanjskiIzvorArtikalaSkladiste = 0;
    QString VanjskiIzvorArtikalaPassword;
    bool PrikazCijenaUValuti = false;
    bool ZatvaranjeProzoraNakonStavke = false;
    bool DodatniZavisniTroskovi = false;
    bool IspisVremenaNaPosRacunu = false;
    bool KoristenjeAmbalaze = false;
    bool SpecifikacijeUsluga = false;
    bool IzborPrimkeUPosKasi = false;
    QString DomacaValuta;

    // Device and program settings of this workstation.
    bool PosPrinter = false;
    QString PosPrinterPort;
    QString PosPrinterInitHexCode;
    int PosPrinterLinePause = 0;
    int PosPrinterLineFeedNumber = 0;
    QString PodnozjePosRacuna; // the foot line of every retail receipt
    bool PosPrinterPaperCut = false;
    QString PosPrinterPaperCutHexCode;
    bool PosPrinterCashDrawer = false;
    QString PosPrinterCashDrawerHexCode;
    bool PosMultiWindow = false;
    bool CustomerDisplay = false;
    QString CustomerDisplayPort; // the serial device, as "/dev/ttyS1"
    QString CustomerDisplaySettings; // "baud,parity,data,stop"
    bool DebugMode = false;
    int ReportZoom = 0;
    // The warehouses whose offers print on their own layout, by whole name,
    // and that layout's file.
    QStringList SkladistaPosebnePonude;
    QString ReportPosebnePonude;
    int PosCodePage = 0;
    bool OtvaranjeZadnjeBaze = false;
    bool PostavkaIspisRacuna = false;
    bool PostavkaIspisRacunaOtpremnice = false;
    bool PostavkaIspisOtpremnice = false;
    // The file an appointment book hands invoices over in; empty for
    // velto_racun.xml in the program's data folder.
    QString DatotekaPredanogRacuna;

    // Report limits handed back by the report-limit dialogs.
    int IzvjestajOdustani = 0; // -1 cancelled, 0 accepted
    QString IzvjestajDatumOd;
    QString IzvjestajDatumDo;
    QString IzvjestajDatumOdCR;
    QString IzvjestajDatumDoCR;
    int IzvjestajBrojOd = 0;
    int IzvjestajBrojDo = 0;
    int IzvjestajKnjigaIRA = 0;
    int IzvjestajKnjigaURA = 0;

    // The document window a dialog works on; empty until a window sets it.
    QPointer<QWidget> FormaRacuna;
    QPointer<QWidget> FormaPrimke;
    QPointer<QWidget> FormaMeduskladisnice;

    // What the new-partner and new-article dialogs added last.
    QString NoviPartnerNaziv;
    int NoviPartnerSifra = 0;
    QString NoviArtikalNaziv;
    int NoviArtikalSifra = 0;
};

// The one record of this program instance.
ProgramState &state();

} // namespace velto
